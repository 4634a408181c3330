// Grading a dimension node against the geometry placed for its ends:
// accurate (0), inaccurate (1), violated (2) or not checkable this way (3).

#include "solid/foundation/angle_helpers.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/geometry/nr_data.h"
#include "solid/graph/croot.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/internal_help_point_need.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Brackets a check in a jiggled computation of the dimension, closed on
// every way out.
class jiggled_compute_scope {
public:
    jiggled_compute_scope(KSV3_dimension_data* data, KSV3_geometry* first, KSV3_geometry* second) : m_data(data)
    {
        if (m_data != nullptr)
            m_data->setup_for_jiggled_dimensions_compute(first, second);
    }
    ~jiggled_compute_scope()
    {
        if (m_data != nullptr)
            m_data->tidy_jiggled_dimensions_compute();
    }
    jiggled_compute_scope(const jiggled_compute_scope&) = delete;
    jiggled_compute_scope& operator=(const jiggled_compute_scope&) = delete;

private:
    KSV3_dimension_data* m_data;
};

// Both geometries have directions along one line, within resnor.
bool parallel_directions(const KSV3_geometry* a, const KSV3_geometry* b, double resnor)
{
    if (a == nullptr || b == nullptr || !a->directed() || !b->directed())
        return false;
    return length(cross(a->direction().vec_3d(), b->direction().vec_3d())) < resnor;
}

// The same node, or geometries of one centre class.
bool share_centre(const KSV3_g_node* x, const KSV3_g_node* y)
{
    if (x == y)
        return true;
    if (x == nullptr || y == nullptr || x->geometry() == nullptr || y->geometry() == nullptr)
        return false;
    const int c = x->geometry()->centre_class();
    return c != 0 && c == y->geometry()->centre_class();
}

// The end's current node stands on a geometry parallel to, but pointing
// against, its original's.
bool anti_aligned_to_original(const KSV3_g_node* current, const KSV3_g_node* original, double resnor)
{
    if (current == nullptr || original == nullptr || current == original)
        return false;
    const KSV3_geometry* now = current->geometry();
    const KSV3_geometry* first = original->geometry();
    return parallel_directions(now, first, resnor) && dot(now->direction().vec_3d(), first->direction().vec_3d()) < 0;
}

KSV3_accuracy grade(double error, double tolerance)
{
    const double e = std::fabs(error);
    if (!(e <= tolerance))
        return 2;
    return e > 0.01 * tolerance ? 1 : 0;
}

// The alias under which an end's geometry is measured for an effective
// value: its point or line for kinds that have one, else the end's own.
KSV3_alias_type effective_alias(const KSV3_geometry& g, KSV3_alias_type own)
{
    switch (g.alias_type(KSV3_ALIAS_WHOLE)) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_PLANE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return KSV3_ALIAS_CENTRE;
    default:
        return own;
    }
}

// Ends measured at internal help points: the positions between them are
// the value apart, within resabs; true when neither end is.
bool internal_help_points_hold(const KSV3_d_node& node, double value)
{
    const KSV3_dimension_data* data = node.dimension_data();
    if (data == nullptr)
        return true;
    const bool a_internal = KSV3_needs_internal_help_point(*data, true);
    const bool o_internal = KSV3_needs_internal_help_point(*data, false);
    if (!a_internal && !o_internal)
        return true;
    KSV3_geometry& ga = *node.gact()->geometry();
    KSV3_geometry& go = *node.goth()->geometry();
    KSV3_help_point pa(ga.globals(), ga, data->alias_type_of(true));
    KSV3_help_point po(go.globals(), go, data->alias_type_of(false));
    KSV3_nr_info nr;
    data->best_dimension_points(&ga, &go, data->circle_root(), pa, po, &nr, false, 0.0);
    KSV3_vec_3d va(0, 0, 0);
    KSV3_vec_3d vo(0, 0, 0);
    node.find_internal_help_point_vecs(a_internal, o_internal, &va, &vo, &pa, &po);
    return std::fabs(length(vo - va) - std::fabs(value)) <= node.globals()->resabs();
}

} // namespace

bool KSV3_d_node::can_check() const
{
    return can_check(gact(), gorig_a()) && can_check(goth(), gorig_o());
}

bool KSV3_d_node::can_check(const KSV3_g_node* g, const KSV3_g_node* original) const
{
    if (!distance() || g == original)
        return true;
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || !data->help_point_available(original == gorig_a()))
        return true;
    // An end's help point stays valid only on a copy of the same geometry.
    const KSV3_geometry* now = g != nullptr ? g->geometry() : nullptr;
    const KSV3_geometry* first = original != nullptr ? original->geometry() : nullptr;
    if (now == nullptr || first == nullptr)
        return false;
    const KSV3_internal_handle shared = now->internal();
    return shared.get() != nullptr && shared.get() == first->internal().get();
}

bool KSV3_d_node::check_satisfied(int mode)
{
    return check_computation(nullptr, nullptr, mode, 0) != 2;
}

KSV3_accuracy KSV3_d_node::check_computation(const KSV3_g_node* first, const KSV3_g_node* second, int /*mode*/,
                                             int scale)
{
    if (m_type == RESOLVING_DEPENDENCE)
        return 0;
    if (m_type == DEPENDENCE || user_info() || dir_distance() != nullptr)
        return 3;
    if (minimum() || lnk_minimum() || suppress_checking())
        return 3;
    const KSV3_g_node* a_now = gact();
    const KSV3_g_node* o_now = goth();
    if (a_now == nullptr || o_now == nullptr || a_now->geometry() == nullptr || o_now->geometry() == nullptr)
        return 3;
    const jiggled_compute_scope jiggled(dimension_data(), a_now->geometry(), o_now->geometry());
    KSV3_g3_globals* g = globals();
    const double resabs = g->resabs();
    const double resnor = g->resnor();
    const dimension_type effective = effective_type();

    // Two sweeps (or two sweep splines) coincide as wholes.
    if (m_type == COINCIDENT) {
        const KSV3_geometry_type ta = a_now->geometry()->alias_type(KSV3_ALIAS_WHOLE);
        if (ta == o_now->geometry()->alias_type(KSV3_ALIAS_WHOLE) &&
            (ta == KSV3_GT_SWEEP_SURFACE || ta == KSV3_GT_SWEEP_SPLINE_SURFACE))
            return a_now->geometry()->coincident(KSV3_ALIAS_WHOLE, *o_now->geometry(), KSV3_ALIAS_WHOLE,
                                                 KSV3_current_accuracy(), nullptr)
                       ? 0
                       : 2;
    }
    // Dimensions to a circle have their own grading.
    if ((dimensioned_to(true) == KSV3_GT_CIRCLE || dimensioned_to(false) == KSV3_GT_CIRCLE) && !concentric() &&
        m_type != TANGENT) {
        if (!special_constraint(first != nullptr ? first : a_now, second != nullptr ? second : o_now) &&
            effective != ANGLE && m_type != COINCIDENT)
            return check_circle_case();
    }
    if (m_type == COPLANAR) {
        const KSV3_geometry& ga = *a_now->geometry();
        const KSV3_geometry& go = *o_now->geometry();
        const KSV3_ray_3d ra(ga.value(), ga.direction());
        const KSV3_ray_3d ro(go.value(), go.direction());
        return ra.coplanar(g, ro, nullptr) ? 0 : 2;
    }
    // Two spline curves coincide on the component end a applies to.
    if (coincident() && a_now->geometry()->alias_type(KSV3_ALIAS_WHOLE) == KSV3_GT_SPLINE_CURVE &&
        o_now->geometry()->alias_type(KSV3_ALIAS_WHOLE) == KSV3_GT_SPLINE_CURVE)
        return a_now->geometry()->coincident_spline(*o_now->geometry(), end_a()->calculate_applies_to(), nullptr)
                   ? 0
                   : 2;

    // The value: a plain distance compares the node's own measurement,
    // every other node the effective value with an effective measurement.
    const bool plain =
        effective == DISTANCE && !implied_concentric() && !moved_curved_end_coi_or_tan() && !effective_coi();
    double value = 0.0;
    if (plain ? !this->value(&value) : !effective_value(&value, false))
        return 2;

    // Which given node stands for end o (B) and which for end a (A).
    const KSV3_g_node* A = a_now;
    const KSV3_g_node* B = o_now;
    if (first != nullptr && second != nullptr) {
        bool first_is_a = true;
        if (effective == ANGLE)
            first_is_a = parallel_directions(first->geometry(), a_now->geometry(), resnor) ||
                         !parallel_directions(first->geometry(), o_now->geometry(), resnor);
        else
            first_is_a = share_centre(first, a_now) || !share_centre(first, o_now);
        A = first_is_a ? first : second;
        B = first_is_a ? second : first;
    }
    if (A->geometry() == nullptr || B->geometry() == nullptr)
        return 3;
    const KSV3_geometry& GA = *A->geometry();
    const KSV3_geometry& GB = *B->geometry();
    const KSV3_alias_type alias_a = to_alias_type(bgact());
    const KSV3_alias_type alias_o = to_alias_type(bgoth());

    if (m_type == INTERSECT && (dimensioned_to(A) == KSV3_GT_CIRCLE || dimensioned_to(B) == KSV3_GT_CIRCLE))
        return 3;

    double error = 0.0;
    double tolerance = resabs;
    if (effective == ANGLE) {
        double measured = 0.0;
        if (!GA.measured_angle(GB, &measured, nullptr, alias_a, alias_o, KSV3_ALIAS_SELF))
            return 2;
        if (m_type == PARALLEL) {
            const KSV3_alignment wanted = alignment();
            if (wanted == KSV3_ALIGNMENT_ALIGN)
                value = 0.0;
            else if (wanted == KSV3_ALIGNMENT_ANTI_ALIGN)
                value = pi;
            for (auto [now, original] : {std::pair{a_now, gorig_a()}, std::pair{o_now, gorig_o()}})
                if (anti_aligned_to_original(now, original, resnor))
                    value += pi;
        }
        const bool signed_range = GA.direction_alignment_sign(alias_a) != 0 &&
                                  GB.direction_alignment_sign(alias_o) != 0 &&
                                  alignment() != KSV3_ALIGNMENT_NOT_SPECIFIED && !between_fixed();
        const double half = signed_range ? pi : pi / 2;
        value = KSV3_map_into_range(value, -half, half);
        measured = KSV3_map_into_range(measured, -half, half);
        error = KSV3_map_into_range(std::fabs(value) - std::fabs(measured), -pi, pi);
        tolerance = resnor;
    } else if (m_type == EQUAL_RADIUS) {
        error = std::fabs(GA.radius() - GB.radius());
    } else if (can_check() && special_constraint(A, B)) {
        error = measure_special_constraint(A, B, resabs, nullptr);
    } else if (effective == DEPENDENCE) {
        error = 0.0;
    } else if (!can_check()) {
        return 3;
    } else {
        double measured = 0.0;
        if (implied_concentric()) {
            if (!extra_imp_con_checks(A, B, nullptr))
                return 2;
            measured = value;
        } else if (!plain) {
            const KSV3_dimension_data* data = dimension_data();
            if (data == nullptr || !data->measured_effective_distance(&measured, &GA, &GB, effective_alias(GA, alias_a),
                                                                      effective_alias(GB, alias_o)))
                return 2;
        } else if (!measured_value(&measured, A, B)) {
            return 2;
        }
        const KSV3_dimension_data* data = dimension_data();
        if (data == nullptr || !data->allowed_signed_distance(&GA, &GB, false))
            value = std::fabs(value);
        if (scale != 0)
            measured *= scale;
        error = value - measured;
    }
    KSV3_accuracy result = grade(error, tolerance);
    if (result != 2)
        result = std::max(result, check_chiralities(A, B, 0, value));
    if (result != 2 && !internal_help_points_hold(*this, value))
        result = 2;
    return result;
}


KSV3_accuracy KSV3_d_node::check_circle_case() const
{
    if (effective_type() != DISTANCE)
        return 3;
    // Intersection points need help points placed on the geometry first,
    // which nothing does yet: such a node cannot be checked this way.
    if (m_type == INTERSECT)
        return 3;
    const KSV3_accuracy failure = m_type == DISTANCE ? 3 : 2;
    double value = 0.0;
    if (!this->value(&value))
        return failure;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    const KSV3_dimension_data* data = dimension_data();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr || data == nullptr)
        return failure;
    const KSV3_geometry& ga = *a->geometry();
    const KSV3_geometry& go = *o->geometry();
    const KSV3_alias_type alias_a = to_alias_type(bgact());
    const KSV3_alias_type alias_o = to_alias_type(bgoth());
    const double resabs = globals()->resabs();
    KSV3_g3_globals* g = globals();

    auto measure = [&](bool inclusive) -> KSV3_accuracy {
        double measured = 0.0;
        if (!data->measured_effective_distance(&measured, &ga, &go, alias_a, alias_o))
            return failure;
        const double difference = std::fabs(measured - value);
        return (inclusive ? difference <= resabs : difference < resabs) ? 0 : failure;
    };
    // A circle in a plane or round a cylinder's axis: coincident as wholes.
    auto circle_coincident_with = [&](const KSV3_geometry& circle, const KSV3_geometry& other) {
        const KSV3_cir_3d c(&circle);
        switch (other.alias_type(KSV3_ALIAS_WHOLE)) {
        case KSV3_GT_PLANE:
            return c.coincident(g, KSV3_pla_3d(other.value(), other.direction()), KSV3_current_accuracy(), nullptr);
        case KSV3_GT_CYLINDER:
            return c.coincident(g, KSV3_cyl_3d(&other), KSV3_current_accuracy(), nullptr);
        default:
            return false;
        }
    };
    // A plane or cylinder end against a circle end.
    auto surface_case = [&](const KSV3_geometry& circle, const KSV3_geometry& surface) -> KSV3_accuracy {
        if (circle_coincident_with(circle, surface))
            return 0;
        return coincident() ? failure : measure(false);
    };

    const KSV3_geometry_type ta = dimensioned_to(a);
    const KSV3_geometry_type tb = dimensioned_to(o);
    switch (ta) {
    case KSV3_GT_LINE:
        return measure(false);
    case KSV3_GT_CIRCLE:
        switch (tb) {
        case KSV3_GT_LINE:
        case KSV3_GT_CIRCLE:
            return measure(false);
        case KSV3_GT_ELLIPSE:
        case KSV3_GT_PARAMETRIC_CURVE:
        case KSV3_GT_SPLINE_CURVE:
        case KSV3_GT_SPLINE_SURFACE:
            return measure(true);
        case KSV3_GT_PLANE:
            return surface_case(ga, go);
        case KSV3_GT_CYLINDER:
            if (value == 0.0)
                return surface_case(ga, go);
            return coincident() ? failure : measure(false);
        default:
            return 3;
        }
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return tb == KSV3_GT_CIRCLE ? measure(true) : 3;
    case KSV3_GT_PLANE:
        return tb == KSV3_GT_CIRCLE ? surface_case(go, ga) : 3;
    case KSV3_GT_CYLINDER:
        if (tb != KSV3_GT_CIRCLE)
            return 3;
        if (value == 0.0 && circle_coincident_with(go, ga))
            return 0;
        return coincident() ? failure : measure(false);
    default:
        return 3;
    }
}

