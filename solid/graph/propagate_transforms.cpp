#include "solid/graph/propagate_transforms.h"

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

#include <algorithm>
#include <cmath>

namespace {

// The transform reason of moves made while stepping.
constexpr KSV3_transform_reason step_reason = 512;
constexpr double largest_step_angle = 0.25091725991296476;

// Curves and surfaces whose placement may jump branches: parametric and
// spline curves, sweeps, spins, parametric and spline surfaces.
bool needs_steps(KSV3_geometry_type t) noexcept
{
    return t == 9 || t == 10 || t == 12 || t == 13 || t == 14 || t == 15;
}

} // namespace

KSV3_propagate_transforms::KSV3_propagate_transforms(KSV3_g_node& node)
    : m_node(node),
      m_max_step_angle(std::max(largest_step_angle, 10.0 * node.globals()->resnor())),
      m_max_step_move(std::max(node.globals()->resabs() / node.globals()->resnor() / 10000.0,
                               10.0 * node.globals()->resabs())),
      m_own_transform(node.geometry() != nullptr ? node.geometry()->transform() : KSV3_transform_3d())
{
}

void KSV3_propagate_transforms::add_moved_set(KSV3_g_node* set)
{
    if (set->geometry() != nullptr && std::find(m_moved_sets.begin(), m_moved_sets.end(), set) == m_moved_sets.end())
        m_moved_sets.push_back(set);
}

std::int32_t KSV3_propagate_transforms::count_steps()
{
    if (m_stepping) {
        for (KSV3_h_node* bond : m_bonds) {
            const KSV3_h_node* far = bond->other();
            const KSV3_d_node* d = bond->d_node();
            if (far == nullptr || far->gnode() == nullptr || d->an_angle())
                continue;
            m_needs_stepping = needs_steps(d->dimensioned_to(far->gnode()));
            break;
        }
    }
    if (!m_stepping || !m_needs_stepping || m_moved_sets.empty()) {
        m_stepping = false;
        return 1;
    }
    KSV3_g3_globals* g = m_node.globals();
    double angle_most = 0.0;
    double move_most = 0.0;
    for (const KSV3_g_node* set : m_moved_sets) {
        if (set->fixed_type(false) > KSV3_FT_FREE_AFTER_DRAG || set->geometry() == nullptr)
            continue;
        KSV3_vec_3d point;
        KSV3_dir_3d axis;
        double angle = 0.0;
        KSV3_vec_3d slide;
        const KSV3_transform_3d t = set->geometry()->transform();
        t.decompose_transform(g, &point, &axis, &angle, &slide);
        angle_most = std::max(angle_most, std::fabs(angle));
        move_most = std::max(move_most, std::sqrt(length_squared(slide)));
    }
    std::int32_t n = 1;
    if (angle_most > m_max_step_angle)
        n = static_cast<std::int32_t>(angle_most / m_max_step_angle) + 1;
    if (move_most > m_max_step_move)
        n = std::max(n, static_cast<std::int32_t>(std::min(move_most / m_max_step_move, 1e6)) + 1);
    n = std::min(n, max_steps);
    if (n <= 1) {
        m_stepping = false;
        return n;
    }
    m_stepping = true;
    m_saved_set_transforms.clear();
    for (KSV3_g_node* set : m_moved_sets) {
        m_saved_set_transforms.push_back(set->geometry()->transform());
        set->geometry()->set_transform(KSV3_transform_3d());
    }
    return n;
}

void KSV3_propagate_transforms::move_sets_for_step(std::int32_t k, std::int32_t n)
{
    if ((n == 1 && k == 0) || (!m_stepping && k != n - 1) || m_saved_set_transforms.empty())
        return;
    KSV3_g3_globals* g = m_node.globals();
    for (std::size_t i = 0; i < m_moved_sets.size() && i < m_saved_set_transforms.size(); ++i) {
        KSV3_geometry* geometry = m_moved_sets[i]->geometry();
        const KSV3_transform_3d& saved = m_saved_set_transforms[i];
        KSV3_transform_3d step;
        if (k == n - 1) {
            // The last step lands exactly on the saved motion.
            if (saved.am_i_identity(g, true, KSV3_current_accuracy(), nullptr))
                continue;
            step = saved * geometry->transform().inverse();
        } else {
            step = fraction_of_transform(saved, n);
        }
        geometry->concatenate_transform(step, step_reason);
    }
}

void KSV3_propagate_transforms::restore_moved_sets()
{
    for (std::size_t i = 0; i < m_moved_sets.size() && i < m_saved_set_transforms.size(); ++i)
        m_moved_sets[i]->geometry()->set_transform(m_saved_set_transforms[i]);
}

KSV3_transform_3d KSV3_propagate_transforms::fraction_of_transform(const KSV3_transform_3d& transform,
                                                                   std::int32_t n) const
{
    if (n == 1)
        return transform;
    KSV3_g3_globals* g = m_node.globals();
    KSV3_vec_3d point;
    KSV3_dir_3d axis;
    double angle = 0.0;
    KSV3_vec_3d slide;
    const bool screw = transform.decompose_transform(g, &point, &axis, &angle, &slide);
    const double part = angle / n;
    KSV3_transform_3d result;
    if (screw) {
        result.set_rotation(&g->resolutions(), point, axis, std::sin(part), std::cos(part));
        result.then_translate(slide / static_cast<double>(n));
        return result;
    }
    if (std::fabs(angle) > g->resnor())
        result.set_rotation(&g->resolutions(), KSV3_vec_3d(0), axis, std::sin(part), std::cos(part));
    result.set_translation(slide / static_cast<double>(n));
    return result;
}
