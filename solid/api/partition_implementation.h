#pragma once
// KSV3_partition_implementation: the three partition-level globals of one
// partition (geometry, solver and settings) kept as one object, so that a
// partition's globals are made, compared and replaced together.

#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/geometry/g3_globals.h"

#include <cstdint>

class KSV3_partition_implementation : public KSV3_g3_partition_globals,
                                      public KSV3_ksv3_partition_globals,
                                      public KSV3_ksv_partition_globals {
public:
    // Default globals at every level; the settings part takes the partition index.
    explicit KSV3_partition_implementation(std::int32_t partition_index);
    // Copies of other's three parts; the settings part takes the partition index.
    KSV3_partition_implementation(const KSV3_partition_implementation& other, std::int32_t partition_index);
    KSV3_partition_implementation(const KSV3_partition_implementation&) = delete;
    KSV3_partition_implementation& operator=(const KSV3_partition_implementation&) = delete;
    virtual ~KSV3_partition_implementation();

    // Every level reports equivalence by its own rule.
    bool equivalent_solving(const KSV3_partition_implementation& other) const;
};
