#include "solid/foundation/event_timer_records.h"

#include <utility>

KSV3_event_timer_record_with_matrix_rows::KSV3_event_timer_record_with_matrix_rows(std::string name, int rows)
    : KSV3_event_timer_record(std::move(name)), rows_(rows)
{
}

std::string KSV3_event_timer_record_with_matrix_rows::text() const
{
    return KSV3_event_timer_record::text() + "," + std::to_string(rows_);
}

KSV3_event_timer_record_with_int::KSV3_event_timer_record_with_int(std::string name, int value)
    : KSV3_event_timer_record(std::move(name)), value_(value)
{
}

std::string KSV3_event_timer_record_with_int::text() const
{
    return KSV3_event_timer_record::text() + "," + std::to_string(value_);
}

KSV3_event_timer_record_for_last_chance_phase::KSV3_event_timer_record_for_last_chance_phase(std::string name, int pass,
                                                                                             int size)
    : KSV3_event_timer_record(std::move(name)), pass_(pass), size_(size)
{
}

std::string KSV3_event_timer_record_for_last_chance_phase::text() const
{
    return KSV3_event_timer_record::text() + "," + std::to_string(pass_) + "," + std::to_string(size_);
}
