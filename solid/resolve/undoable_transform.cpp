#include "solid/resolve/undoable_transform.h"

KSV3_undoable_transform::KSV3_undoable_transform(const KSV3_undoable_transform& other)
    : KSV3_undoable_flags(other), m_globals(other.m_globals), m_inter(other.m_inter),
      m_before_rigid(other.m_before_rigid ? std::make_unique<KSV3_transform_3d>(*other.m_before_rigid) : nullptr)
{
    for (int i = 0; i < 5; ++i)
        m_copies[i] = other.m_copies[i];
    for (int i = 0; i < 6; ++i)
        m_reasons[i] = other.m_reasons[i];
}

KSV3_undoable_transform& KSV3_undoable_transform::operator=(const KSV3_undoable_transform& other)
{
    if (this != &other) {
        KSV3_undoable_transform copy(other);
        KSV3_undoable_flags::operator=(copy);
        m_globals = copy.m_globals;
        for (int i = 0; i < 5; ++i)
            m_copies[i] = copy.m_copies[i];
        m_inter = copy.m_inter;
        m_before_rigid = std::move(copy.m_before_rigid);
        for (int i = 0; i < 6; ++i)
            m_reasons[i] = copy.m_reasons[i];
    }
    return *this;
}

KSV3_transform_3d KSV3_undoable_transform::transform() const
{
    const KSV3_at_status status = m_globals->g3_partition_globals()->apply_transforms();
    if (status == KSV3_AT_STATUS_0)
        return KSV3_transform_3d();
    return m_copies[status - 1];
}

KSV3_transform_id_status::KSV3_transform_id_status(const KSV3_at_status& status) noexcept
{
    static const std::int32_t ids[6] = {0, 0, 1, 2, 4, 5};
    m_id = static_cast<KSV3_transform_id>(ids[status]);
}

int KSV3_transform_id_status::compute_number() const noexcept
{
    switch (static_cast<std::int32_t>(m_id)) {
    case 1:
        return 4;
    case 2:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}
