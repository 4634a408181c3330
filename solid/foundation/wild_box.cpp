#include "solid/foundation/wild_box.h"

#include "solid/foundation/resolutions.h"
#include "solid/geometry/geometry_box.h"

#include <algorithm>

namespace {

// Only a box more than twice the model size says more than the resolutions.
double size_from(const KSV3_resolutions& resolutions, const KSV3_geometry_box& box)
{
    const double model_size = resolutions.resabs / resolutions.resnor;
    return box.valid() && box.max_side() > 2.0 * model_size ? box.max_side() : model_size;
}

} // namespace

KSV3_wild_box::KSV3_wild_box()
{
    const KSV3_resolutions defaults;
    size_ = defaults.resabs / defaults.resnor;
}

void KSV3_wild_box::set(const KSV3_resolutions& resolutions, const KSV3_geometry_box& box)
{
    size_ = size_from(resolutions, box);
}

bool KSV3_wild_box::expand(const KSV3_resolutions& resolutions, const KSV3_geometry_box& box)
{
    size_ = std::max(size_, size_from(resolutions, box));
    return box.valid();
}
