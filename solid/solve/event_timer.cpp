#include "solid/solve/event_timer.h"

#include "solid/foundation/i_event_timer_record.h"

KSV3_event_timer::~KSV3_event_timer()
{
    clear();
}

void KSV3_event_timer::push(std::unique_ptr<KSV3_i_event_timer_record> record)
{
    records_.push(record.release());
    received_ = true;
}

std::string KSV3_event_timer::text() const
{
    std::string joined;
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (!joined.empty())
            joined += '\n';
        joined += (*it)->text();
    }
    return joined;
}

void KSV3_event_timer::clear()
{
    KSV3_i_event_timer_record* record = nullptr;
    while (records_.pop(&record))
        delete record;
}
