// The debug facade's measurements and checks of the model, and the view box
// of a primitive.

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_deb.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/box2.h"
#include "kernel/topology/primitive.h"
#include "kernel/tpxcore.h"

namespace {

const void* ptr(const void* p)
{
    return p;
}

// An out-value by address once written, else the pointer.
template <class Value> QV_JOURNAL& out(QV_JOURNAL& entry, const Value* value)
{
    return value ? entry << address << *value : entry << ptr(value);
}

void copy(double* to, const QV_vec3& from)
{
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}

} // namespace

TPX_OUTCOME TPX_DEB::check_model(int* problems, int kind)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__check_model", this);
    entry << ptr(problems) << kind << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->check_model(problems, kind);
    out(entry, problems) << kind << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::measure_tolerance(TPX_NODE* node, double* tolerance)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__measure_tolerance", this);
    entry << ptr(node) << ptr(tolerance) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->measure_tolerance(node, tolerance);
    out(entry << ptr(node), tolerance) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::find_gaps(double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__find_gaps", this);
    contents(entry << ptr(value) << flags, request) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->find_gaps(value, flags, request);
    contents(out(entry, value) << flags, request) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::find_size(double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__find_size", this);
    contents(entry << ptr(value) << flags, request) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->find_size(value, flags, request);
    contents(out(entry, value) << flags, request) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::find_misalignment(double* value, int flag)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__find_misalignment", this);
    entry << ptr(value) << flag << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->find_misalignment(value, flag != 0);
    out(entry, value) << flag << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::suggest_resolution(double* linear, double* size, int size_flags, int gap_flags)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__suggest_resolution", this);
    entry << ptr(linear) << ptr(size) << size_flags << gap_flags << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->suggest_resolution(linear, size, size_flags, gap_flags);
    out(out(entry, linear), size) << size_flags << gap_flags << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::get_view_box(TPX_NODE* node, double origin[3], double u_axis[3], double v_axis[3],
                                  double* u_min, double* v_min, double* u_max, double* v_max)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_view_box", this);
    entry << ptr(node) << ptr(origin) << ptr(u_axis) << ptr(v_axis) << ptr(u_min) << ptr(v_min) << ptr(u_max)
          << ptr(v_max) << jendl;
    const TPX_primitive* primitive = TPX_cast_TPX_primitive(node);
    if (!primitive || !primitive->view_box_valid()) {
        entry << ptr(node) << returning << TPX_OUTCOME_ERROR << jendl;
        return TPX_OUTCOME_ERROR;
    }
    const QV_view& view = world->qvworld()->view;
    copy(origin, view.origin);
    copy(u_axis, view.axis_u);
    copy(v_axis, view.axis_v);
    const QV_box2& box = primitive->view_box();
    *u_min = box.u_min();
    *v_min = box.v_min();
    *u_max = box.u_max();
    *v_max = box.v_max();
    vector3(vector3(vector3(entry << ptr(node), origin), u_axis), v_axis)
        << *u_min << *v_min << *u_max << *v_max << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

extern "C" TPX_OUTCOME TPX_DEB_check_model(TPX_BASE* base, int* problems, int kind)
{
    return base->deb()->check_model(problems, kind);
}

extern "C" TPX_OUTCOME TPX_DEB_measure_tolerance(TPX_BASE* base, TPX_NODE* node, double* tolerance)
{
    return base->deb()->measure_tolerance(node, tolerance);
}

extern "C" TPX_OUTCOME TPX_DEB_find_gaps(TPX_BASE* base, double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request)
{
    return base->deb()->find_gaps(value, flags, request);
}

extern "C" TPX_OUTCOME TPX_DEB_find_size(TPX_BASE* base, double* value, int flags, TPX_DEB_STATISTICS_REQUEST* request)
{
    return base->deb()->find_size(value, flags, request);
}

extern "C" TPX_OUTCOME TPX_DEB_find_misalignment(TPX_BASE* base, double* value, int flag)
{
    return base->deb()->find_misalignment(value, flag);
}

extern "C" TPX_OUTCOME TPX_DEB_suggest_resolution(TPX_BASE* base, double* linear, double* size, int size_flags,
                                                  int gap_flags)
{
    return base->deb()->suggest_resolution(linear, size, size_flags, gap_flags);
}

extern "C" TPX_OUTCOME TPX_DEB_get_view_box(TPX_BASE* base, TPX_NODE* node, double origin[3], double u_axis[3],
                                            double v_axis[3], double* u_min, double* v_min, double* u_max,
                                            double* v_max)
{
    return base->deb()->get_view_box(node, origin, u_axis, v_axis, u_min, v_min, u_max, v_max);
}
