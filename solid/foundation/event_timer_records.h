#pragma once
// Event records that carry a number or two after the event's name.

#include "solid/solve/event_timer_record.h"

class KSV3_event_timer_record_with_matrix_rows final : public KSV3_event_timer_record {
public:
    KSV3_event_timer_record_with_matrix_rows(std::string name, int rows);
    std::string text() const override;

private:
    int rows_;
};

class KSV3_event_timer_record_with_int final : public KSV3_event_timer_record {
public:
    KSV3_event_timer_record_with_int(std::string name, int value);
    std::string text() const override;

private:
    int value_;
};

class KSV3_event_timer_record_for_last_chance_phase final : public KSV3_event_timer_record {
public:
    KSV3_event_timer_record_for_last_chance_phase(std::string name, int pass, int size);
    std::string text() const override;

private:
    int pass_;
    int size_;
};
