#pragma once
// TPX_compound_edge: an edge made of piece edges that follow each other
// along its curve. The compound edge owns its pieces; its hidden-line lists
// are assembled from theirs.

#include "kernel/foundation/core_allocator.h"
#include "kernel/topology/edge.h"

class TPX_compound_edge final : public TPX_edge {
public:
    using TPX_edge::TPX_edge;
    ~TPX_compound_edge() override;

    TPX_primitive_type identify() const override { return TPX_COMPOUND_EDGE; }
    bool am_i_a(int kind) const override { return kind == TPX_COMPOUND_EDGE || TPX_edge::am_i_a(kind); }

    // Takes ownership of the next piece along the curve.
    void add_piece(TPX_edge* piece) { m_pieces.push_back(piece); }
    std::int32_t piece_count() const { return static_cast<std::int32_t>(m_pieces.size()); }
    TPX_edge* piece(std::int32_t index) const { return m_pieces[static_cast<std::size_t>(index)]; }

    // The lists were assembled from pieces that all had results.
    bool is_uptodate() const { return m_uptodate; }
    void set_uptodate(bool on) { m_uptodate = on; }

private:
    TPX_vector<TPX_edge*> m_pieces; // owned
    bool m_uptodate = false;
};
