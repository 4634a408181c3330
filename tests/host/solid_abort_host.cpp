#include "host/solid_abort_host.h"

#include <map>

namespace host {
namespace {

// Which answers serve which host: the call-back sees only the system's
// application pointer, which is the host.
std::map<const solid_host*, solid_abort_answers*>& answers_of()
{
    static std::map<const solid_host*, solid_abort_answers*> answers;
    return answers;
}

KSV3_abort_response abort_continue(void* application, KSV3_abort_code code)
{
    const auto found = answers_of().find(static_cast<const solid_host*>(application));
    return found != answers_of().end() ? found->second->answer(code) : KSV3_ABORT_LATER;
}

void set_abort_continue(solid_system& system, KSV3_abort_query_f function)
{
    KSV3_frustum_functions table{};
    KSV3_enquire_frustum_functions(system.get(), &table);
    table.abort_continue = function;
    KSV3_register_frustum_functions(system.get(), &table);
}

} // namespace

solid_abort_answers::solid_abort_answers(solid_host& host, solid_system& system) : m_host(host), m_system(system)
{
    answers_of()[&host] = this;
    set_abort_continue(system, &abort_continue);
}

solid_abort_answers::~solid_abort_answers()
{
    set_abort_continue(m_system, nullptr);
    answers_of().erase(&m_host);
}

KSV3_abort_response solid_abort_answers::answer(KSV3_abort_code code)
{
    asked.push_back(code);
    m_host.log("abort_continue", nullptr);
    return stop_from > 0 && static_cast<int>(asked.size()) >= stop_from ? KSV3_ABORT_NOW : KSV3_ABORT_LATER;
}

} // namespace host
