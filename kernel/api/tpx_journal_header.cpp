// The header that opens every journal the kernel starts: title lines, then a
// dummy section of calls that recreate the world's objects and every setting
// that differs from a new world's, so that replaying a journal started on a
// world in use first rebuilds that world.

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_facades.h"
#include "kernel/api/tpx_jou_data.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/system_info.h"

namespace {

// Values of a dummy entry, written once per line.
template <class Values> void repeated(TPX_journal_file* jfile, const char* tag, const void* object, Values values)
{
    QV_JOURNAL entry(jfile, tag, object);
    values(entry);
    entry << jendl;
    values(entry);
    entry << jendl;
}

template <class Values> void result_ok(TPX_journal_file* jfile, const char* tag, const void* object, Values values)
{
    QV_JOURNAL entry(jfile, tag, object);
    values(entry);
    entry << jendl;
    values(entry);
    entry << returning << TPX_OUTCOME_OK << jendl;
}

template <class Registry, class Register>
void registration(TPX_journal_file* jfile, const char* tag, const void* object, const Registry* registry,
                  Register table)
{
    if (registry)
        registry->enquire_registered(&table);
    result_ok(jfile, tag, object, [&](QV_JOURNAL& e) { contents(e, &table); });
}

template <class T> void setting(TPX_journal_file* jfile, const char* tag, const void* object, T value)
{
    result_ok(jfile, tag, object, [&](QV_JOURNAL& e) { e << value; });
}

void true_setting(TPX_journal_file* jfile, const char* tag, const void* object)
{
    result_ok(jfile, tag, object, [](QV_JOURNAL& e) { TPX_boolean(e, 1); });
}

} // namespace

void TPX_JOU_DATA_impl::journal_header()
{
    if (!file.handle)
        return;
    raw_write("# TPX: Journal file. Written by the tpxcore kernel library.\n");
    raw_write("# TPX: Version 63.6.1\n");
    raw_write("# TPX: Build date/time " __DATE__ " " __TIME__ "\n");
    {
        TPX_system_info machine;
        raw_write(machine.report());
    }
    raw_write("# TPX: start of dummy journal output\n");
    if (world && world->qvworld() && world->qvworld()->tag_counter > 0)
        raw_write("# TPX: Warning - geometry already added to TPX!\n");
    journal_dummy_section();
    raw_write("# TPX: end of dummy journal output\n\n");
    if (info) {
        {
            QV_JOURNAL entry(jfile(TPX_JOURNAL_KIND_CALLS, false), "TPX_info", this, true);
            entry << jendl;
        }
        raw_write("\n");
    }
    flush();
}

void TPX_JOU_DATA_impl::journal_dummy_section()
{
    if (!world || !world->qvworld())
        return;
    const QV_world& qv = *world->qvworld();
    TPX_journal_file* j = jfile(TPX_JOURNAL_KIND_CALLS, false);
    const void* base = world->tpx_owner();
    const auto with_base = [base](QV_JOURNAL& e) { e << base; };

    repeated(j, "TPX_BASE__constructor", base,
             [&](QV_JOURNAL& e) { e << static_cast<const void*>(qv.application_pointer); });
    // Nothing in the system makes a TPX_QV facade, so its rows never appear.
    if (const void* ic = world->ic()) {
        repeated(j, "TPX_IC__constructor", ic, with_base);
        registration(j, "TPX_IC__register_frustum_functions", ic, qv.icf_registry, TPX_ICF_register{});
    }
    if (world->md()) {
        repeated(j, "TPX_MD__constructor", world->md(), with_base);
        registration(j, "TPX_MD__register_frustum_functions", base, qv.mdf_registry, TPX_MDF_register{});
    }
    if (world->misc()) {
        repeated(j, "TPX_MISC__constructor", world->misc(), with_base);
        registration(j, "TPX_MISC__register_frustum_functions", base, qv.miscf_registry, TPX_MISCF_register{});
    }
    if (world->gu()) {
        repeated(j, "TPX_GU__constructor", world->gu(), with_base);
        registration(j, "TPX_GU__register_frustum_functions", base, qv.guf_registry, TPX_GUF_register{});
    }
    if (world->deb())
        repeated(j, "TPX_DEB__constructor", world->deb(), with_base);

    result_ok(j, "TPX_MD__set_resolution", base,
              [&](QV_JOURNAL& e) { e << qv.res->resabs() << qv.res->resabs() / qv.res->resnor(); });
    if (world->md()) {
        if (qv.demand_unload_mode == TPX_DEMAND_UNLOAD_MANUAL)
            setting(j, "TPX_MD__set_demand_unload_mode", base, TPX_DEMAND_UNLOAD_MANUAL);
        if (qv.curve_simplification == TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED ||
            qv.curve_simplification == TPX_CURVE_SIMPLIFICATION_ALL)
            setting(j, "TPX_MD__set_curve_simplification", base,
                    qv.curve_simplification == TPX_CURVE_SIMPLIFICATION_ALL ? TPX_CURVE_SIMPLIFICATION_ALL
                                                                            : TPX_CURVE_SIMPLIFICATION_LINEARLY_SCALED);
        if (qv.surface_simplification == TPX_SURFACE_SIMPLIFICATION_ON)
            setting(j, "TPX_MD__set_surface_simplification", base, TPX_SURFACE_SIMPLIFICATION_ON);
        if (qv.sheet_edge_stitching)
            result_ok(j, "TPX_MD__set_sheet_edge_stitching", base,
                      [&](QV_JOURNAL& e) { TPX_boolean(e, 1) << qv.stitching_tolerance; });
        if (qv.facet_tolerance > 0)
            setting(j, "TPX_MD__set_facet_tolerance", base, qv.facet_tolerance);
        if (qv.bspline_discontinuity_enquiry & 1)
            result_ok(j, "TPX_MD__bspline_discontinuity_enquiry", base,
                      [](QV_JOURNAL& e) { md_bspline_discontinuity_enquiry(e, 1u); });
    }

    if (world->ic()) {
        if (qv.maximum_collisions_limit > 0)
            setting(j, "TPX_IC__set_maximum_collisions_limit", base, qv.maximum_collisions_limit);
        if (qv.use_only_facets)
            true_setting(j, "TPX_IC__set_use_only_facets", base);
        // The switches in their order, as option bits.
        static const unsigned int option_bits[5] = {TPX_COLL_OPT_CONTACT_IS_COLLISION, TPX_COLL_OPT_FIND_CONTACTS,
                                                    TPX_COLL_OPT_IDENTITY_AS_MOVEMENT, TPX_COLL_OPT_CONSIDER_WIRE_WIRE,
                                                    TPX_COLL_OPT_CONTACT_IS_COLLISION_COP};
        unsigned int options = 0;
        for (int i = 0; i < 5; ++i)
            if (qv.collision_options[i])
                options |= option_bits[i];
        if (options != 0)
            result_ok(j, "TPX_IC__set_options", base, [options](QV_JOURNAL& e) { ic_options(e, options); });
        if (qv.cop_touching_tolerance > -1.0)
            setting(j, "TPX_IC__set_cop_touching_tolerance", base, qv.cop_touching_tolerance);
        if (qv.clap_facet_dimensionality)
            setting(j, "TPX_IC__set_clap_option", base, TPX_CLAP_OPTION_FACET_DIMENSIONALITY_ON);
        if (qv.clap_containment)
            setting(j, "TPX_IC__set_clap_option", base, TPX_CLAP_OPTION_CONTAINMENT_ON);
        if (qv.clap_contact)
            setting(j, "TPX_IC__set_clap_option", base, TPX_CLAP_OPTION_CONTACT_ON);
        if (qv.facet_clap_min_overlap > 0)
            setting(j, "TPX_IC__set_facet_clap_min_overlap", base, qv.facet_clap_min_overlap);
        if (!qv.cop_exact_ratio)
            setting(j, "TPX_IC__set_cop_option", base, TPX_COP_OPTION_COMPUTE_EXACT_RATIO_OFF);
        if (!qv.cop_finite_vector)
            setting(j, "TPX_IC__set_cop_option", base, TPX_COP_OPTION_PATH_MODE_SEMI_INFINITE);
        if (qv.tolerant_algorithm)
            true_setting(j, "TPX_IC__set_tolerant_algorithm", base);
    }

    const void* misc = world->misc();
    if (qv.progress_report_frequency > 0)
        setting(j, "TPX_MISC__set_progress_report_frequency", misc, qv.progress_report_frequency);
    if (qv.application_data_checking != 1)
        setting(j, "TPX_MISC__set_application_data_checking", misc, qv.application_data_checking);
}
