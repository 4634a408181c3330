// A host dimension's facts, read through the frustum and cached.

#include "solid/graph/cached_dimension_data.h"

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"

#include <cmath>

namespace {

// Angles compare to the last bit, not to the partition's linear accuracy.
constexpr double angle_tolerance = 2.220446049250313e-15;

bool reads_value(dimension_type type) noexcept
{
    switch (type) {
    case DISTANCE:
    case ANGLE:
    case RADIUS:
    case MAJOR_RADIUS:
    case MINOR_RADIUS:
    case CURVE_LENGTH:
    case HALF_ANGLE:
    case PATTERN_VALUE_FREEDOM:
    case CLSTAR_CURVE:
    case EQUAL_DIMENSION_VALUE:
        return true;
    default:
        return false;
    }
}

// Holds the partition's applied-transform state at 0 for a refresh.
class at_status_zero {
public:
    explicit at_status_zero(KSV3_g3_partition_globals* pg) noexcept : m_pg(pg)
    {
        if (m_pg != nullptr) {
            m_saved = m_pg->apply_transforms();
            m_pg->set_apply_transforms(KSV3_AT_STATUS_0);
        }
    }
    at_status_zero(const at_status_zero&) = delete;
    at_status_zero& operator=(const at_status_zero&) = delete;
    ~at_status_zero()
    {
        if (m_pg != nullptr)
            m_pg->set_apply_transforms(m_saved);
    }

private:
    KSV3_g3_partition_globals* m_pg;
    KSV3_at_status m_saved = KSV3_AT_STATUS_0;
};

} // namespace

KSV3_cached_dimension_data::KSV3_cached_dimension_data(KSV3_ksv3_globals* globals, void* host_dimension,
                                                       dimension_type type, KSV3_base_frustum* frustum)
    : KSV3_dimension_data(host_dimension, frustum)
{
    set_globals(globals);
    set_type(type);
}

KSV3_cached_dimension_data::~KSV3_cached_dimension_data() = default;

void KSV3_cached_dimension_data::initialise()
{
    KSV3_dimension_data::initialise();
    if (reads_value(type()))
        m_value_cache = std::make_unique<double>(0.0);
}

double KSV3_cached_dimension_data::raw_value() const
{
    if (m_use_value != nullptr)
        return *m_use_value;
    // A type whose value is never read has no cache; it answers 0.
    return m_value_cache != nullptr ? *m_value_cache : 0.0;
}

double KSV3_cached_dimension_data::non_variable_value() const
{
    const double host = frustum()->dimension_value(external());
    if (m_value_cache != nullptr)
        *m_value_cache = host;
    return host + jiggle_value();
}

void KSV3_cached_dimension_data::set_value(double value)
{
    if (m_value_cache == nullptr)
        m_value_cache = std::make_unique<double>(value);
    else
        *m_value_cache = value;
}

void KSV3_cached_dimension_data::set_use_value(double value)
{
    m_use_value = std::make_unique<double>(value);
}

bool KSV3_cached_dimension_data::can_be_rigid() const
{
    switch (type()) {
    case RADIUS:
    case MAJOR_RADIUS:
    case MINOR_RADIUS:
    case HALF_ANGLE:
    case PATTERN_VALUE_FREEDOM:
    case EQUAL_DIMENSION_VALUE:
        return !variable();
    default:
        // A distance or angle needs an owning node that is not bounded.
        return false;
    }
}

KSV3_d_rigidity KSV3_cached_dimension_data::dimension_rigid() const
{
    if (!can_be_rigid())
        return KSV3_DIMENSION_NON_RIGID;
    if (globals() != nullptr && globals()->solving_for_lnk())
        return KSV3_DIMENSION_RIGID;
    return m_rigidity;
}

void KSV3_cached_dimension_data::cache_multiplier(int n)
{
    m_multipliers.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0.0);
    if (n > 0)
        frustum()->pattern_multipliers(external(), n, m_multipliers.data());
}

std::vector<int> KSV3_cached_dimension_data::multiplier_vec() const
{
    std::vector<int> rounded;
    rounded.reserve(m_multipliers.size());
    for (const double m : m_multipliers)
        rounded.push_back(static_cast<int>(std::lround(m)));
    return rounded;
}

int KSV3_cached_dimension_data::pattern_multiplier(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_multipliers.size())
        return 0;
    return static_cast<int>(std::lround(m_multipliers[static_cast<std::size_t>(i)]));
}

bool KSV3_cached_dimension_data::bounds(bool* lower_set, double* lower, bool* upper_set, double* upper) const
{
    *lower_set = false;
    *upper_set = false;
    frustum()->dimension_bounds(external(), lower_set, lower, upper_set, upper, true);
    return *lower_set || *upper_set;
}

bool KSV3_cached_dimension_data::bounded() const
{
    bool lower_set = false;
    bool upper_set = false;
    double lower = 0.0;
    double upper = 0.0;
    return bounds(&lower_set, &lower, &upper_set, &upper);
}

void KSV3_cached_dimension_data::static_refresh()
{
    if (m_immutable_locked)
        return;
    if (type() == ANGLE) {
        // A planar angle's axis is the owning node's third geometry; data
        // without an owner has none.
        const KSV3_d_type host_type = frustum()->dimension_type(external());
        if (host_type == KSV3_ANGLE_PLANAR)
            m_angle_axis_node = owner() != nullptr ? owner()->third_gnode() : nullptr;
        else if (host_type == KSV3_ANGLE)
            m_angle_axis_node = frustum()->angle_axis(external());
    }
    if (type() == PROVISIONAL_62)
        cache_multiplier(static_cast<int>(m_multipliers.size()));
    if (type() == TANGENT && curve_end(true) && curve_end(false))
        set_tan_alignment(frustum()->tangent_alignment(external()));
    if (has_align())
        m_alignment = frustum()->dimension_align(external());
    if (has_major_axes_align())
        m_major_axes_alignment = frustum()->dimension_align_ellipse_major_axes(external());
    if (has_orientation())
        m_surface_orientation = frustum()->dimension_surface_orientation(external());
    if (can_be_rigid())
        m_rigidity = frustum()->dimension_rigid(external());
}

bool KSV3_cached_dimension_data::curve_end(bool first) const
{
    const KSV3_dim_end* record = end(first);
    if (record == nullptr || record->geometry == nullptr)
        return false;
    switch (record->geometry->alias_type(alias_type_of(first))) {
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return true;
    default:
        return false;
    }
}

bool KSV3_cached_dimension_data::value_refresh(bool report)
{
    const dimension_type t = type();
    if (t == PATTERNED) {
        // Data without ends has no host geometries to name.
        m_multipliers.assign(1, static_cast<double>(frustum()->pattern_multiplier(external(), nullptr, nullptr)));
        return false;
    }
    if (t == EQUAL_RELATIVE_TRANSFORM) {
        m_defines_relative_transform = frustum()->relative_transform_defining(external()) != 0;
        return false;
    }
    if (!reads_value(t) || m_value_cache == nullptr || variable() || bounded())
        return false;
    const double old = *m_value_cache;
    double now = frustum()->dimension_value(external());
    if (t == RADIUS)
        now = std::fabs(now);
    else if ((t == DISTANCE || t == CURVE_LENGTH) && !allowed_signed_distance(nullptr, nullptr, false))
        now = std::fabs(now);
    if (t == DISTANCE || t == RADIUS || t == CURVE_LENGTH)
        m_angle_axis_node = nullptr;
    *m_value_cache = now;
    const bool angular = t == ANGLE || t == HALF_ANGLE;
    const KSV3_g3_partition_globals* pg = partition_globals();
    const double tolerance = angular ? angle_tolerance : (pg != nullptr ? pg->linear_accuracy() : 0.0);
    return report && std::fabs(now - old) > tolerance;
}

bool KSV3_cached_dimension_data::update_cache(bool report)
{
    const at_status_zero scope(partition_globals());
    static_refresh();
    const bool changed = value_refresh(report);
    lock_immutable_cache();
    return changed;
}

bool KSV3_cached_dimension_data::has_orientation() const
{
    const dimension_type t = type();
    return (t == DISTANCE || t == COINCIDENT || t == TANGENT) && owner() != nullptr && owner()->surface_orientable();
}
