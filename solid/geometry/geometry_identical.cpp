// Moving a solver geometry onto a geometry value: position first, then the
// reference axis, then the sizes.

#include "solid/geometry/geometry.h"

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/swp_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"

void KSV3_geometry::make_identical_to(const KSV3_geo_3d& value)
{
    KSV3_g3_globals* g = m_globals;
    const auto apply = [this, g](const KSV3_transform_3d& t) {
        if (!t.am_i_identity(g, false, KSV3_current_accuracy(), nullptr))
            concatenate_transform(t, KSV3_REASON_CONCATENATED);
    };

    KSV3_transform_3d move;
    switch (value.type()) {
    case KSV3_GT_POINT:
        KSV3_find_transform(&move, this->value(), *value.vec());
        break;
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_CIRCULAR_PATTERN: {
        const KSV3_ray_3d& axis = *value.ray();
        KSV3_find_transform(g, &move, this->value(), direction(), axis.point(), *axis.dir());
        break;
    }
    case KSV3_GT_SWEEP_SPLINE_SURFACE: {
        const KSV3_sws_3d& sweep = *value.sws();
        KSV3_find_transform(g, &move, sweep_special_point(false), direction(), sweep.sweep_special_point(g, false),
                            *sweep.dir());
        break;
    }
    case KSV3_GT_LINEAR_PATTERN: {
        const KSV3_vec_3d origin(0, 0, 0);
        KSV3_find_transform(g, &move, origin, direction(), origin, *value.lpt()->dir());
        break;
    }
    default:
        break;
    }
    apply(move);

    // The reference axis turns about the value point.
    const KSV3_dir_3d* reference = nullptr;
    KSV3_dir_3d own_reference;
    if (value.cir() != nullptr) {
        reference = &value.cir()->x_axis();
        own_reference = x_axis();
    } else if (value.con() != nullptr) {
        reference = &value.con()->circle().x_axis();
        own_reference = x_axis();
    } else if (value.ell() != nullptr) {
        const KSV3_dir_3d major = value.ell()->major_axis_dir();
        own_reference = major_axis_dir();
        KSV3_transform_3d turn;
        KSV3_find_transform(g, &turn, this->value(), own_reference, this->value(), major);
        apply(turn);
    }
    if (reference != nullptr) {
        KSV3_transform_3d turn;
        KSV3_find_transform(g, &turn, this->value(), own_reference, this->value(), *reference);
        apply(turn);
    }

    switch (value.type()) {
    case KSV3_GT_CIRCLE: {
        const double r = value.cir()->radius();
        if (m_type == KSV3_GT_CONE)
            set_internal_freedom(1, r);
        else if (m_type == KSV3_GT_TORUS)
            set_major_radius(r);
        else
            set_radius(r);
        break;
    }
    case KSV3_GT_ELLIPSE:
        set_major_radius(value.ell()->major_radius());
        set_minor_radius(value.ell()->minor_radius());
        break;
    case KSV3_GT_CYLINDER:
        set_radius(value.cyl()->radius());
        break;
    case KSV3_GT_SPHERE:
        set_radius(value.sph()->radius());
        break;
    case KSV3_GT_TORUS:
        set_major_radius(value.tor()->major_radius());
        set_minor_radius(value.tor()->minor_radius());
        break;
    case KSV3_GT_CONE:
        set_half_angle(value.con()->half_angle());
        break;
    case KSV3_GT_LINEAR_PATTERN:
        set_pattern_value(value.lpt()->distance());
        break;
    case KSV3_GT_CIRCULAR_PATTERN:
        set_pattern_value(value.cpt()->angle());
        break;
    default:
        break;
    }
}
