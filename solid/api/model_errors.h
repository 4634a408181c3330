#pragma once
// KSV3_model_errors: the model-error record of one partition. Model checking
// puts it in place on the partition's globals; the rigid-set code adds the
// accuracy warnings of a solve, once each, and the accuracy enquiries read
// them back in the order they were found. The hash set only serves finding a
// warning already held; the stack keeps the order.

#include "solid/api/hash_table.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/resolve/rigid_error.h"

#include <cstdint>

class KSV3_model_errors {
public:
    using error_stack = Tarvo::ksv3::zq_stl::stack<KSV3_rigid_error, 4>;
    using pointer_stack = Tarvo::ksv3::zq_stl::stack<void*, 4>;
    using value_stack = Tarvo::ksv3::zq_stl::stack<double, 4>;

    KSV3_model_errors() = default;
    KSV3_model_errors(const KSV3_model_errors&) = delete;
    KSV3_model_errors& operator=(const KSV3_model_errors&) = delete;

    // Empties every entry and stack, zeroes the size measure and returns the
    // set to 23 buckets.
    void reset();
    // Adds the warning unless the same one is held; answers whether it was added.
    bool add(const KSV3_rigid_error& error);

    // The warnings, newest at position 0.
    const error_stack& errors() const noexcept { return m_errors; }
    std::uint64_t bucket_count() const noexcept { return m_set.size(); }
    std::int64_t count() const noexcept { return m_set.count(); }

    // Working stacks of the rigid-set code; emptied with the record.
    pointer_stack& first_pointers() noexcept { return m_first_pointers; }
    pointer_stack& second_pointers() noexcept { return m_second_pointers; }

    // What the near-miss checks measured, for the resolution search: the
    // distances and angles, and the partition's size measure (10 times the
    // largest side of its geometry box; 0 until the solver sets it).
    value_stack& measured_distances() noexcept { return m_measured_distances; }
    const value_stack& measured_distances() const noexcept { return m_measured_distances; }
    value_stack& measured_angles() noexcept { return m_measured_angles; }
    const value_stack& measured_angles() const noexcept { return m_measured_angles; }
    double size_measure() const noexcept { return m_size_measure; }
    void set_size_measure(double size) noexcept { m_size_measure = size; }

private:
    // Hash value of a warning to its place in m_errors counted from the oldest.
    KSV3_hash_table<std::uint64_t, std::int32_t> m_set;
    error_stack m_errors;
    pointer_stack m_first_pointers;
    pointer_stack m_second_pointers;
    value_stack m_measured_distances;
    value_stack m_measured_angles;
    double m_size_measure = 0.0;
};
