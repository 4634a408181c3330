#include "solid/geometry/geometry_box.h"

#include "solid/foundation/resolutions.h"
#include "solid/foundation/vec_3d.h"

#include <algorithm>
#include <cmath>

KSV3_geometry_box::KSV3_geometry_box(const KSV3_resolutions* resolutions, bool limit_to_size)
    : resolutions_(resolutions), limit_to_size_(limit_to_size)
{
}

void KSV3_geometry_box::add(const KSV3_vec_3d& point)
{
    const double p[3] = {point.x, point.y, point.z};
    if (limit_to_size_ &&
        std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]) > resolutions_->resabs / resolutions_->resnor)
        return;
    for (int k = 0; k < 3; ++k) {
        min_[k] = count_ == 0 ? p[k] : std::min(min_[k], p[k]);
        max_[k] = count_ == 0 ? p[k] : std::max(max_[k], p[k]);
    }
    ++count_;
}

void KSV3_geometry_box::add(const KSV3_geometry_box& other)
{
    if (other.count_ == 0)
        return;
    for (int k = 0; k < 3; ++k) {
        min_[k] = count_ == 0 ? other.min_[k] : std::min(min_[k], other.min_[k]);
        max_[k] = count_ == 0 ? other.max_[k] : std::max(max_[k], other.max_[k]);
    }
    count_ += other.count_;
}

double KSV3_geometry_box::max_side() const
{
    return std::max({max_[0] - min_[0], max_[1] - min_[1], max_[2] - min_[2]});
}

KSV3_vec_3d KSV3_geometry_box::centre() const
{
    return KSV3_vec_3d((min_[0] + max_[0]) / 2, (min_[1] + max_[1]) / 2, (min_[2] + max_[2]) / 2);
}

bool KSV3_geometry_box::within_box(const KSV3_vec_3d& point, bool with_tolerance) const
{
    if (!valid())
        return false;
    const double p[3] = {point.x, point.y, point.z};
    const double tolerance = resolutions_->resabs;
    for (int k = 0; k < 3; ++k) {
        const bool inside = with_tolerance ? p[k] >= min_[k] - tolerance && p[k] <= max_[k] + tolerance
                                           : p[k] > min_[k] && p[k] < max_[k];
        if (!inside)
            return false;
    }
    return true;
}
