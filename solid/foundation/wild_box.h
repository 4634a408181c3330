#pragma once
// A partition's wild box size: the length against which the solver judges
// whether a geometry's new transform moves it wildly far. It is never smaller
// than the model size, resabs / resnor.

class KSV3_resolutions;
class KSV3_geometry_box;

class KSV3_wild_box {
public:
    // The model size of the default resolutions.
    KSV3_wild_box();

    // The box's largest side when the box is valid and that side exceeds
    // twice the model size; otherwise the model size.
    void set(const KSV3_resolutions& resolutions, const KSV3_geometry_box& box);
    // Widens the size as set would, but never lowers it; answers whether the box was valid.
    bool expand(const KSV3_resolutions& resolutions, const KSV3_geometry_box& box);

    double size() const { return size_; }

private:
    double size_;
};
