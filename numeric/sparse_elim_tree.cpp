#include "numeric/sparse_elim_tree.h"

#include "numeric/sparse_col.h"

namespace Tarvo::ksv3::matrix::v1 {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

sparse_elim_tree::sparse_elim_tree(const sparse_col<double>& a)
    : m_n(a.n_col()), m_parent(at(m_n), -1), m_postorder(at(m_n), 0), m_first(at(m_n), -1), m_column_count(at(m_n), 0)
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
    std::vector<int> ancestor(at(m_n), -1);
    for (int k = 1; k < m_n; ++k)
        for (int p = start[k]; p < start[k + 1] && row[p] < k; ++p) {
            // Climb from row[p] to the root of its current subtree, pointing
            // every node passed straight at k (path compression).
            int i = row[p];
            while (i < k) {
                const int next = ancestor[at(i)];
                ancestor[at(i)] = k;
                if (next == -1) {
                    m_parent[at(i)] = k;
                    break;
                }
                i = next;
            }
        }
}

void sparse_elim_tree::build_postorder()
{
    // Child lists in increasing order: push from the highest node down.
    std::vector<int> head(at(m_n), -1);
    std::vector<int> next(at(m_n), -1);
    for (int j = m_n - 1; j >= 0; --j) {
        const int p = m_parent[at(j)];
        if (p != -1) {
            next[at(j)] = head[at(p)];
            head[at(p)] = j;
        }
    }
    std::vector<int> stack;
    stack.reserve(at(m_n));
    int k = 0;
    for (int root = 0; root < m_n; ++root) {
        if (m_parent[at(root)] != -1)
            continue;
        stack.push_back(root);
        while (!stack.empty()) {
            const int p = stack.back();
            const int child = head[at(p)];
            if (child == -1) {
                stack.pop_back();
                m_postorder[at(k++)] = p;
            } else {
                head[at(p)] = next[at(child)];
                stack.push_back(child);
            }
        }
    }
}

void sparse_elim_tree::count_columns(const sparse_col<double>& a)
{
    std::vector<int>& delta = m_column_count;
    for (int k = 0; k < m_n; ++k) {
        int j = m_postorder[at(k)];
        if (m_first[at(j)] == -1)
            delta[at(j)] = 1; // j is a leaf
        for (; j != -1 && m_first[at(j)] == -1; j = m_parent[at(j)])
            m_first[at(j)] = k;
    }

    // Row lists of the upper triangle: column c under row i for every A(i, c).
    std::vector<int> counts(at(a.n_row()), 0);
    for (int p = 0; p < a.n_entries(); ++p)
        ++counts[at(a.row_index()[p])];
    sparse_col<double> by_rows;
    a.transpose_with_counts(by_rows, counts.data());
    const int* row_start = by_rows.col_start();
    const int* column = by_rows.row_index();

    std::vector<int> maxfirst(at(m_n), -1);
    std::vector<int> prevleaf(at(m_n), -1);
    std::vector<int> ancestor(at(m_n));
    for (int i = 0; i < m_n; ++i)
        ancestor[at(i)] = i;

    for (int k = 0; k < m_n; ++k) {
        const int j = m_postorder[at(k)];
        const int parent = m_parent[at(j)];
        if (parent != -1)
            --delta[at(parent)];
        for (int p = row_start[j]; p < row_start[j + 1]; ++p) {
            const int c = column[p];
            if (c <= j || m_first[at(j)] <= maxfirst[at(c)])
                continue; // not a leaf of row c's subtree
            maxfirst[at(c)] = m_first[at(j)];
            ++delta[at(j)];
            const int q = prevleaf[at(c)];
            prevleaf[at(c)] = j;
            if (q == -1)
                continue;
            // The least common ancestor of q and j, with path compression.
            int s = q;
            while (ancestor[at(s)] != s)
                s = ancestor[at(s)];
            for (int v = q; v != s;) {
                const int up = ancestor[at(v)];
                ancestor[at(v)] = s;
                v = up;
            }
            --delta[at(s)];
        }
        if (parent != -1)
            ancestor[at(j)] = parent;
    }
    for (int j = 0; j < m_n; ++j)
        if (m_parent[at(j)] != -1)
            delta[at(m_parent[at(j)])] += delta[at(j)];
}

} // namespace Tarvo::ksv3::matrix::v1
