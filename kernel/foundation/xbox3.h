#pragma once
// A box of moving geometry: a 3D box seen under a transform (null meaning the
// identity). It owns neither.

struct QV_box3;
class QV_transform3;
class QV_resolution;

class QV_xbox3 {
public:
    QV_xbox3(QV_box3& box, const QV_transform3* transform) : m_box(box), m_transform(transform) {}

    bool transform_is_identity() const;
    bool transform_is_reflection() const;

    // Sets the box to, or extends it by, the other box seen through this
    // box's transform.
    void set_box(const QV_xbox3& other, const QV_resolution& resolution);
    void extend_box(const QV_xbox3& other, const QV_resolution& resolution);

    QV_box3& box() const { return m_box; }
    const QV_transform3* transform() const { return m_transform; }

private:
    QV_box3& m_box;
    const QV_transform3* m_transform;
};
