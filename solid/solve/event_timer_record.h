#pragma once
// The record of one event: its name and the process time when it was made.

#include "solid/foundation/i_event_timer_record.h"

class KSV3_event_timer_record : public KSV3_i_event_timer_record {
public:
    explicit KSV3_event_timer_record(std::string name);
    // "$,<name>,<time>", the time as a stream writes a double by default.
    std::string text() const override;

private:
    std::string name_;
    double time_; // seconds of process time at construction
};
