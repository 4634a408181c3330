#include "solid/resolve/rigid_error.h"

#include <cmath>
#include <cstdint>

namespace {

// Two values closer than this are one warning found twice.
constexpr double same_value_tolerance = 2.220446049250313e-15;

std::uint64_t address_of(const void* p) noexcept
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace

std::uint64_t KSV3_rigid_error::hash_value() const noexcept
{
    // Node addresses are aligned, so their low bits carry nothing; shifting
    // spreads neighbouring nodes over neighbouring chains.
    return (address_of(first_node) >> 4) + 31 * (address_of(second_node) >> 4) + static_cast<std::uint64_t>(warning);
}

bool KSV3_rigid_error::same_as(const KSV3_rigid_error& other) const noexcept
{
    return first_node == other.first_node && second_node == other.second_node &&
           first_application_pointer == other.first_application_pointer &&
           second_application_pointer == other.second_application_pointer &&
           first_dimension_to == other.first_dimension_to && second_dimension_to == other.second_dimension_to &&
           warning == other.warning && std::fabs(value - other.value) <= same_value_tolerance;
}
