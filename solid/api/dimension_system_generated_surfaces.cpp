// KSV3_dimension_system: sweep and spin surfaces generated from a spline
// curve. Status masks go into the journal by the names of their bits.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/generated_surface_data.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journal_records.h"
#include "solid/journal/journalling.h"

namespace {

KSV3_graph_api& graph_api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

const void* address(const void* p)
{
    return p;
}

KSV3_journalling& status_mask(KSV3_journalling& j, unsigned status)
{
    const std::uint32_t value = status;
    return write_generated_surface_status(j, &value);
}

} // namespace

g_node* KSV3_dimension_system::add_generated_surface_g(void* application, KSV3_generated_surface_data* data,
                                                       unsigned* status)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_generated_surface_g", "KSV3_add_generated_surface_g");
    KSV3_journalling& j = call.record();
    write_generated_surface_data(j << address(application), data, true, false, nullptr) << address(status) << jendl;
    std::uint32_t result_status = 0;
    g_node* result = KSV3_handle_of(graph_api(*this).add_generated_surface_g(application, data, &result_status));
    if (status != nullptr)
        *status = result_status;
    status_mask(write_generated_surface_data(j << address(application), data, true, true, nullptr), result_status)
        << returning << address(result) << jendl;
    return result;
}

unsigned KSV3_dimension_system::enquire_generated_surface(g_node* node, KSV3_generated_surface_data* data)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::enquire_generated_surface", "KSV3_enquire_generated_surface");
    KSV3_journalling& j = call.record();
    write_generated_surface_data(j << address(node), data, false, false, nullptr) << jendl;
    const unsigned result = graph_api(*this).enquire_generated_surface(KSV3_basic_of(node), data);
    status_mask(write_generated_surface_data(j << address(node), data, true, true, nullptr) << returning, result)
        << jendl;
    return result;
}

unsigned KSV3_dimension_system::update_generated_surface(g_node* node, KSV3_generated_surface_data* data)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::update_generated_surface", "KSV3_update_generated_surface");
    KSV3_journalling& j = call.record();
    write_generated_surface_data(j << address(node), data, true, false, nullptr) << jendl;
    const unsigned result = graph_api(*this).update_generated_surface(KSV3_basic_of(node), data);
    status_mask(write_generated_surface_data(j << address(node), data, true, true, nullptr) << returning, result)
        << jendl;
    return result;
}

unsigned KSV3_dimension_system::generated_surface_evaluator(g_node* node, double u, double v, int n,
                                                            KSV3_discontinuity_side side, double* out)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::generated_surface_evaluator",
                       "KSV3_generated_surface_evaluator");
    KSV3_journalling& j = call.record();
    j << address(node) << u << v << n << side << address(out) << jendl;
    const unsigned result = graph_api(*this).generated_surface_evaluator(KSV3_basic_of(node), u, v, n, side, out);
    j << address(node) << u << v << n << side;
    const int written = n < 0 ? 0 : (n >= 2 ? 6 : (n + 1) * (n + 2) / 2);
    if (out != nullptr && result == 0)
        j << KSV3_jarray_double{out, 3 * written};
    else
        j << address(out);
    status_mask(j << returning, result) << jendl;
    return result;
}

unsigned KSV3_dimension_system::generated_surface_discontinuities(g_node* node, int level, int* count,
                                                                  double* parameters)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::generated_surface_discontinuities",
                       "KSV3_generated_surface_discontinuities");
    KSV3_journalling& j = call.record();
    j << address(node) << level << address(count) << address(parameters) << jendl;
    const unsigned result =
        graph_api(*this).generated_surface_discontinuities(KSV3_basic_of(node), level, count, parameters);
    status_mask(contents(j << address(node) << level, count) << address(parameters) << returning, result) << jendl;
    return result;
}

unsigned KSV3_dimension_system::generated_surface_parameter_limits(g_node* node, double* low, double* high)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::generated_surface_parameter_limits",
                       "KSV3_generated_surface_parameter_limits");
    KSV3_journalling& j = call.record();
    j << address(node) << address(low) << address(high) << jendl;
    const unsigned result = graph_api(*this).generated_surface_parameter_limits(KSV3_basic_of(node), low, high);
    status_mask(contents(contents(j << address(node), low), high) << returning, result) << jendl;
    return result;
}
