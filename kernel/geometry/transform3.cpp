#include "kernel/geometry/transform3.h"

#include "kernel/foundation/resolution.h"

#include <cmath>

void QV_transform3::set_identity()
{
    m_identity = true;
    m_reflection = false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m_matrix[i][j] = i == j ? 1.0 : 0.0;
}

void QV_transform3::set_transform(const double* values)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m_matrix[i][j] = values[4 * i + j];
    derive_flags();
}

void QV_transform3::derive_flags()
{
    bool identity = true;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            identity = identity && m_matrix[i][j] == (i == j ? 1.0 : 0.0);
    m_identity = identity;
    const double(&m)[4][4] = m_matrix;
    const double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    m_reflection = determinant < 0.0;
}

void QV_transform3::output(double* values) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            values[4 * i + j] = m_matrix[i][j];
}

bool QV_transform3::is_rigid(double tolerance) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double dot =
                m_matrix[0][i] * m_matrix[0][j] + m_matrix[1][i] * m_matrix[1][j] + m_matrix[2][i] * m_matrix[2][j];
            if (std::fabs(dot - (i == j ? 1.0 : 0.0)) > tolerance)
                return false;
        }
    return m_matrix[3][0] == 0.0 && m_matrix[3][1] == 0.0 && m_matrix[3][2] == 0.0 && m_matrix[3][3] == 1.0;
}

bool QV_transform3::same_transform(const QV_transform3& other, const QV_resolution& resolution) const
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            if (!resolution.zero_angle(m_matrix[i][j] - other.m_matrix[i][j]))
                return false;
        if (!resolution.zero_length(m_matrix[i][3] - other.m_matrix[i][3]))
            return false;
    }
    return true;
}

void QV_transform3::apply(QV_vec3& point) const
{
    if (m_identity)
        return;
    const QV_vec3 p = point;
    point.x = m_matrix[0][0] * p.x + m_matrix[0][1] * p.y + m_matrix[0][2] * p.z + m_matrix[0][3];
    point.y = m_matrix[1][0] * p.x + m_matrix[1][1] * p.y + m_matrix[1][2] * p.z + m_matrix[1][3];
    point.z = m_matrix[2][0] * p.x + m_matrix[2][1] * p.y + m_matrix[2][2] * p.z + m_matrix[2][3];
}

namespace {

void multiply(const double (&a)[4][4], const double (&b)[4][4], double (&product)[4][4])
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a[i][k] * b[k][j];
            product[i][j] = sum;
        }
}

} // namespace

void QV_transform3::apply(QV_transform3& other) const
{
    if (m_identity)
        return;
    double product[4][4];
    multiply(m_matrix, other.m_matrix, product);
    other.set_transform(&product[0][0]);
}

void QV_transform3::apply_inverse(QV_transform3& other) const
{
    if (m_identity)
        return;
    // The inverse of a rigid [R t] is [R^T  -R^T t].
    double inverse[4][4] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            inverse[i][j] = m_matrix[j][i];
    QV_vec3 t(m_matrix[0][3], m_matrix[1][3], m_matrix[2][3]);
    apply_inverse_rotation(t);
    inverse[0][3] = -t.x, inverse[1][3] = -t.y, inverse[2][3] = -t.z;
    inverse[3][3] = 1.0;
    double product[4][4];
    multiply(inverse, other.m_matrix, product);
    other.set_transform(&product[0][0]);
}

void QV_transform3::apply_inverse(QV_vec3& point) const
{
    if (m_identity)
        return;
    point -= QV_vec3(m_matrix[0][3], m_matrix[1][3], m_matrix[2][3]);
    apply_inverse_rotation(point);
}

void QV_transform3::apply_rotation(QV_vec3& direction) const
{
    if (m_identity)
        return;
    const QV_vec3 d = direction;
    direction.x = m_matrix[0][0] * d.x + m_matrix[0][1] * d.y + m_matrix[0][2] * d.z;
    direction.y = m_matrix[1][0] * d.x + m_matrix[1][1] * d.y + m_matrix[1][2] * d.z;
    direction.z = m_matrix[2][0] * d.x + m_matrix[2][1] * d.y + m_matrix[2][2] * d.z;
}

void QV_transform3::apply_inverse_rotation(QV_vec3& direction) const
{
    if (m_identity)
        return;
    const QV_vec3 d = direction;
    direction.x = m_matrix[0][0] * d.x + m_matrix[1][0] * d.y + m_matrix[2][0] * d.z;
    direction.y = m_matrix[0][1] * d.x + m_matrix[1][1] * d.y + m_matrix[2][1] * d.z;
    direction.z = m_matrix[0][2] * d.x + m_matrix[1][2] * d.y + m_matrix[2][2] * d.z;
}

void QV_transform3::components(QV_vec3& translation, QV_vec3& axis, double& sine, double& cosine,
                               const QV_resolution& resolution) const
{
    translation = QV_vec3(m_matrix[0][3], m_matrix[1][3], m_matrix[2][3]);
    // The rotation part, with a reflection undone by negating it.
    const double sign = m_reflection ? -1.0 : 1.0;
    double r[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = sign * m_matrix[i][j];
    cosine = std::fmax(-1.0, std::fmin(1.0, (r[0][0] + r[1][1] + r[2][2] - 1.0) / 2.0));
    // The skew part is 2 sin(angle) times the axis.
    const QV_vec3 skew(r[2][1] - r[1][2], r[0][2] - r[2][0], r[1][0] - r[0][1]);
    sine = skew.length() / 2.0;
    if (sine > resolution.resnor()) {
        axis = skew * (0.5 / sine);
        return;
    }
    sine = 0.0;
    if (cosine > 0.0) {
        axis = QV_vec3(0, 0, 1);
        return;
    }
    // A half turn: R + I is twice the axis times its transpose; its column
    // with the largest diagonal is the best conditioned.
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (r[i][i] > r[k][k])
            k = i;
    axis = QV_unit_vector(QV_vec3(r[0][k] + (k == 0), r[1][k] + (k == 1), r[2][k] + (k == 2)));
}
