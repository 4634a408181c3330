#include "numeric/sparse_elim_tree.h"

#include "numeric/sparse_col.h"

namespace Tarvo::ksv3::matrix::v1 {

namespace {

using index_vector = sparse_elim_tree::index_vector;

// n entries, all equal to value.
index_vector filled(int n, int value)
{
    index_vector v(n);
    v.non_zero(value);
    return v;
}

} // namespace

sparse_elim_tree::sparse_elim_tree(const sparse_col<double>& a)
    : m_n(a.n_col()), m_parent(filled(m_n, -1)), m_postorder(m_n), m_first(filled(m_n, -1)), m_column_count(m_n)
{
    build_tree(a);
    build_postorder();
    count_columns(a);
}

sparse_elim_tree::~sparse_elim_tree() = default;

void sparse_elim_tree::build_tree(const sparse_col<double>& a)
{
    const int* start = a.col_start();
    const int* row = a.row_index();
    index_vector ancestor = filled(m_n, -1);
    for (int k = 1; k < m_n; ++k)
        for (int p = start[k]; p < start[k + 1] && row[p] < k; ++p) {
            // Climb from row[p] to the root of its current subtree, pointing
            // every node passed straight at k (path compression).
            int i = row[p];
            while (i < k) {
                const int next = ancestor[i];
                ancestor[i] = k;
                if (next == -1) {
                    m_parent[i] = k;
                    break;
                }
                i = next;
            }
        }
}

void sparse_elim_tree::build_postorder()
{
    // Child lists in increasing order: push from the highest node down.
    index_vector head = filled(m_n, -1);
    index_vector next = filled(m_n, -1);
    for (int j = m_n - 1; j >= 0; --j) {
        const int p = m_parent[j];
        if (p != -1) {
            next[j] = head[p];
            head[p] = j;
        }
    }
    index_vector stack(m_n);
    int top = 0;
    int k = 0;
    for (int root = 0; root < m_n; ++root) {
        if (m_parent[root] != -1)
            continue;
        stack[top++] = root;
        while (top > 0) {
            const int p = stack[top - 1];
            const int child = head[p];
            if (child == -1) {
                --top;
                m_postorder[k++] = p;
            } else {
                head[p] = next[child];
                stack[top++] = child;
            }
        }
    }
}

void sparse_elim_tree::count_columns(const sparse_col<double>& a)
{
    index_vector& delta = m_column_count;
    for (int k = 0; k < m_n; ++k) {
        int j = m_postorder[k];
        if (m_first[j] == -1)
            delta[j] = 1; // j is a leaf
        for (; j != -1 && m_first[j] == -1; j = m_parent[j])
            m_first[j] = k;
    }

    // Row lists of the upper triangle: column c under row i for every A(i, c).
    index_vector counts(a.n_row());
    for (int p = 0; p < a.n_entries(); ++p)
        ++counts[a.row_index()[p]];
    sparse_col<double> by_rows;
    a.transpose_with_counts(by_rows, counts.dar());
    const int* row_start = by_rows.col_start();
    const int* column = by_rows.row_index();

    index_vector maxfirst = filled(m_n, -1);
    index_vector prevleaf = filled(m_n, -1);
    index_vector ancestor(m_n);
    for (int i = 0; i < m_n; ++i)
        ancestor[i] = i;

    for (int k = 0; k < m_n; ++k) {
        const int j = m_postorder[k];
        const int parent = m_parent[j];
        if (parent != -1)
            --delta[parent];
        for (int p = row_start[j]; p < row_start[j + 1]; ++p) {
            const int c = column[p];
            if (c <= j || m_first[j] <= maxfirst[c])
                continue; // not a leaf of row c's subtree
            maxfirst[c] = m_first[j];
            ++delta[j];
            const int q = prevleaf[c];
            prevleaf[c] = j;
            if (q == -1)
                continue;
            // The least common ancestor of q and j, with path compression.
            int s = q;
            while (ancestor[s] != s)
                s = ancestor[s];
            for (int v = q; v != s;) {
                const int up = ancestor[v];
                ancestor[v] = s;
                v = up;
            }
            --delta[s];
        }
        if (parent != -1)
            ancestor[j] = parent;
    }
    for (int j = 0; j < m_n; ++j)
        if (m_parent[j] != -1)
            delta[m_parent[j]] += delta[j];
}

} // namespace Tarvo::ksv3::matrix::v1
