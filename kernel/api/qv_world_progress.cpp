// Progress of the world's long computations: each plans its phases as
// weights of the progress meter, then advances it once per unit of work; the
// host hears about the progress at the frequency it set and is asked at
// intervals whether to stop. Also the messages about problems in the
// host's data.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_journal.h"
#include "kernel/api/qv_world.h"
#include "kernel/topology/set.h"

#include <cmath>

void QV_world::plan_pair_progress(int kind, int count)
{
    int share = -1;
    if (kind == 8) {
        progress_meter.reset();
        share = 80;
    } else if (kind == 9) {
        share = 20;
    }
    progress_meter.set_weight(kind, 1, share, count);
}

void QV_world::plan_collision_progress(int slots, int kind, int count)
{
    int share = -1;
    if (kind == 3) {
        progress_meter.reset();
        if (slots > 1 && count != 0) {
            progress_phase_weight = count;
            progress_phase_step = progress_report_frequency / count;
        } else {
            slots = 1;
            progress_phase_step = 0;
        }
        share = 100;
    } else if (kind == 7) {
        share = progress_phase_weight == 0 ? 100 : 100 / progress_phase_weight;
    }
    if (possible_collision_phase)
        share /= 2;
    progress_meter.set_weight(kind, slots, share, count);
}

namespace {

// The faces, or the ordinary sets, among the world's view instance sets.
int count_view_faces(TPX_instance_set* const* instances, int count)
{
    int faces = 0;
    for (int i = 0; instances && i < count; ++i)
        if (instances[i] && instances[i]->set())
            faces += instances[i]->set()->faces().size();
    return faces;
}

int count_view_ordinary_sets(TPX_instance_set* const* instances, int count)
{
    int sets = 0;
    for (int i = 0; instances && i < count; ++i)
        sets += instances[i] && instances[i]->am_i_a(TPX_SET);
    return sets;
}

} // namespace

void QV_world::plan_silhouette_progress(int kind)
{
    progress_meter.reset();
    progress_meter.set_weight(kind, 1, 100, count_view_faces(view_instance_sets, view_instance_set_count));
}

void QV_world::plan_hidden_line_progress(int phase, int steps)
{
    switch (phase) {
    case 0:
        progress_meter.reset();
        progress_meter.set_weight(0, 2, 30, count_view_faces(view_instance_sets, view_instance_set_count));
        break;
    case 1:
    case 2: {
        // A run without a first phase gives the rest all of the progress.
        const int share = progress_meter.progress == 0.0 ? 100 : 70;
        const int n = count_view_ordinary_sets(view_instance_sets, view_instance_set_count);
        progress_meter.set_weight(phase, 2, share, phase == 1 ? steps : n * (n + 1) / 2);
        break;
    }
    default:
        progress_meter.set_weight(phase, 2, -1, -1);
    }
}

bool QV_world::advance_progress(int kind)
{
    double before = 0.0, after = 0.0;
    {
        TPX_lock_guard guard(&progress_meter.lock);
        before = progress_meter.progress;
        progress_meter.step(kind);
        after = progress_meter.progress;
    }
    const double step = after - before;
    // Abort checks every percent for fine-grained work, every ten percent
    // otherwise, and always for kind 4.
    bool check_abort = false;
    if (kind == 4)
        check_abort = true;
    else if (kind == 5 || kind == 6)
        check_abort = std::fmod(before, 1.0) + step >= 1.0;
    else
        check_abort = std::fmod(before, 10.0) + step >= 10.0;
    if (progress_report_frequency > 0) {
        const double interval = 100.0 / progress_report_frequency;
        if (std::fmod(before, interval) + step >= interval - step / 100.0)
            callback_manager->QV_FQV_progress_report(application_pointer, static_cast<int>(after));
    }
    return check_abort && is_user_aborted();
}

bool QV_world::is_user_aborted()
{
    if (user_aborted)
        return true;
    int stop = 0;
    if (callback_manager->QV_FQV_abort(application_pointer, &stop) == TPX_F_OUTCOME_OK && stop != 0)
        user_aborted = true;
    return user_aborted;
}

namespace {

// One warning line about the call being made, written between lines.
void journal_problem(TPX_journal_file* jfile, const char* text)
{
    QV_JOURNAL entry(jfile, nullptr, nullptr);
    entry.application_error_message(jfile, text, 1);
}

} // namespace

void QV_world::report_data_problem(const char* text)
{
    if (application_data_checking > 0)
        journal_problem(jfile(0, true), text);
}

void QV_world::application_data_message(const char* text, bool to_journal, bool to_debug)
{
    if (to_journal)
        journal_problem(jfile(0, true), text);
    if (to_debug)
        callback_manager->QV_FQV_debug_message(application_pointer, TPX_DEBUG_MESSAGE_UNREGISTERED_FRUSTUM_FUNCTION,
                                               "Application data checking", text);
}

void QV_world::report_application_data(bool to_debug)
{
    run_model_check(nullptr, 2, to_debug);
    application_data_reported = true;
}
