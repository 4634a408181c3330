#include "solid/solve/event_timer_record.h"

#include "platform/clocks.h"

#include <sstream>
#include <utility>

KSV3_event_timer_record::KSV3_event_timer_record(std::string name)
    : name_(std::move(name)), time_(Tarvo::platform::process_clock_seconds())
{
}

std::string KSV3_event_timer_record::text() const
{
    std::ostringstream out;
    out << "$," << name_ << "," << time_;
    return out.str();
}
