#pragma once
// The records of one partition's timed solve, oldest first. The abort
// controller factory wraps its controllers in timed ones once the timer has
// received a record.

#include "solid/foundation/zq_stl_stack.h"

#include <memory>
#include <string>

class KSV3_i_event_timer_record;

class KSV3_event_timer {
public:
    KSV3_event_timer() = default;
    ~KSV3_event_timer();
    KSV3_event_timer(const KSV3_event_timer&) = delete;
    KSV3_event_timer& operator=(const KSV3_event_timer&) = delete;

    // Takes ownership of the record and appends it.
    void push(std::unique_ptr<KSV3_i_event_timer_record> record);
    // Whether any record has been pushed.
    bool received_record() const { return received_; }
    // The records' texts joined by "\n", oldest first.
    std::string text() const;
    // Deletes every record, as the start of the next timed solve does.
    void clear();

private:
    Tarvo::ksv3::zq_stl::stack<KSV3_i_event_timer_record*, 4> records_; // owned, newest on top
    bool received_ = false;
};
