#pragma once
// TPX_incremental_transforms: the newest placement of every instance set
// moved since a collision or clearance record last ran, so that the next run
// can start from what moved. It owns copies of the transforms.

#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/hash_table.h"

class QV_transform3;
class TPX_instance_set;

class TPX_incremental_transforms {
public:
    TPX_incremental_transforms() = default;
    TPX_incremental_transforms(const TPX_incremental_transforms&) = delete;
    TPX_incremental_transforms& operator=(const TPX_incremental_transforms&) = delete;
    ~TPX_incremental_transforms() { clear(); }

    // Keeps a copy of the instance's new transform (null: the identity);
    // false when no copy could be allocated.
    bool set_transform(TPX_instance_set* instance, const QV_transform3* transform);
    // The newest transform given for the instance; null when none was.
    const QV_transform3* transform_of(TPX_instance_set* instance) const;
    void forget(TPX_instance_set* instance);
    void clear();
    int size() const { return m_transforms.size(); }

private:
    QV_hash_table<TPX_instance_set*, QV_transform3*, TPX_pointer_bucket> m_transforms;
};
