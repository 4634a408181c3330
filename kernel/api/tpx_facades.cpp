#include "kernel/api/tpx_facades.h"

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/api/tpx_task_array_manager.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/timer.h"

TPX_journal_file* TPX_facade::calls_journal() const
{
    return world->jfile(TPX_JOURNAL_KIND_CALLS);
}

namespace {

// Registration journals the table by content in both lines.
template <class Register, class Registration>
TPX_OUTCOME register_table(TPX_journal_file* jfile, const char* tag, const void* facade, Register* table,
                           Registration registration)
{
    QV_JOURNAL entry(jfile, tag, facade);
    contents(entry, table) << jendl;
    if (table)
        registration(*table);
    contents(entry, table) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

// Enquiry journals the address in the call line and the content after.
template <class Register, class Registry>
TPX_OUTCOME enquire_table(TPX_journal_file* jfile, const char* tag, const void* facade, Register* table,
                          const Registry* registry)
{
    QV_JOURNAL entry(jfile, tag, facade);
    entry << static_cast<const void*>(table) << jendl;
    if (table)
        registry->enquire_registered(table);
    contents(entry, static_cast<const Register*>(table)) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

} // namespace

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
    world->qvworld()->debug_xmit_options[0] = static_cast<int>(options.flags);
    world->qvworld()->debug_xmit_options[1] = options.size_threshold;
    contents(entry, &options) << returning << TPX_OUTCOME_OK << jendl;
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

TPX_OUTCOME TPX_GU::register_frustum_functions(TPX_GUF_register* table)
{
    QV_world* qv = world->qvworld();
    return register_table(calls_journal(), "TPX_GU__register_frustum_functions", this, table,
                          [qv](const TPX_GUF_register& t) { qv->guf_registry->register_me(t, nullptr); });
}

TPX_OUTCOME TPX_GU::enquire_frustum_functions(TPX_GUF_register* table)
{
    return enquire_table(calls_journal(), "TPX_GU__enquire_frustum_functions", this, table,
                         world->qvworld()->guf_registry);
}

TPX_OUTCOME TPX_DEB::switch_setting(const char* tag, bool& field, int on)
{
    QV_JOURNAL entry(calls_journal(), tag, this);
    TPX_boolean(entry, on) << jendl;
    if (field != (on != 0)) {
        world->qvworld()->invalidate_hidden_line();
        field = on != 0;
    }
    TPX_boolean(entry, on) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::allow_boxing(int on)
{
    return switch_setting("TPX_DEB__allow_boxing", world->qvworld()->allow_boxing, on);
}

TPX_OUTCOME TPX_DEB::assert_on(int on)
{
    return switch_setting("TPX_DEB__assert_on", world->qvworld()->assert_on, on);
}

TPX_OUTCOME TPX_DEB::verify_on(int on)
{
    return switch_setting("TPX_DEB__verify_on", world->qvworld()->verify_on, on);
}

TPX_OUTCOME TPX_DEB::set_new_algorithm(int on)
{
    return switch_setting("TPX_DEB__set_new_algorithm", world->qvworld()->new_algorithm, on);
}

TPX_OUTCOME TPX_DEB::set_approx_gensil(int on)
{
    return switch_setting("TPX_DEB__set_approx_gensil", world->qvworld()->approx_gensil, on);
}

TPX_OUTCOME TPX_DEB::set_hidden_line_salvaging(int on)
{
    return switch_setting("TPX_DEB__set_hidden_line_salvaging", world->qvworld()->hidden_line_salvaging, on);
}

TPX_OUTCOME TPX_DEB::set_track_interpolation(int value)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_track_interpolation", this);
    entry << value << jendl;
    QV_world* qv = world->qvworld();
    if (qv->track_interpolation != value) {
        qv->invalidate_hidden_line();
        qv->track_interpolation = value;
    }
    entry << value << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::set_frustum_silhouettes(int on)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_frustum_silhouettes", this);
    TPX_boolean(entry, on) << jendl;
    world->qvworld()->frustum_silhouettes = on != 0;
    TPX_boolean(entry, on) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::force_full_compute_hidden_line()
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__force_full_compute_hidden_line", this);
    entry << jendl;
    world->qvworld()->invalidate_hidden_line();
    entry << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::set_limited_range(double range, double* centre)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_limited_range", this);
    vector3(entry << range, centre) << jendl;
    double* limited = world->qvworld()->limited_range;
    limited[0] = range;
    for (int i = 0; i < 3; ++i)
        limited[i + 1] = range < 0.0 ? 0.0 : centre[i];
    vector3(entry << range, centre) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::set_debug_vector(double* vector, TPX_DEB_DEBUG_VECTOR_OPT option)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__set_debug_vector", this);
    vector3(entry, vector) << option << jendl;
    TPX_OUTCOME outcome = TPX_OUTCOME_OK;
    QV_world* qv = world->qvworld();
    switch (option) {
    case TPX_DEB_DEBUG_VECTOR_NONE:
    case TPX_DEB_DEBUG_VECTOR_1_OFF:
        qv->set_debug_vector_mode(option);
        break;
    case TPX_DEB_DEBUG_VECTOR_1_ON:
        qv->set_debug_vector_mode(option);
        qv->set_debug_vector(vector[0], vector[1], vector[2]);
        break;
    default:
        outcome = TPX_OUTCOME_ERROR;
        break;
    }
    vector3(entry, vector) << option << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::control_switch(const char* keyword)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__control_switch", this);
    quote(entry, keyword) << jendl;
    const TPX_OUTCOME outcome =
        keyword && world->qvworld()->control_switch(keyword) ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
    quote(entry, keyword) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::performance(void* timing_functions)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__performance", this);
    entry << static_cast<const void*>(timing_functions) << jendl;
    QV_world* qv = world->qvworld();
    if (timing_functions) {
        const auto& functions = *static_cast<const TPX_timing_functions*>(timing_functions);
        qv->saved_timer = qv->current_timer;
        qv->current_timer = &qv->timer;
        qv->timer.clock = functions.clock;
        qv->timer.report = functions.report;
        TPX_set_timing_level(functions.level);
    } else {
        qv->current_timer = qv->saved_timer;
    }
    entry << static_cast<const void*>(timing_functions) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME TPX_DEB::mark(TPX_NODE* node, int* out)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__mark", this);
    entry << static_cast<const void*>(node) << static_cast<const void*>(out) << jendl;
    *out = 0;
    entry << static_cast<const void*>(node) << address << *out << returning << TPX_OUTCOME_NOT_INSTALLED << jendl;
    return TPX_OUTCOME_NOT_INSTALLED;
}

TPX_OUTCOME TPX_DEB::enquire_frustum_functions()
{
    return TPX_OUTCOME_ERROR;
}

TPX_OUTCOME TPX_DEB::register_frustum_functions()
{
    return TPX_OUTCOME_ERROR;
}
