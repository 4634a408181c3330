// The aliases a geometry presents and the class numbers preprocessing gives
// it: the type-class records per types-table kind, the direction alignment
// classes and the coplanar classes.

#include "solid/geometry/geometry.h"

#include "solid/geometry/gtype_classes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The types-table kind the local getters read.
constexpr KSV3_tt_type local_tt = 5;

bool holds(const std::int32_t* list, int count, std::int32_t number)
{
    return list != nullptr && std::find(list, list + count, number) != list + count;
}

} // namespace

KSV3_geometry_type KSV3_geometry::alias() const noexcept
{
    switch (m_type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_CIRCULAR_PATTERN:
        return KSV3_GT_LINE;
    case KSV3_GT_SPHERE:
        return KSV3_GT_POINT;
    default:
        return static_cast<KSV3_geometry_type>(m_type);
    }
}

KSV3_geometry_type KSV3_geometry::true_alias() const noexcept
{
    switch (m_type) {
    case KSV3_GT_CYLINDER:
        return KSV3_GT_LINE;
    case KSV3_GT_SPHERE:
        return KSV3_GT_POINT;
    default:
        return static_cast<KSV3_geometry_type>(m_type);
    }
}

KSV3_geometry_type KSV3_geometry::centre_alias() const noexcept
{
    if (point_like())
        return KSV3_GT_POINT;
    if (axis_like())
        return KSV3_GT_LINE;
    return static_cast<KSV3_geometry_type>(m_type);
}

KSV3_geometry_type KSV3_geometry::rigid_alias() const noexcept
{
    switch (m_type) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        return KSV3_GT_POINT;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return KSV3_GT_LINE;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return KSV3_GT_CIRCLE;
    case KSV3_GT_PLANE:
        return KSV3_GT_PLANE;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
    case KSV3_GT_SET:
    case KSV3_GT_RELATIVE_TRANSFORM:
    case 31:
        return static_cast<KSV3_geometry_type>(m_type);
    default:
        return KSV3_GT_PARAMETRIC_SURFACE;
    }
}

KSV3_geometry_type KSV3_geometry::alias_type(KSV3_alias_type alias) const noexcept
{
    switch (alias) {
    case KSV3_ALIAS_SELF:
    case KSV3_ALIAS_CENTRE:
        return centre_alias();
    case KSV3_ALIAS_PLANE:
        return KSV3_GT_PLANE;
    case KSV3_ALIAS_RIGID:
        return rigid_alias();
    default:
        return static_cast<KSV3_geometry_type>(m_type);
    }
}

bool KSV3_geometry::get_dimensionable_aliases_for_dof(std::vector<KSV3_alias_type>& stack) const
{
    switch (m_type) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_PLANE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        stack.push_back(KSV3_ALIAS_WHOLE);
        return true;
    case KSV3_GT_CIRCLE:
        stack.insert(stack.end(), {KSV3_ALIAS_CENTRE, KSV3_ALIAS_WHOLE, KSV3_ALIAS_PLANE});
        return true;
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_ISO_PARAMETER_CURVE:
        stack.push_back(KSV3_ALIAS_WHOLE);
        if (planar())
            stack.push_back(KSV3_ALIAS_PLANE);
        return true;
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        stack.push_back(KSV3_ALIAS_CENTRE);
        return true;
    case KSV3_GT_TORUS:
        stack.insert(stack.end(), {KSV3_ALIAS_CENTRE, KSV3_ALIAS_RIGID, KSV3_ALIAS_PLANE});
        return true;
    case KSV3_GT_CONE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        stack.insert(stack.end(), {KSV3_ALIAS_CENTRE, KSV3_ALIAS_WHOLE});
        return true;
    case 23: // equal distance
        return false;
    default:
        return m_type >= 0 && m_type <= 32;
    }
}

double KSV3_geometry::circle_root_radius(KSV3_alias_type alias) const
{
    if (alias == KSV3_ALIAS_PLANE)
        return 0.0;
    const KSV3_geometry_type presented = alias_type(alias);
    if (presented != KSV3_GT_CIRCLE && presented != KSV3_GT_CYLINDER && presented != KSV3_GT_SPHERE)
        return 0.0;
    // The kind's own radius; an ellipse presents no circle root.
    return m_type == KSV3_GT_ELLIPSE ? 0.0 : radius();
}

void KSV3_geometry::reset_type_classes()
{
    for (std::size_t kind = 0; kind < 3; ++kind)
        if (m_type_classes[kind])
            m_type_classes[kind]->reset_classes();
}

KSV3_gtype_classes* KSV3_geometry::classes_of(KSV3_tt_type tt) const noexcept
{
    return m_type_classes[static_cast<std::size_t>(tt)].get();
}

#define KSV3_GEOMETRY_CLASS_GETTERS(kind)                                                                              \
    std::int32_t KSV3_geometry::kind##_class(KSV3_tt_type tt) const                                                    \
    {                                                                                                                  \
        const KSV3_gtype_classes* record = classes_of(tt);                                                             \
        return record == nullptr ? -1 : record->kind##_class();                                                        \
    }                                                                                                                  \
    std::int32_t KSV3_geometry::kind##_class() const                                                                   \
    {                                                                                                                  \
        return kind##_class(m_globals->tt_type());                                                                     \
    }                                                                                                                  \
    std::int32_t KSV3_geometry::local_##kind##_class() const                                                           \
    {                                                                                                                  \
        return kind##_class(local_tt);                                                                                 \
    }
#define KSV3_GEOMETRY_CLASS_ACCESSORS(kind)                                                                            \
    KSV3_GEOMETRY_CLASS_GETTERS(kind)                                                                                  \
    void KSV3_geometry::set_##kind##_class(KSV3_tt_type tt, std::int32_t number)                                       \
    {                                                                                                                  \
        if (KSV3_gtype_classes* record = classes_of(tt))                                                               \
            record->set_##kind##_class(number);                                                                        \
    }
KSV3_GEOMETRY_CLASS_KINDS(KSV3_GEOMETRY_CLASS_ACCESSORS, KSV3_GEOMETRY_CLASS_GETTERS)
#undef KSV3_GEOMETRY_CLASS_ACCESSORS
#undef KSV3_GEOMETRY_CLASS_GETTERS

std::int32_t KSV3_geometry::direction_class(KSV3_alias_type alias) const
{
    return alias == KSV3_ALIAS_MAJOR_AXIS ? major_axis_direction_class() : direction_class();
}

KSV3_gtype_classes* KSV3_geometry::alignment_classes_of(KSV3_tt_type tt) const noexcept
{
    return classes_of(m_globals->direction_alignment_tt_type(tt));
}

std::int32_t KSV3_geometry::direction_alignment_class(KSV3_tt_type tt, KSV3_alias_type alias) const
{
    const KSV3_gtype_classes* record = alignment_classes_of(tt);
    if (record == nullptr)
        return -1;
    return alias == KSV3_ALIAS_MAJOR_AXIS ? record->major_axis_direction_alignment_class()
                                          : record->direction_alignment_class();
}

void KSV3_geometry::set_direction_alignment_class(KSV3_tt_type tt, KSV3_alias_type alias, std::int32_t number)
{
    KSV3_gtype_classes* record = alignment_classes_of(tt);
    if (record == nullptr)
        return;
    if (alias == KSV3_ALIAS_MAJOR_AXIS)
        record->set_major_axis_direction_alignment_class(number);
    else
        record->set_direction_alignment_class(number);
}

std::int32_t KSV3_geometry::direction_alignment_class(KSV3_alias_type alias) const
{
    return directed() ? direction_alignment_class(m_globals->tt_type(), alias) : 0;
}

int KSV3_geometry::direction_alignment_sign(KSV3_alias_type alias) const
{
    const std::int32_t number = direction_alignment_class(alias);
    return number == 0 ? 0 : (number < 0 ? -1 : 1);
}

const std::int32_t* KSV3_geometry::coplanar_classes(KSV3_alias_type alias, int* count) const
{
    *count = 0;
    const KSV3_geometry_type presented = alias == KSV3_ALIAS_PLANE ? KSV3_GT_PLANE : alias_type(alias);
    switch (presented) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
        if (m_coplanar_class_count == 0 || !m_coplanar_classes)
            return nullptr;
        *count = m_coplanar_class_count;
        return m_coplanar_classes.get();
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        *count = 1;
        return &m_plane_coplanar_class;
    default:
        return nullptr;
    }
}

bool KSV3_geometry::coplanar_class_assigned(KSV3_alias_type alias) const
{
    const KSV3_geometry_type presented = alias == KSV3_ALIAS_PLANE ? KSV3_GT_PLANE : alias_type(alias);
    switch (presented) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
        return m_coplanar_class_count != 0;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_PLANE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return m_plane_coplanar_class != 0;
    default:
        return false;
    }
}

bool KSV3_geometry::in_coplanar_class(KSV3_alias_type alias, std::int32_t number) const
{
    int count = 0;
    const std::int32_t* list = coplanar_classes(alias, &count);
    return holds(list, count, number);
}

bool KSV3_geometry::common_coplanar_class(KSV3_alias_type alias, const KSV3_geometry& other,
                                          KSV3_alias_type other_alias, std::int32_t* number) const
{
    int count = 0;
    int other_count = 0;
    const std::int32_t* list = coplanar_classes(alias, &count);
    const std::int32_t* other_list = other.coplanar_classes(other_alias, &other_count);
    for (int i = 0; i < count; ++i)
        if (holds(other_list, other_count, list[i])) {
            if (number != nullptr)
                *number = list[i];
            return true;
        }
    return false;
}

bool KSV3_geometry::same_coplanar_class(KSV3_alias_type alias, const KSV3_geometry& other,
                                        KSV3_alias_type other_alias) const
{
    if ((alias == KSV3_ALIAS_PLANE && !planar()) || (other_alias == KSV3_ALIAS_PLANE && !other.planar()))
        return false;
    int count = 0;
    int other_count = 0;
    const std::int32_t* list = coplanar_classes(alias, &count);
    const std::int32_t* other_list = other.coplanar_classes(other_alias, &other_count);
    if (list == nullptr || other_list == nullptr || list[0] == 0 || other_list[0] == 0)
        return false;
    return common_coplanar_class(alias, other, other_alias, nullptr);
}

bool KSV3_geometry::same_coplanar_class(KSV3_alias_type alias, const KSV3_geometry& g1, KSV3_alias_type alias1,
                                        const KSV3_geometry& g2, KSV3_alias_type alias2) const
{
    int count = 0;
    int count1 = 0;
    int count2 = 0;
    const std::int32_t* list = coplanar_classes(alias, &count);
    const std::int32_t* list1 = g1.coplanar_classes(alias1, &count1);
    const std::int32_t* list2 = g2.coplanar_classes(alias2, &count2);
    if (list == nullptr || list1 == nullptr || list2 == nullptr || list[0] == 0 || list1[0] == 0 || list2[0] == 0)
        return false;
    for (int i = 0; i < count; ++i)
        if (holds(list1, count1, list[i]) && holds(list2, count2, list[i]))
            return true;
    return false;
}

bool KSV3_geometry::multiple_coplanar_classes() const noexcept
{
    return point_like() || axis_like() || m_type == KSV3_GT_POINT || m_type == KSV3_GT_LINE;
}

// Setters route by the geometry's own kind: a plane (or the plane alias) to
// its one class, kinds that can lie in several planes to the list. Other
// kinds keep no coplanar class; the number is not stored for them.
void KSV3_geometry::set_coplanar_class_number(KSV3_alias_type alias, std::int32_t number)
{
    if (number == 0) {
        clear_coplanar_data();
        return;
    }
    if (alias == KSV3_ALIAS_PLANE || alias_type(alias) == KSV3_GT_PLANE) {
        m_plane_coplanar_class = number;
        return;
    }
    if (!multiple_coplanar_classes())
        return;
    if (holds(m_coplanar_classes.get(), m_coplanar_class_count, number))
        return;
    const std::size_t count = static_cast<std::size_t>(m_coplanar_class_count);
    auto grown = std::make_unique<std::int32_t[]>(count + 2);
    if (m_coplanar_classes)
        std::copy(m_coplanar_classes.get(), m_coplanar_classes.get() + count, grown.get());
    grown[count] = number;
    grown[count + 1] = 0;
    m_coplanar_classes = std::move(grown);
    ++m_coplanar_class_count;
}

void KSV3_geometry::replace_coplanar_class_number(KSV3_alias_type alias, std::int32_t old_number,
                                                  std::int32_t new_number)
{
    if (alias == KSV3_ALIAS_PLANE || alias_type(alias) == KSV3_GT_PLANE || !m_coplanar_classes)
        return;
    for (std::int32_t* entry = m_coplanar_classes.get(); *entry != 0; ++entry) {
        if (*entry == new_number)
            return;
        if (*entry == old_number) {
            *entry = new_number;
            return;
        }
    }
}
