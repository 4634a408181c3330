#pragma once
// KSV3_p_node: the parameter node of a help point. It hangs on the end link
// (h-node) of the dimension whose help point it parametrises: one parameter
// on a curve, two on a surface. Each parameter can be made equal to another
// node's through an equal-radius class, which the node joins by a link.

#include "solid/graph/basic_g_node.h"

#include <cstdint>

class KSV3_d_node;
class KSV3_equal_r_node;
class KSV3_equal_size;
class KSV3_h_node;
class KSV3_vec_3d;

class KSV3_p_node : public KSV3_basic_g_node {
public:
    // On list, hanging on end; internal for the solver's own nodes.
    KSV3_p_node(KSV3_ksv3_globals* globals, void* application, KSV3_h_node* end, KSV3_node_list* list,
                bool internal);
    KSV3_p_node(const KSV3_p_node&) = delete;
    KSV3_p_node& operator=(const KSV3_p_node&) = delete;
    // Leaves its end and the classes of its parameters.
    ~KSV3_p_node() override;

    KSV3_h_node* h_node() const noexcept { return m_h_node; }
    // The dimension of the end, null once the end is gone.
    KSV3_d_node* d_node() const noexcept;
    // The geometry node of the end, null without one.
    KSV3_g_node* geometry_node() const noexcept;
    void* application_pointer() const noexcept { return m_application; }
    // The host's node: no longer the solver's own.
    void set_application_node(void* application) noexcept
    {
        m_application = application;
        m_internal = false;
    }
    bool internal() const noexcept { return m_internal; }
    // The host's pointer alone, the node staying the solver's own or not.
    void set_application_pointer(void* application) noexcept { m_application = application; }
    void make_not_internal() noexcept { m_internal = false; }
    bool read_out() const noexcept { return m_read_out; }
    void set_read_out(bool on) noexcept { m_read_out = on; }
    // The number of parameters of the end's geometry: 1 on a curve, 2 on a
    // surface, 0 without geometry.
    std::int32_t n_freedoms() const noexcept;

    // The class holding parameter (0 or 1) and this node's link to it, null when none.
    KSV3_equal_size* equal_size(std::int32_t parameter) const;
    KSV3_equal_r_node* equal_r_node(std::int32_t parameter) const noexcept;
    // Puts parameter in one class with other's: a new class when neither has
    // one, else the one they have (the first absorbing the second's when
    // they differ). The links of the two nodes are given back when asked.
    KSV3_equal_size* make_equal(KSV3_p_node* other, std::int32_t parameter, KSV3_equal_r_node** first,
                                KSV3_equal_r_node** second);
    KSV3_equal_size* make_equal(KSV3_p_node* other, std::int32_t parameter)
    {
        return make_equal(other, parameter, nullptr, nullptr);
    }

    // Fixed by the host (or as a copy of a fixed node) until unfixed.
    void fix() noexcept { m_fixed_type = KSV3_FT_HOST_FIXED; }
    void unfix() noexcept { m_fixed_type = KSV3_FT_FREE; }
    KSV3_fixed_type fixed_type(bool own_only) const override;
    // Whether the node has a parameter left to solve: not once fixed.
    bool has_internal_freedom() const;
    // A fixed parameter node this one must equal: itself when fixed; else,
    // on a one-parameter geometry, the first fixed member of its
    // first-parameter class; null otherwise.
    KSV3_p_node* fixed_equivalent();
    // The position of the help point the end's dimension keeps for this
    // node; the zero vector without one.
    KSV3_vec_3d vector() const;
    // Both settled (fixed or equal to a fixed node) at help points at least
    // resabs apart; two free nodes can always be made equal.
    bool cannot_be_equal(KSV3_p_node* other);

    // One more node, and its parameter values (the second on a surface).
    void add_to_checksum(KSV3_checksum_data* checksum) const override;

    // Told by the end link and by a class link when they go.
    void detach_h_node() noexcept { m_h_node = nullptr; }
    void forget_equal_r_node(const KSV3_equal_r_node* link) noexcept;

private:
    // A new link of parameter into equal_size.
    KSV3_equal_r_node* join(KSV3_equal_size* equal_size, std::int32_t parameter);

    KSV3_h_node* m_h_node;                         // not owned
    void* m_application;                           // the host's; not owned
    bool m_internal;
    bool m_read_out = false;
    KSV3_equal_r_node* m_links[2] = {nullptr, nullptr}; // owned by their classes
    KSV3_fixed_type m_fixed_type = KSV3_FT_FREE;
};
