#pragma once
// The checksums of the world's results: the hidden-line checksum (every
// edge of every instance set cut into its segments) and the edge-region
// checksum (whether each edge lies in the region a run computes).

#include "kernel/diagnostics/checksum.h"

class QV_world;

class QV_checksum final : public TPX_checksum {
public:
    // A record per edge of each instance set, in list order: the edge's and
    // the instance's tags, then each segment's range, visibility class and
    // outline bits.
    explicit QV_checksum(QV_world& world);
    explicit QV_checksum(const char* text);
};

class TPX_er_checksum final : public TPX_checksum {
public:
    // A record per edge of the world: its tag and its region answer (0
    // inside, 1 outside, 2 undecided).
    explicit TPX_er_checksum(QV_world& world);
    explicit TPX_er_checksum(const char* text);
};
