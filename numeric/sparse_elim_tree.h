#pragma once
// The elimination tree of a symmetric sparse matrix given by its upper
// triangle, its postorder and the column counts of its Cholesky factor: the
// symbolic analysis that lets the numeric factorisation allocate L once.
// The methods are the published ones: the tree with path compression, a
// depth-first postorder, and column counts by the skeleton-matrix method of
// Gilbert, Ng and Peyton.

#include "numeric/vector.h"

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
    int parent(int j) const { return m_parent[j]; }
    // The node at postorder position k.
    int postorder(int k) const { return m_postorder[k]; }
    // The postorder position of node j's first descendant.
    int first(int j) const { return m_first[j]; }
    // Entries of column j of L, the diagonal included.
    int column_count(int j) const { return m_column_count[j]; }

    // Node-indexed integers; small trees keep them inline.
    using index_vector = utility::v1::vector<int, 16>;

private:
    void build_tree(const sparse_col<double>& a);
    void build_postorder();
    void count_columns(const sparse_col<double>& a);

    int m_n;
    index_vector m_parent;
    index_vector m_postorder;
    index_vector m_first;
    index_vector m_column_count;
};

} // namespace Tarvo::ksv3::matrix::v1
