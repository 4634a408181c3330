#include "solid/api/generated_surface_checks.h"

#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

namespace {

constexpr std::uint32_t both_generators = KSV3_GS_GENERATOR_BS | KSV3_GS_GENERATOR_GNODE;

bool given(const KSV3_generated_surface_data& data, std::uint32_t bit)
{
    return (data.data_mask & bit) != 0;
}

KSV3_vec_3d vec(const double v[3])
{
    return {v[0], v[1], v[2]};
}

// A failing rule of the creation checks: its status, with its bits marked bad.
std::uint32_t fail(KSV3_generated_surface_data& data, std::uint32_t status, std::uint32_t bad)
{
    data.bad_data_mask |= bad;
    return status;
}

bool rigid_record(const KSV3_bs_data& bs)
{
    return (bs.data_mask & KSV3_BS_RIGIDITY) == 0 || bs.rigidity == KSV3_BS_RIGIDITY_RIGID;
}

void put(double*& out, const KSV3_vec_3d& v)
{
    *out++ = v.x;
    *out++ = v.y;
    *out++ = v.z;
}

} // namespace

bool generated_surface_direction_ok(const double direction[3], double resabs)
{
    return length(vec(direction)) >= resabs;
}

std::uint32_t check_new_generated_surface(KSV3_generated_surface_data* data,
                                          const KSV3_generator_node_facts* node_facts, double resabs)
{
    if (data == nullptr)
        return KSV3_GS_STATUS_UNDEFINED_ERROR;
    KSV3_generated_surface_data& d = *data;
    d.bad_data_mask = 0;
    const bool spin = d.type == KSV3_SPIN_SPLINE_SURFACE;
    if (!given(d, KSV3_GS_TYPE) || (d.type != KSV3_SWEEP_SPLINE_SURFACE && !spin))
        return fail(d, KSV3_GS_STATUS_UNDEFINED_ERROR, KSV3_GS_TYPE);

    const bool by_node = given(d, KSV3_GS_GENERATOR_GNODE);
    const bool by_record = given(d, KSV3_GS_GENERATOR_BS);
    if (by_node && d.generator_gnode == nullptr)
        return fail(d, KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_GNODE);
    if (by_record && d.generator_bs == nullptr)
        return fail(d, KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_BS);
    if (by_node == by_record)
        return fail(d, KSV3_GS_STATUS_INVALID_GENERATOR, both_generators);

    const KSV3_generator_node_facts facts = node_facts != nullptr ? *node_facts : KSV3_generator_node_facts{};
    const bool rigid = by_record ? rigid_record(*d.generator_bs) : facts.spline_curve && facts.rigid;
    if (!rigid)
        return KSV3_GS_STATUS_INVALID_GENERATOR;

    if (!given(d, KSV3_GS_DIRECTION) || !generated_surface_direction_ok(d.direction, resabs))
        return fail(d, spin ? KSV3_GS_STATUS_SPIN_DIRECTION_INCORRECT : KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT,
                    KSV3_GS_DIRECTION);
    if (!spin)
        return 0;
    if (!given(d, KSV3_GS_BASEPOINT))
        return fail(d, KSV3_GS_STATUS_SPIN_BASEPOINT_MISSING, KSV3_GS_BASEPOINT);
    if (by_node && !facts.planar)
        return fail(d, KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_GNODE);
    if (by_record && ((d.generator_bs->data_mask & KSV3_BS_PLANARITY) == 0 ||
                      d.generator_bs->planarity != KSV3_BS_PLANARITY_PLA))
        return fail(d, KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_BS);
    return 0;
}

bool plane_of_points(std::span<const KSV3_vec_3d> points, double accuracy, KSV3_vec_3d* point, KSV3_vec_3d* normal)
{
    if (points.empty())
        return false;
    const KSV3_vec_3d& first = points.front();
    // The farthest point from the first fixes a line, the farthest point
    // from that line the plane: the widest triangle keeps the normal sound.
    KSV3_vec_3d far = first;
    for (const KSV3_vec_3d& p : points)
        if (length(p - first) > length(far - first))
            far = p;
    if (!(length(far - first) > accuracy))
        return false;
    const KSV3_vec_3d along = (far - first) / length(far - first);
    KSV3_vec_3d across(0.0, 0.0, 0.0);
    for (const KSV3_vec_3d& p : points) {
        const KSV3_vec_3d off = (p - first) - dot(p - first, along) * along;
        if (length(off) > length(across))
            across = off;
    }
    if (!(length(across) > accuracy))
        return false;
    const KSV3_vec_3d n = cross(along, across);
    *point = first;
    *normal = n / length(n);
    return true;
}

bool spin_axis_check(std::span<const KSV3_vec_3d> control_points, const KSV3_vec_3d& base,
                     const KSV3_vec_3d& direction, double linear_accuracy, double angular_accuracy,
                     std::uint32_t* status, std::uint32_t* bad_data_mask)
{
    KSV3_vec_3d point;
    KSV3_vec_3d normal;
    if (!plane_of_points(control_points, linear_accuracy, &point, &normal)) {
        *status |= KSV3_GS_STATUS_SPIN_GENERATOR_NOT_PLANAR;
        *bad_data_mask |= both_generators;
        return false;
    }
    bool passes = true;
    if (std::fabs(dot(base - point, normal)) > linear_accuracy) {
        *status |= KSV3_GS_STATUS_SPIN_AXIS_NOT_IN_GENERATOR_PLANE;
        *bad_data_mask |= KSV3_GS_BASEPOINT;
        passes = false;
    }
    const double size = length(direction);
    if (!(size > 0.0) || std::fabs(dot(direction, normal)) / size > angular_accuracy) {
        *status |= KSV3_GS_STATUS_SPIN_AXIS_NOT_IN_GENERATOR_PLANE;
        *bad_data_mask |= KSV3_GS_DIRECTION;
        passes = false;
    }
    return passes;
}

std::uint32_t check_generated_surface_update(KSV3_generated_surface_data* data, KSV3_g_type surface_type,
                                             bool owns_generator, double resabs, KSV3_generated_surface_update* plan)
{
    *plan = {};
    if (data == nullptr)
        return KSV3_GS_STATUS_UNDEFINED_ERROR;
    KSV3_generated_surface_data& d = *data;
    d.bad_data_mask = 0;
    const bool spin = surface_type == KSV3_SPIN_SPLINE_SURFACE;
    std::uint32_t status = 0;
    if (given(d, KSV3_GS_GENERATOR_GNODE)) {
        // A surface keeps the generator it was made with.
        d.bad_data_mask = KSV3_GS_GENERATOR_GNODE;
        status |= KSV3_GS_STATUS_INVALID_GENERATOR;
    }
    if (given(d, KSV3_GS_TYPE) && d.type != surface_type)
        status |= fail(d, KSV3_GS_STATUS_UNDEFINED_ERROR, KSV3_GS_TYPE);
    if (given(d, KSV3_GS_DIRECTION)) {
        if (!generated_surface_direction_ok(d.direction, resabs)) {
            status |= fail(d, spin ? KSV3_GS_STATUS_SPIN_DIRECTION_INCORRECT : KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT,
                           KSV3_GS_DIRECTION);
        } else {
            plan->set_direction = true;
            plan->unit_direction = vec(d.direction) / length(vec(d.direction));
        }
    }
    if (spin && given(d, KSV3_GS_BASEPOINT)) {
        plan->set_basepoint = true;
        plan->basepoint = vec(d.basepoint);
    }
    if (given(d, KSV3_GS_GENERATOR_BS)) {
        const KSV3_bs_data* bs = d.generator_bs;
        if (bs == nullptr)
            status |= KSV3_GS_STATUS_INVALID_GENERATOR;
        else if (!rigid_record(*bs))
            status |= KSV3_GS_STATUS_UNDEFINED_ERROR;
        else if (owns_generator)
            plan->update_generator = true;
        else
            status |= fail(d, KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_BS);
        if (spin && bs != nullptr && (bs->data_mask & KSV3_BS_PLANARITY) != 0 &&
            bs->planarity != KSV3_BS_PLANARITY_PLA)
            status |= fail(d, KSV3_GS_STATUS_SPIN_GENERATOR_NOT_PLANAR, KSV3_GS_GENERATOR_BS);
    }
    return status;
}

KSV3_generated_surface_frame spin_frame(const KSV3_vec_3d& origin, const KSV3_vec_3d& unit_axis,
                                        const KSV3_vec_3d& plane_normal)
{
    KSV3_vec_3d x = cross(plane_normal, unit_axis);
    x = x / length(x);
    return {true, unit_axis, origin, x, cross(unit_axis, x)};
}

void generated_surface_values(const KSV3_generated_surface_frame& frame, const KSV3_vec_3d generator[3], double v,
                              int n, double* out)
{
    if (n < 0)
        return;
    const KSV3_vec_3d& g = generator[0];
    const KSV3_vec_3d& g1 = generator[1];
    const KSV3_vec_3d& g2 = generator[2];
    const KSV3_vec_3d zero(0.0, 0.0, 0.0);
    if (!frame.spin) {
        const KSV3_vec_3d& d = frame.direction;
        put(out, g + v * d);
        if (n >= 1) {
            put(out, g1);
            put(out, d);
        }
        if (n >= 2) {
            put(out, g2);
            put(out, zero);
            put(out, zero);
        }
        return;
    }
    // The generator lies in the plane of the axis: each point turns on the
    // circle of its radial distance r at its height h along the axis.
    const KSV3_vec_3d& a = frame.direction;
    const KSV3_vec_3d& x = frame.x_axis;
    const KSV3_vec_3d& y = frame.y_axis;
    const KSV3_vec_3d radial = std::cos(v) * x + std::sin(v) * y;
    const KSV3_vec_3d turning = -std::sin(v) * x + std::cos(v) * y;
    const KSV3_vec_3d w = g - frame.origin;
    const double r = dot(x, w);
    put(out, frame.origin + dot(a, w) * a + r * radial);
    if (n >= 1) {
        put(out, dot(a, g1) * a + dot(x, g1) * radial);
        put(out, r * turning);
    }
    if (n >= 2) {
        put(out, dot(a, g2) * a + dot(x, g2) * radial);
        put(out, dot(x, g1) * turning);
        put(out, -r * radial);
    }
}
