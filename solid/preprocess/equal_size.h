#pragma once
// Equal-value classes. A KSV3_equal_size holds the nodes whose size must be
// equal through membership links (KSV3_hes_node) on its hes list, and is
// resolved like a geometry. KSV3_equal_radius is the class of equal radii
// and of equal help parameters, whose members are parameter nodes linked by
// KSV3_equal_r_node. The class owns its links.

#include "solid/foundation/node_list.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/dimension_type.h"

#include <cstdint>

class KSV3_equal_size;
class KSV3_hes_node;
class KSV3_p_node;

// The member links of one class.
class KSV3_hes_list : public KSV3_node_list {
public:
    explicit KSV3_hes_list(KSV3_equal_size* equal_size) noexcept
        : KSV3_node_list("hes_list", -1), m_equal_size(equal_size)
    {
    }
    KSV3_equal_size* equal_size() const noexcept { return m_equal_size; }

private:
    KSV3_equal_size* m_equal_size; // the owning class
};

class KSV3_equal_size : public KSV3_basic_g_node {
public:
    KSV3_equal_size(KSV3_ksv3_globals* globals, KSV3_node_list* list);
    ~KSV3_equal_size() override;

    KSV3_hes_list* hes_list() noexcept { return &m_hes_list; }
    // The number of member links.
    std::int32_t size() const noexcept { return m_hes_list.count(); }
    // The class number, 0 until numbered.
    std::int32_t class_number() const noexcept { return m_class_number; }
    void assign_class_numbers(std::int32_t number) noexcept { m_class_number = number; }
    // The member link whose dimension defines the class's size; null until
    // one is chosen.
    KSV3_hes_node* defining_node() const noexcept { return m_defining_node; }
    void set_defining_node(KSV3_hes_node* node) noexcept { m_defining_node = node; }
    // Takes over every member link of other, which is then erased.
    void make_equal(KSV3_equal_size* other);

private:
    KSV3_hes_list m_hes_list{this};
    std::int32_t m_class_number = 0;
    KSV3_hes_node* m_defining_node = nullptr; // one of the owned links
};

class KSV3_equal_radius : public KSV3_equal_size {
public:
    using KSV3_equal_size::KSV3_equal_size;
};

// A member link, on its class's hes list.
class KSV3_hes_node : public KSV3_node {
public:
    explicit KSV3_hes_node(KSV3_equal_size* equal_size);
    // The class forgets the link as its defining link.
    ~KSV3_hes_node() override;
    KSV3_equal_size* equal_size() const;
};

// A parameter node's link into the class of one of its parameters; type is
// the parameter's dimension type (PARAMETER1 or PARAMETER2). The parameter
// node forgets the link when it goes.
class KSV3_equal_r_node : public KSV3_hes_node {
public:
    KSV3_equal_r_node(KSV3_equal_size* equal_size, KSV3_p_node* p_node, dimension_type type);
    ~KSV3_equal_r_node() override;

    KSV3_p_node* pnode() const noexcept { return m_p_node; }
    dimension_type type() const noexcept { return m_type; }
    // The parameter node goes first: the link no longer tells it.
    void detach_pnode() noexcept { m_p_node = nullptr; }

private:
    KSV3_p_node* m_p_node; // not owned
    dimension_type m_type;
};
