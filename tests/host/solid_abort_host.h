#pragma once
// The reference host's abort call-back for a 3D dimension system: every
// question the solver asks is logged on the host ("abort_continue") and
// kept with its code; the answer is "stop now" from a chosen question on.

#include "host/solid_host.h"

#include <vector>

namespace host {

class solid_abort_answers {
public:
    // Registers the abort call-back on system, answering for host; the
    // other call-backs stay as they are.
    solid_abort_answers(solid_host& host, solid_system& system);
    // Takes the call-back out of the system again.
    ~solid_abort_answers();
    solid_abort_answers(const solid_abort_answers&) = delete;
    solid_abort_answers& operator=(const solid_abort_answers&) = delete;

    // The question (from 1) from which the host says stop; 0 never.
    int stop_from = 0;
    // The codes of the questions asked, in order.
    std::vector<KSV3_abort_code> asked;

    KSV3_abort_response answer(KSV3_abort_code code);

private:
    solid_host& m_host;
    solid_system& m_system;
};

} // namespace host
