#include "kernel/topology/compound_edge.h"

#include "kernel/foundation/core_blocks.h"

TPX_compound_edge::~TPX_compound_edge()
{
    for (TPX_edge* piece : m_pieces)
        TPX_delete(piece);
}
