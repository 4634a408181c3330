#pragma once
// KSV3_internal_geom_data: the data of a geometry the solver made itself. It
// answers from the internal geometry it shares, and may also carry the host's
// pointer of the geometry the internal one stands for, and a source geometry
// when it was made as a copy.

#include "solid/geometry/base_geom_data.h"

class KSV3_internal_geom_data : public KSV3_base_geom_data {
public:
    KSV3_internal_geom_data(KSV3_geometry* geometry, KSV3_application_geometry* host, KSV3_internal_handle internal);

    KSV3_internal_handle internal() const override { return m_internal; }
    bool an_internal() const override { return true; }
    // Binds the data to the geometry it was copied from.
    void set_original(KSV3_geometry* original) override { m_original = original; }
    // The source geometry when bound, else the owner.
    KSV3_geometry* original_geometry() const override;
    // The position of an internal point.
    KSV3_vec_3d point_value() const override;

private:
    KSV3_internal_handle m_internal;
    KSV3_geometry* m_original = nullptr; // not owned
};
