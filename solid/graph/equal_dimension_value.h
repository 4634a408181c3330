#pragma once
// KSV3_equal_dimension_value: the shared value of a group of equal
// distances, a node of its own that the equal-distance constraints refer to.
// This is the least form the debug transmit writer needs: the current size,
// whether the host fixed it, whether it uses the extended solver, and the
// average position of the geometry it spans.

#include "solid/foundation/vec_3d.h"
#include "solid/graph/basic_g_node.h"

class KSV3_equal_dimension_value : public KSV3_basic_g_node {
public:
    KSV3_equal_dimension_value(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application, double size,
                               bool application_fixed, bool uses_extended_ksv);

    KSV3_equal_dimension_value* equal_dimension_value() override { return this; }
    void* application_pointer() const override { return m_application; }

    double size() const noexcept { return m_size; }
    void set_size(double size) noexcept { m_size = size; }
    bool application_fixed() const noexcept { return m_application_fixed; }
    bool uses_extended_ksv() const noexcept { return m_uses_extended_ksv; }
    // The mean position of the spanned geometry; false while none is known.
    bool average_value3(KSV3_vec_3d* out) const;
    void set_average_value(const KSV3_vec_3d& value) noexcept
    {
        m_average = value;
        m_has_average = true;
    }

private:
    void* m_application; // the host's geometry; not owned
    double m_size;
    bool m_application_fixed;
    bool m_uses_extended_ksv;
    KSV3_vec_3d m_average{0, 0, 0};
    bool m_has_average = false;
};
