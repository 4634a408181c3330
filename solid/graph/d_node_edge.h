#pragma once
// KSV3_i_edge: what graph algorithms see of an edge of the constraint graph:
// a mark they may use while walking. KSV3_d_node_edge is the edge of one
// dimension node and names the node back.

#include <cstdint>

class KSV3_d_node;

class KSV3_i_edge {
public:
    virtual ~KSV3_i_edge() = default;
    std::int32_t mark() const noexcept { return m_mark; }
    void set_mark(std::int32_t mark) noexcept { m_mark = mark; }

protected:
    KSV3_i_edge() noexcept = default;
    KSV3_i_edge(const KSV3_i_edge&) = default;
    KSV3_i_edge& operator=(const KSV3_i_edge&) = default;

private:
    std::int32_t m_mark = 0;
};

class KSV3_d_node_edge : public KSV3_i_edge {
public:
    explicit KSV3_d_node_edge(KSV3_d_node* node) noexcept : m_node(node) {}
    KSV3_d_node* d_node() const noexcept { return m_node; }

private:
    KSV3_d_node* m_node; // the node owning the edge
};
