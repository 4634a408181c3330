#include "solid/foundation/ksv_partition_globals.h"

#include "solid/foundation/user_settings.h"

KSV3_ksv_partition_globals::KSV3_ksv_partition_globals(std::int32_t tag)
    : m_tag(tag), m_flag_controller(tag, KSV3_FLAG_SET_DEFAULT)
{
}

KSV3_ksv_partition_globals::KSV3_ksv_partition_globals(const KSV3_ksv_partition_globals& other, std::int32_t tag)
    : m_creation_counter(other.m_creation_counter), m_tag(tag),
      m_user_settings(other.m_user_settings != nullptr ? new KSV3_user_settings(*other.m_user_settings) : nullptr),
      m_flag_controller(tag, KSV3_FLAG_SET_DEFAULT), m_integers_reserved(other.m_integers_reserved),
      m_carried(other.m_carried)
{
}

KSV3_ksv_partition_globals& KSV3_ksv_partition_globals::operator=(const KSV3_ksv_partition_globals& other)
{
    if (this == &other)
        return *this;
    m_creation_counter = other.m_creation_counter;
    m_tag = other.m_tag;
    m_rollback_mode = other.m_rollback_mode;
    m_solving_snaps = other.m_solving_snaps;
    m_snapping_mode = other.m_snapping_mode;
    if (other.m_user_settings != nullptr)
        set_user_settings(*other.m_user_settings);
    m_flag_controller = other.m_flag_controller;
    m_integers_reserved = other.m_integers_reserved;
    m_carried = other.m_carried;
    return *this;
}

KSV3_ksv_partition_globals::~KSV3_ksv_partition_globals()
{
    delete m_user_settings;
    m_flag_controller.check_all_flags_released();
}

void KSV3_ksv_partition_globals::set_user_settings(const KSV3_user_settings& settings)
{
    KSV3_user_settings* copy = new KSV3_user_settings(settings);
    delete m_user_settings;
    m_user_settings = copy;
}

bool KSV3_ksv_partition_globals::equivalent_solving(const KSV3_ksv_partition_globals& other) const
{
    return !(m_flag_controller != other.m_flag_controller) && m_integers_reserved == other.m_integers_reserved &&
           m_user_settings->equivalent_solving(*other.m_user_settings);
}
