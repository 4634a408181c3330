#pragma once
// One time-stamped line of a partition's event timing.

#include <string>

class KSV3_i_event_timer_record {
public:
    virtual ~KSV3_i_event_timer_record() = default;
    virtual std::string text() const = 0;
};
