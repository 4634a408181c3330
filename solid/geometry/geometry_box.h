#pragma once
// An axis-aligned bounding box that the solver grows point by point over
// geometry. It counts the points it has taken; only a box of at least two
// points is valid, so a single point gives no extent to judge sizes by.

class KSV3_resolutions;
class KSV3_vec_3d;

class KSV3_geometry_box {
public:
    // An empty box. With limit_to_size, points farther from the origin than
    // the model size (resabs / resnor) are ignored.
    KSV3_geometry_box(const KSV3_resolutions* resolutions, bool limit_to_size);

    // Grows the box to contain the point.
    void add(const KSV3_vec_3d& point);
    // Grows the box to contain the other box; the size limit does not apply.
    void add(const KSV3_geometry_box& other);
    // Empties the box.
    void reset() { count_ = 0; }

    bool valid() const { return count_ > 1; }
    int count() const { return count_; }
    // The midpoint of the bounds.
    KSV3_vec_3d centre() const;
    // Inside a valid box: strictly, or within resabs of it.
    bool within_box(const KSV3_vec_3d& point, bool with_tolerance) const;
    // The largest of the extents along x, y and z.
    double max_side() const;

private:
    const KSV3_resolutions* resolutions_; // not owned
    int count_ = 0;                       // points (or merged counts) taken
    double min_[3] = {};
    double max_[3] = {};
    bool limit_to_size_;
};
