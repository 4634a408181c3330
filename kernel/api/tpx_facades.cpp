#include "kernel/api/tpx_facades.h"

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/api/tpx_register_calls.h"
#include "kernel/api/tpx_task_array_manager.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/timer.h"

TPX_journal_file* TPX_facade::calls_journal() const
{
    return world->jfile(TPX_JOURNAL_KIND_CALLS);
}

TPX_OUTCOME TPX_MD::register_frustum_functions(TPX_MDF_register* table)
{
    QV_world* qv = world->qvworld();
    TPX_experiment timing(qv->current_timer, "TPX_MD::register_frustum_functions", 0);
    return register_table(calls_journal(), "TPX_MD__register_frustum_functions", this, table,
                          [qv](const TPX_MDF_register& t) {
                              qv->mdf_registry->register_me(t, nullptr);
                              qv->synchro_frustums();
                          });
}

TPX_OUTCOME TPX_MD::enquire_frustum_functions(TPX_MDF_register* table)
{
    return enquire_table(calls_journal(), "TPX_MD__enquire_frustum_functions", this, table,
                         world->qvworld()->mdf_registry);
}

TPX_OUTCOME TPX_MD::set_resolution(double linear, double size)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::set_resolution", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__set_resolution", this);
    entry << linear << size << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->set_precision(linear, linear / size);
    entry << linear << size << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MD::get_resolution(double* linear, double* size)
{
    TPX_experiment timing(world->qvworld()->current_timer, "TPX_MD::get_resolution", 0);
    QV_JOURNAL entry(calls_journal(), "TPX_MD__get_resolution", this);
    entry << static_cast<const void*>(linear) << static_cast<const void*>(size) << jendl;
    double normalised = 0.0;
    const TPX_OUTCOME outcome = world->qvworld()->get_precision(linear, &normalised);
    *size = *linear / normalised;
    entry << address << *linear << address << *size << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MISC::start_journalling(const char* name, int level)
{
    return world->qvworld()->journal_data()->start_journalling(name, level) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_MISC::journal_by_ptr(TPX_FILE* file, unsigned int options, int level)
{
    return world->qvworld()->journal_data()->journal_by_ptr(file, options, level) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_MISC::stop_journalling()
{
    return world->qvworld()->journal_data()->stop_journalling() ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

TPX_journal_file* TPX_MISC::jfile(int kind)
{
    return world->qvworld()->jfile(kind, false);
}

TPX_OUTCOME TPX_MISC::register_frustum_functions(TPX_MISCF_register* table)
{
    QV_world* qv = world->qvworld();
    return register_table(calls_journal(), "TPX_MISC__register_frustum_functions", this, table,
                          [qv](const TPX_MISCF_register& t) { qv->miscf_registry->register_me(t, qv); });
}

TPX_OUTCOME TPX_MISC::enquire_frustum_functions(TPX_MISCF_register* table)
{
    return enquire_table(calls_journal(), "TPX_MISC__enquire_frustum_functions", this, table,
                         world->qvworld()->miscf_registry);
}

TPX_OUTCOME TPX_MISC::set_application_data_checking(int level)
{
    QV_JOURNAL entry(calls_journal(), "TPX_MISC__set_application_data_checking", this);
    entry << level << jendl;
    QV_world* qv = world->qvworld();
    if (level != qv->application_data_checking) {
        qv->invalidate_hidden_line();
        qv->application_data_checking = level;
    }
    entry << level << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MISC::set_progress_report_frequency(int frequency)
{
    QV_JOURNAL entry(calls_journal(), "TPX_MISC__set_progress_report_frequency", this);
    entry << frequency << jendl;
    QV_world* qv = world->qvworld();
    if (frequency != qv->progress_report_frequency) {
        qv->invalidate_hidden_line();
        qv->invalidate_collisions();
        qv->clap_valid = false;
        qv->progress_report_frequency = frequency;
    }
    entry << frequency << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_MISC::debug_xmit_options(TPX_DEBUG_XMIT_OPTIONS options)
{
    QV_JOURNAL entry(calls_journal(), "TPX_MISC__debug_xmit_options", this);
    contents(entry, &options) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->debug_xmit_options(options);
    contents(entry, &options) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MISC::debug_draw(const char* name, TPX_DRAW_OUTPUT_OPTIONS* options)
{
    QV_JOURNAL entry(calls_journal(), "TPX_MISC__debug_draw", this);
    contents(quote(entry, name), options) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->svg(name, options);
    contents(quote(entry, name), options) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MISC::debug_xmit(const char* name)
{
    QV_JOURNAL entry(calls_journal(), "TPX_MISC__debug_xmit", this);
    quote(entry, name) << jendl;
    const int call = entry.fail() ? -1 : entry.command_number();
    const TPX_OUTCOME outcome = world->qvworld()->transmit(name, call, 0, 0, 0, 0);
    quote(entry, name) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_MISC::postscript(const char* name, double page_width, double page_height)
{
    QV_JOURNAL entry(calls_journal(), "TPX_MISC__postscript", this);
    quote(entry, name) << page_width << page_height << jendl;
    world->qvworld()->postscript(name, page_width, page_height, nullptr, 0);
    quote(entry, name) << page_width << page_height << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_TASK_OUTCOME TPX_MISC::run_single_task(TPX_TASK* task)
{
    QV_JOURNAL entry(calls_journal(), "TPX_MISC__run_single_task", this);
    entry << static_cast<const void*>(task) << jendl;
    // Lines written while the task runs on this thread name it.
    entry.set_current_task(task);
    TPX_TASK_OUTCOME answer = TPX_TASK_OUTCOME_OK;
    if (task->outcome == TPX_OUTCOME_NOT_COMPUTED && TPX_task_array_manager::run(*task))
        answer = TPX_TASK_OUTCOME_ABORTED;
    entry.set_current_task(nullptr);
    entry << static_cast<const void*>(task) << task->outcome << returning << answer << jendl;
    return answer;
}
