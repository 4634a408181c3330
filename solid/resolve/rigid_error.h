#pragma once
// KSV3_rigid_error: one accuracy warning that solving a rigid set left
// behind, between two geometry nodes of the set. The model-error record of a
// partition keeps these in the order they were found.

#include <cstdint>

class KSV3_g_node;
enum KSV3_dimension_to : int;
enum KSV3_rigid_accuracy_warning : std::int32_t;

struct KSV3_rigid_error {
    KSV3_g_node* first_node;
    void* first_application_pointer;
    KSV3_dimension_to first_dimension_to;
    KSV3_g_node* second_node;
    void* second_application_pointer;
    KSV3_dimension_to second_dimension_to;
    KSV3_rigid_accuracy_warning warning;
    double value;

    // Chains of the model-error record are picked by this.
    std::uint64_t hash_value() const noexcept;
    // The same warning between the same ends, with values apart by no more
    // than rounding (2.220446049250313e-15).
    bool same_as(const KSV3_rigid_error& other) const noexcept;
};
