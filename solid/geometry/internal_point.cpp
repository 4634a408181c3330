#include "solid/geometry/internal_point.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/freedom/temp_apply_transforms.h"

#include <limits>

KSV3_internal_point::KSV3_internal_point(KSV3_g3_globals* globals) noexcept
    : KSV3_internal_geometry(globals), m_position(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                 std::numeric_limits<double>::quiet_NaN())
{
}

void KSV3_internal_point::concatenate_transform(const KSV3_transform_3d* t)
{
    t->apply(m_position);
}

KSV3_point::KSV3_point(KSV3_g3_globals* globals, const KSV3_vec_3d& position)
    : m_geometry(new KSV3_geometry(globals, nullptr, KSV3_internal_handle(new KSV3_internal_point(globals, position)),
                                   KSV3_GT_TO_IDENTIFY, nullptr))
{
}

KSV3_point::KSV3_point(const KSV3_geometry& g) : m_geometry(nullptr)
{
    KSV3_g3_globals* globals = g.globals();
    KSV3_vec_3d at(0);
    {
        const KSV3_temp_apply_transforms untransformed(globals, KSV3_AT_STATUS_0);
        at = g.value();
    }
    m_geometry = new KSV3_geometry(globals, nullptr, KSV3_internal_handle(new KSV3_internal_point(globals, at)),
                                   KSV3_GT_TO_IDENTIFY, nullptr);
    m_geometry->KSV3_undoable_transform::operator=(g);
}

KSV3_point::~KSV3_point()
{
    delete m_geometry;
}
