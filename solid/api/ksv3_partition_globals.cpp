#include "solid/api/ksv3_partition_globals.h"

#include "solid/api/model_errors.h"

KSV3_ksv3_partition_globals::KSV3_ksv3_partition_globals() = default;

KSV3_ksv3_partition_globals::KSV3_ksv3_partition_globals(const KSV3_ksv3_partition_globals& other)
    : m_solver_globals(other.m_solver_globals), m_timer(other.m_timer), m_available_stack(other.m_available_stack),
      m_stack_overflow(other.m_stack_overflow), m_vkt_abort_numerics(other.m_vkt_abort_numerics),
      m_unambiguous_decision_watermark(other.m_unambiguous_decision_watermark), m_solving_mode(other.m_solving_mode),
      m_apply_biases(other.m_apply_biases), m_allow_wild_transforms(other.m_allow_wild_transforms),
      m_reserved_word(other.m_reserved_word), m_reserved_first(other.m_reserved_first),
      m_reserved_flag(other.m_reserved_flag), m_reserved_second(other.m_reserved_second),
      m_level_n_heap_checks_pass(other.m_level_n_heap_checks_pass), m_correct_sorting(other.m_correct_sorting),
      m_update_type_classes(other.m_update_type_classes), m_form_ladder_classes(other.m_form_ladder_classes),
      m_allow_super_sets(other.m_allow_super_sets)
{
}

KSV3_ksv3_partition_globals::~KSV3_ksv3_partition_globals() = default;

void KSV3_ksv3_partition_globals::increment_available_stack(std::int32_t n) noexcept
{
    m_available_stack += n;
    if (m_available_stack < 0)
        m_stack_overflow = true;
}

void KSV3_ksv3_partition_globals::clear_errors(bool collect)
{
    if (!collect)
        m_model_errors.reset();
    else if (m_model_errors)
        m_model_errors->reset();
    else
        m_model_errors = std::make_unique<KSV3_model_errors>();
}

bool KSV3_ksv3_partition_globals::equivalent_solving(const KSV3_ksv3_partition_globals& other) const noexcept
{
    return m_apply_biases == other.m_apply_biases && m_vkt_abort_numerics == other.m_vkt_abort_numerics &&
           m_unambiguous_decision_watermark == other.m_unambiguous_decision_watermark &&
           m_solving_mode == other.m_solving_mode && m_reserved_flag == other.m_reserved_flag &&
           m_form_ladder_classes == other.m_form_ladder_classes &&
           m_update_type_classes == other.m_update_type_classes && m_allow_super_sets == other.m_allow_super_sets &&
           m_level_n_heap_checks_pass == other.m_level_n_heap_checks_pass &&
           m_correct_sorting == other.m_correct_sorting;
}
