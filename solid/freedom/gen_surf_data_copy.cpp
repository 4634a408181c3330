// The copy of a generated surface that a freedom analysis works on: the
// analysis changes its own copies, never the model's generator.

#include "solid/freedom/gen_surf_data.h"

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/internal_spline_curve.h"
#include "solid/geometry/spin_spline_surface_geom.h"
#include "solid/geometry/sweep_spline_surface_geom.h"
#include "solid/graph/g_node.h"
#include "solid/splines/spline_g_node_data.h"

#include <memory>

KSV3_g_node* KSV3_gen_surf_data::make_freedom_copy(KSV3_ksv3_globals* globals, KSV3_node_list* list) const
{
    const KSV3_g_node* surface = gnode();
    if (surface == nullptr || surface->geometry() == nullptr || m_generator == nullptr || m_generator_data == nullptr ||
        m_generator->geometry() == nullptr)
        return nullptr;

    // The generator: a solver-made curve with the generator's values and spline data.
    auto curve_geometry = std::make_unique<KSV3_geometry>(
        globals, nullptr, KSV3_internal_handle(new KSV3_internal_spline_curve(globals, m_generator->geometry())),
        KSV3_GT_SPLINE_CURVE, nullptr);
    auto* curve = new KSV3_g_node(globals, list, std::move(curve_geometry));
    curve->initialise_spline(*m_generator_data);

    // The surface: the same host object when it has one, else the solver's own placement.
    const KSV3_geometry& source = *surface->geometry();
    const bool spin = surface->type() == KSV3_GT_SPIN_SPLINE_SURFACE;
    void* application = surface->application_pointer();
    auto* copy = new KSV3_g_node(globals, application, list, surface->type(), source.frustum());
    KSV3_geometry& geometry = *copy->geometry();
    if (application == nullptr) {
        if (spin)
            geometry.set_cache(std::make_unique<KSV3_spin_spline_surface_geom>(&geometry, nullptr));
        else
            geometry.set_cache(std::make_unique<KSV3_sweep_spline_surface_geom>(&geometry, nullptr));
    }
    copy->generated_surface_data()->set_generator(curve, true);
    geometry.set_generator(curve->geometry());
    if (spin) {
        geometry.set_spin_centre(source.spin_centre());
        geometry.set_direction(source.spin_direction());
    } else {
        geometry.set_direction(source.sweep_direction());
    }
    copy->update_cache(false, false);
    return copy;
}
