#include "numeric/sparse_cholesky_decom.h"

namespace Tarvo::ksv3::matrix::v1 {

sparse_cholesky_decom::sparse_cholesky_decom(const sparse_col<double>& a, bool relative)
    : m_matrix(&a), m_factor(a, relative)
{
}

sparse_cholesky_decom::~sparse_cholesky_decom() = default;

bool sparse_cholesky_decom::sparse_cholesky_solve(const sparse_col<double>& a, vector& b, bool relative, bool* singular)
{
    if (singular != nullptr)
        *singular = false;
    const sparse_cholesky_decom decom(a, relative);
    if (decom.m_factor.not_positive())
        return false;
    if (decom.m_factor.singular()) {
        if (singular != nullptr)
            *singular = true;
        return false;
    }
    decom.m_factor.solve(b);
    return true;
}

void vector_negated(vector& out, const vector& v)
{
    out = v;
    for (double& x : out)
        x = -x;
}

} // namespace Tarvo::ksv3::matrix::v1
