#pragma once
// The model-definition checksum: the model as the host described it, so
// that two runs can tell whether they were given the same model.

#include "kernel/diagnostics/checksum.h"

class QV_world;

class TPX_md_checksum final : public TPX_checksum {
public:
    // Records, in the world's list order: each edge's end points, each
    // face's edge tags by its fins, each set's face and edge counts, each
    // instance set's set.
    explicit TPX_md_checksum(QV_world& world);
    explicit TPX_md_checksum(const char* text);
};
