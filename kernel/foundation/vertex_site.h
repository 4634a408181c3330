#pragma once
// Where a point or a vertex sits on an edge: at its start, inside it or at
// its end. One type serves the model's vertices and the contact records.

#include <cstdint>

enum TPX_vertex_site : std::int32_t {
    TPX_VERTEX_SITE_START = -1,
    TPX_VERTEX_SITE_INSIDE = 0,
    TPX_VERTEX_SITE_END = 1,
    // A vertex attached at no end of a primitive.
    TPX_VERTEX_SITE_NONE = TPX_VERTEX_SITE_INSIDE,
};
