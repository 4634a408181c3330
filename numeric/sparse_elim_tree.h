#pragma once
// The elimination tree of a symmetric sparse matrix given by its upper
// triangle, its postorder and the column counts of its Cholesky factor: the
// symbolic analysis that lets the numeric factorisation allocate L once.
// The methods are the published ones: the tree with path compression, a
// depth-first postorder, and column counts by the skeleton-matrix method of
// Gilbert, Ng and Peyton.

#include <vector>

namespace Tarvo::ksv3::matrix::v1 {

template <class T> class sparse_col;

class sparse_elim_tree {
public:
    // Analyses the square matrix a (upper triangle; entries below the
    // diagonal are ignored).
    explicit sparse_elim_tree(const sparse_col<double>& a);
    virtual ~sparse_elim_tree();

    int n() const { return m_n; }
    // The parent of node j, -1 for a root.
    int parent(int j) const { return m_parent[static_cast<std::size_t>(j)]; }
    // The node at postorder position k.
    int postorder(int k) const { return m_postorder[static_cast<std::size_t>(k)]; }
    // The postorder position of node j's first descendant.
    int first(int j) const { return m_first[static_cast<std::size_t>(j)]; }
    // Entries of column j of L, the diagonal included.
    int column_count(int j) const { return m_column_count[static_cast<std::size_t>(j)]; }

private:
    void build_tree(const sparse_col<double>& a);
    void build_postorder();
    void count_columns(const sparse_col<double>& a);

    int m_n;
    std::vector<int> m_parent;
    std::vector<int> m_postorder;
    std::vector<int> m_first;
    std::vector<int> m_column_count;
};

} // namespace Tarvo::ksv3::matrix::v1
