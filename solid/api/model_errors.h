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

    KSV3_model_errors() = default;
    KSV3_model_errors(const KSV3_model_errors&) = delete;
    KSV3_model_errors& operator=(const KSV3_model_errors&) = delete;

    // Empties every entry and stack and returns the set to 23 buckets.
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

private:
    // Hash value of a warning to its place in m_errors counted from the oldest.
    KSV3_hash_table<std::uint64_t, std::int32_t> m_set;
    error_stack m_errors;
    pointer_stack m_first_pointers;
    pointer_stack m_second_pointers;
};
