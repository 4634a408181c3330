// Boxes of moving geometry seen through one another's transforms.

#include "kernel/foundation/box3.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/transform3.h"

namespace {

// The box, in this box's frame, of the other box's eight corners carried into
// world space and back through this transform's inverse.
QV_box3 seen_through(const QV_xbox3& self, const QV_xbox3& other)
{
    const QV_box3& box = other.box();
    if (self.transform() == other.transform() || (self.transform_is_identity() && other.transform_is_identity()))
        return box;
    QV_box3 seen;
    if (!box.is_valid())
        return seen;
    for (int corner = 0; corner < 8; ++corner) {
        QV_vec3 p(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                  corner & 4 ? box.max.z : box.min.z);
        if (other.transform())
            other.transform()->apply(p);
        if (self.transform())
            self.transform()->apply_inverse(p);
        seen.extend_box(p);
    }
    return seen;
}

} // namespace

void QV_xbox3::set_box(const QV_xbox3& other, const QV_resolution&)
{
    m_box = seen_through(*this, other);
}

void QV_xbox3::extend_box(const QV_xbox3& other, const QV_resolution&)
{
    const QV_box3 seen = seen_through(*this, other);
    if (seen.is_valid())
        m_box.extend_box(seen);
}
