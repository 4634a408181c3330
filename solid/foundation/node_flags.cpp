#include "solid/foundation/node_flags.h"

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_partition_globals.h"

std::uint32_t KSV3_flag_controller::allocate_bit() noexcept
{
    std::uint32_t bit = 1;
    while (bit != 0 && (m_used & bit) != 0)
        bit <<= 1;
    m_used |= bit;
    return bit;
}

KSV3_flag::KSV3_flag(KSV3_ksv_globals* globals) : KSV3_flag(&globals->ksv_partition_globals()->flag_controller()) {}

KSV3_flag::KSV3_flag(KSV3_flag_controller* controller)
    : m_bit(controller->allocate_bit()), m_controller(controller), m_index(controller->flag_set_index())
{
}

void KSV3_flag::release() noexcept
{
    m_controller->deallocate_bit(m_bit);
    m_bit = 0;
}

void KSV3_release_flags(KSV3_ksv_globals* globals)
{
    globals->ksv_partition_globals()->flag_controller().check_all_flags_released();
}

void KSV3_reserve_ints(KSV3_ksv_globals* globals)
{
    globals->ksv_partition_globals()->set_integers_reserved(1);
}

void KSV3_release_ints(KSV3_ksv_globals* globals)
{
    globals->ksv_partition_globals()->set_integers_reserved(0);
}
