#include "solid/geometry/spline_curve_length.h"

#include "solid/foundation/task.h"
#include "solid/foundation/task_manager_wrapper.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/bs3_curve.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/gl_integral.h"
#include "solid/geometry/spline_curve.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double rounding = 2.220446049250313e-15;
// Spans before tasks pay, spans per task, and the most tasks.
constexpr int least_spans_for_tasks = 5;
constexpr int spans_per_task = 4;
constexpr int most_tasks = 8;

struct span {
    double lower, upper, length;
};

// The spline's speed over one span, from above at every parameter.
class spline_speed_integral : public KSV3_gl_integral {
public:
    spline_speed_integral(const KSV3_spline_curve& spline, int points, double accuracy)
        : KSV3_gl_integral(points, accuracy), m_spline(spline)
    {
    }

protected:
    double integrand(double t) const override
    {
        KSV3_vec_3d first(0);
        m_spline.evaluate(t, nullptr, &first, nullptr, nullptr, KSV3_DS_UPPER);
        return length(first);
    }

private:
    const KSV3_spline_curve& m_spline;
};

// What every task reads: the spline, the rule and the tolerances.
struct length_job {
    const KSV3_spline_curve& spline;
    int points;
    double accuracy;
    double least_tolerance;
};

// One task's share of the spans: from S i / T up to S (i + 1) / T.
class curve_length_task : public KSV3_task {
public:
    curve_length_task(const length_job& job, int index, int tasks, KSV3_curve_length_info* info,
                      std::vector<span>* spans)
        : m_job(job), m_index(index), m_tasks(tasks), m_info(info), m_spans(spans)
    {
    }

    void run() override
    {
        set_run_state(KSV3_TASK_RUNNING);
        const int count = static_cast<int>(m_spans->size());
        for (int s = count * m_index / m_tasks; s < count * (m_index + 1) / m_tasks; ++s) {
            span& piece = (*m_spans)[s];
            const spline_speed_integral integral(m_job.spline, m_job.points, m_job.accuracy);
            if (!KSV3_integrate_then_refine(integral, piece.lower, piece.upper, m_info, m_job.least_tolerance,
                                            &piece.length))
                return; // never finished: the batch reports the failure
        }
        set_run_state(KSV3_TASK_FINISHED);
    }

private:
    const length_job& m_job;
    int m_index;
    int m_tasks;
    KSV3_curve_length_info* m_info; // the task's own, not owned
    std::vector<span>* m_spans;     // shared; each task writes only its own
};

// The spans' lengths through a batch of tasks, each with its own info,
// merged into info in task order.
bool lengths_by_tasks(const length_job& job, KSV3_geometry* owner, std::vector<span>* spans,
                      KSV3_curve_length_info* info)
{
    const int count = static_cast<int>(spans->size());
    const int tasks = std::min(most_tasks, (count + spans_per_task - 1) / spans_per_task);
    std::vector<KSV3_curve_length_info> infos(tasks);
    KSV3_task_manager_wrapper batch(owner->globals(), owner->frustum());
    for (int i = 0; i < tasks; ++i)
        batch.add_task(new curve_length_task(job, i, tasks, &infos[i], spans));
    if (owner->frustum() != nullptr)
        batch.use_frustum();
    const bool executed = batch.execute();
    if (info != nullptr)
        for (const KSV3_curve_length_info& own : infos)
            for (const auto& [lo, hi] : own.segments())
                info->add_segment(lo, hi);
    return executed && batch.all_tasks_ran_ok();
}

} // namespace

bool KSV3_integrate_then_refine(const KSV3_gl_integral& integral, double t0, double t1, KSV3_curve_length_info* info,
                                double tolerance, double* length)
{
    double estimate = 0.0;
    if (!integral.calculate(t0, t1, &estimate))
        return false;
    bool ok = true;
    *length = KSV3_gl_integral_refine(integral, estimate, t0, t1, std::max(tolerance, estimate * rounding), info, ok);
    return ok;
}

bool KSV3_spline_curve_length(const KSV3_spline_curve& spline, KSV3_geometry* owner, double accuracy, double t0,
                              double t1, double* length, KSV3_curve_length_info* info)
{
    const KSV3_bs3_curve* curve = spline.curve();
    *length = 0.0;
    if (curve == nullptr)
        return true;
    const KSV3_bs3_basis_funcs& basis = curve->bf();
    const int points = std::min(40, (2 * basis.degree() + 1) * (spline.rational() ? 5 : 1));
    std::vector<span> spans;
    for (int i = 1; i < basis.nknots(); ++i) {
        const double lo = basis.knot(i - 1) < t0 - accuracy ? t0 : basis.knot(i - 1);
        const double hi = basis.knot(i) > t1 + accuracy ? t1 : basis.knot(i);
        if (lo < hi - accuracy)
            spans.push_back({lo, hi, 0.0});
    }
    if (spans.empty())
        return true;
    KSV3_g3_globals* globals = owner->globals();
    const length_job job{spline, points, accuracy, globals->g3_partition_globals()->linear_accuracy()};
    if (globals->user_settings()->multithread_curvelength() &&
        static_cast<int>(spans.size()) >= least_spans_for_tasks) {
        if (!lengths_by_tasks(job, owner, &spans, info))
            return false;
    } else {
        const spline_speed_integral integral(spline, points, accuracy);
        for (span& piece : spans) {
            double estimate = 0.0;
            if (!integral.calculate(piece.lower, piece.upper, &estimate))
                continue; // the span keeps length 0
            bool ok = true;
            piece.length = KSV3_gl_integral_refine(integral, estimate, piece.lower, piece.upper,
                                                   std::max(job.least_tolerance, estimate * rounding), info, ok);
            if (!ok)
                return false;
        }
    }
    for (const span& piece : spans)
        *length += piece.length;
    return true;
}
