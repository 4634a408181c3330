#pragma once
// TPX_verification_results: the verdicts of verification mode, one per pair
// of instance sets that a collision computation answered, re-checked by an
// independent method. In failures-only mode a confirmed answer (verdict 0)
// is not kept.

#include "kernel/foundation/int_stack.h"
#include "kernel/foundation/lnk_records.h"
#include "kernel/foundation/mutex.h"

#include <cstdint>

struct TPX_NODE;

class TPX_verification_results {
public:
    explicit TPX_verification_results(bool failures_only) : m_failures_only(failures_only) {}

    bool failures_only() const { return m_failures_only; }
    void set_failures_only(bool on) { m_failures_only = on; }
    // Keeps the pair's verdict, unless it is a confirmation and only
    // failures are kept.
    void record(TPX_instance_set* first, TPX_instance_set* second, std::int32_t outcome);
    void clear();
    std::int32_t count() const { return m_outcomes.size(); }
    // The pairs' handles and verdicts, most recent first; room for count.
    void get(TPX_NODE** first, TPX_NODE** second, int* outcomes) const;

private:
    QV_int_stack m_outcomes;
    TPX_set_pair_record m_pairs; // pair i belongs to outcome i
    mutable TPX_mutex m_mutex;
    bool m_failures_only;
};
