#include "solid/resolve/undoable_transform.h"

KSV3_undoable_transform::KSV3_undoable_transform(const KSV3_undoable_transform& other)
    : KSV3_undoable_flags(other), m_globals(other.m_globals), m_inter(other.m_inter),
      m_before_rigid(other.m_before_rigid ? std::make_unique<KSV3_transform_3d>(*other.m_before_rigid) : nullptr),
      m_pre_snap(other.m_pre_snap ? std::make_unique<KSV3_transform_3d>(*other.m_pre_snap) : nullptr),
      m_inter_before_rigid(other.m_inter_before_rigid
                               ? std::make_unique<KSV3_transform_3d>(*other.m_inter_before_rigid)
                               : nullptr)
{
    for (int i = 0; i < 5; ++i) {
        m_copies[i] = other.m_copies[i];
        m_offsets[i][0] = other.m_offsets[i][0];
        m_offsets[i][1] = other.m_offsets[i][1];
    }
    m_inter_offsets[0] = other.m_inter_offsets[0];
    m_inter_offsets[1] = other.m_inter_offsets[1];
    for (int i = 0; i < 6; ++i)
        m_reasons[i] = other.m_reasons[i];
}

KSV3_undoable_transform& KSV3_undoable_transform::operator=(const KSV3_undoable_transform& other)
{
    if (this != &other) {
        KSV3_undoable_transform copy(other);
        KSV3_undoable_flags::operator=(copy);
        m_globals = copy.m_globals;
        for (int i = 0; i < 5; ++i) {
            m_copies[i] = copy.m_copies[i];
            m_offsets[i][0] = copy.m_offsets[i][0];
            m_offsets[i][1] = copy.m_offsets[i][1];
        }
        m_inter = copy.m_inter;
        m_inter_offsets[0] = copy.m_inter_offsets[0];
        m_inter_offsets[1] = copy.m_inter_offsets[1];
        m_before_rigid = std::move(copy.m_before_rigid);
        m_pre_snap = std::move(copy.m_pre_snap);
        m_inter_before_rigid = std::move(copy.m_inter_before_rigid);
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

int KSV3_undoable_transform::selected() const noexcept
{
    return static_cast<int>(m_globals->g3_partition_globals()->apply_transforms()) - 1;
}

const double* KSV3_undoable_transform::intf_offset(int index) const
{
    const int s = selected();
    return s < 0 ? nullptr : &m_offsets[s][index];
}

void KSV3_undoable_transform::set_transform(const KSV3_transform_3d& t)
{
    const int s = selected();
    if (s < 0)
        return;
    m_copies[s] = t;
    m_reasons[s + 1] |= KSV3_REASON_SET;
}

void KSV3_undoable_transform::set_intf_offset(double value, int index)
{
    const int s = selected();
    if (s >= 0)
        m_offsets[s][index] = value;
}

void KSV3_undoable_transform::concatenate_transform(const KSV3_transform_3d& t, KSV3_transform_reason reason)
{
    const int s = selected();
    if (s < 0)
        return;
    m_copies[s] = t * m_copies[s];
    m_reasons[s + 1] |= reason;
}

void KSV3_undoable_transform::concatenate_offset(double value, int index)
{
    const int s = selected();
    if (s >= 0)
        m_offsets[s][index] += value;
}

void KSV3_undoable_transform::invert_transform()
{
    const int s = selected();
    if (s >= 0)
        set_transform(m_copies[s].inverse());
}

void KSV3_undoable_transform::set_at_identity()
{
    const int s = selected();
    if (s < 0)
        return;
    m_copies[s].set_identity();
    m_offsets[s][0] = 0.0;
    m_offsets[s][1] = 0.0;
    m_reasons[s + 1] |= KSV3_REASON_AT_IDENTITY;
}

void KSV3_undoable_transform::reset_all_transforms()
{
    for (int i = 0; i < 5; ++i) {
        m_copies[i].set_identity();
        m_offsets[i][0] = 0.0;
        m_offsets[i][1] = 0.0;
    }
    m_inter.set_identity();
    m_inter_offsets[0] = 0.0;
    m_inter_offsets[1] = 0.0;
    m_before_rigid.reset();
    m_inter_before_rigid.reset();
}

void KSV3_undoable_transform::reset_for_resolve()
{
    KSV3_undoable_transform::reset_all_transforms();
    for (std::int32_t& reason : m_reasons)
        reason = 0;
}

void KSV3_undoable_transform::reset_for_compute()
{
    const int s = selected();
    if (s < 0)
        return;
    const KSV3_at_status status = static_cast<KSV3_at_status>(s + 1);
    if (status == KSV3_AT_STATUS_3 || status == KSV3_AT_STATUS_4) {
        // A jiggled computation starts where the normal one stands; the
        // jiggled dimension copy keeps its own offsets.
        m_copies[s] = m_copies[0];
        if (status == KSV3_AT_STATUS_3) {
            m_offsets[s][0] = m_offsets[0][0];
            m_offsets[s][1] = m_offsets[0][1];
        }
        return;
    }
    m_copies[s].set_identity();
    m_offsets[s][0] = 0.0;
    m_offsets[s][1] = 0.0;
    m_reasons[s + 1] = 0;
    if (status != KSV3_AT_STATUS_5)
        m_before_rigid.reset();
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

bool KSV3_undoable_transform::source_of_transform(KSV3_transform_reason reason) const noexcept
{
    return (m_reasons[m_globals->g3_partition_globals()->apply_transforms()] & reason) != 0;
}
