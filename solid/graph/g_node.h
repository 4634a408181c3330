#pragma once
// KSV3_g_node: a geometry node of the constraint graph. It owns its solver
// geometry, through which the host's geometry is read, and knows the set it
// is a member of. KSV3_set_g_node adds whether the set is solved as one
// rigid body; its own geometry is then the transform source of its members.

#include "solid/graph/basic_g_node.h"

#include <memory>

class KSV3_base_frustum;
class KSV3_distanced_node;
class KSV3_geometry;
class KSV3_i_copy_g_node_data;
class KSV3_set_g_node;

class KSV3_g_node : public KSV3_basic_g_node {
public:
    // A node in list without geometry yet.
    KSV3_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list);
    // A node in list for the host's geometry application, of the internal
    // type given, read through frustum.
    KSV3_g_node(KSV3_ksv3_globals* globals, void* application, KSV3_node_list* list, std::int32_t type,
                KSV3_base_frustum* frustum);
    ~KSV3_g_node() override;

    KSV3_g_node* gnode() override { return this; }
    // Takes the dimensions that end on the node with it.
    void erase() override;
    // The host's pointer for the geometry, null when the node has none.
    void* application_pointer() const override;
    // The host's geometry is read through another pointer and frustum from
    // now on; nothing for a node without geometry.
    void set_application_pointer(void* application);
    void set_frustum(KSV3_base_frustum* frustum) noexcept;
    // Also forgets the node's partition copies.
    void initialise(std::int32_t mode) override;

    // The node's copy record: plain from construction, replaced when the
    // node becomes a copy.
    KSV3_i_copy_g_node_data& copy_data() const noexcept { return *m_copy_data; }
    // The node becomes the partition copy of original.
    void set_partition_copy_of(KSV3_g_node* original);
    // A copy of this node in its own list, standing for it inside a super
    // set; the list owns it.
    KSV3_g_node* create_superset_copy();

    // The node's geometry, null until given; the node owns it and tells it
    // its node.
    KSV3_geometry* geometry() const noexcept { return m_geometry.get(); }
    void set_geometry(std::unique_ptr<KSV3_geometry> geometry) noexcept;

    // The set the node is a member of, null when none.
    KSV3_set_g_node* set() const noexcept { return m_set; }
    // The original set of the node's set instance; with none, the set it is
    // a member of.
    KSV3_set_g_node* original_set() const noexcept { return m_set; }
    // False once the set has let the node go.
    bool still_in_set() const noexcept { return m_still_in_set; }
    void join_set(KSV3_set_g_node* set) noexcept
    {
        m_set = set;
        m_still_in_set = set != nullptr;
    }
    void leave_set() noexcept { m_still_in_set = false; }

    // The member of a distance class that holds the node, null when none.
    KSV3_distanced_node* distanced_node() const noexcept { return m_distanced_node; }
    void set_distanced_node(KSV3_distanced_node* member) noexcept { m_distanced_node = member; }

private:
    std::unique_ptr<KSV3_geometry> m_geometry;
    std::unique_ptr<KSV3_i_copy_g_node_data> m_copy_data;
    KSV3_set_g_node* m_set = nullptr; // not owned
    bool m_still_in_set = false;
    KSV3_distanced_node* m_distanced_node = nullptr; // not owned
};

class KSV3_set_g_node : public KSV3_g_node {
public:
    using KSV3_g_node::KSV3_g_node;

    KSV3_g_node* gnode() override { return nullptr; }
    KSV3_set_g_node* set_gnode() override { return this; }

    bool solved_as_rigid_body() const noexcept { return m_rigid_body; }
    void set_solved_as_rigid_body(bool on) noexcept { m_rigid_body = on; }

private:
    bool m_rigid_body = false;
};
