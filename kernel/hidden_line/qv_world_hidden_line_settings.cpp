// Settings of the world that shape hidden-line results: occlusion switches,
// silhouette tolerances, the tolerant algorithm and the crossing wires.
// Settings never compute; a real change makes the stored results out of date.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/resolution.h"
#include "kernel/hidden_line/crossing_wires.h"
#include "kernel/topology/edge.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest silhouette tolerances other than 0.
constexpr double least_silhouette_distance = 1e-4;
constexpr double least_silhouette_angle = 0.002;

// 0 stays 0; anything else (a NaN too) is raised to the least value.
double silhouette_tolerance_value(double value, double least)
{
    if (value == 0.0)
        return 0.0;
    return std::isnan(value) ? least : std::max(value, least);
}

} // namespace

void QV_world::set_hidden_line_switch(bool& field, bool on)
{
    if (field == on)
        return;
    field = on;
    invalidate_hidden_line();
}

void QV_world::set_occlusion(bool on)
{
    set_hidden_line_switch(occlusion, on);
}

void QV_world::set_occlusion_options(bool on)
{
    set_hidden_line_switch(occlusion_options, on);
}

void QV_world::set_own_occlusion(bool on)
{
    set_hidden_line_switch(self_occlusion, on);
}

void QV_world::set_coincident_occlusion_mode(TPX_COINCIDENT_OCCLUSION_MODE mode)
{
    if (coincident_occlusion_mode == mode)
        return;
    coincident_occlusion_mode = mode;
    invalidate_hidden_line();
}

TPX_OUTCOME QV_world::set_silhouette_tolerance(double distance, double angle)
{
    if (std::fabs(distance - silhouette_tolerance[0]) < res->resabs() &&
        std::fabs(angle - silhouette_tolerance[1]) < res->resnor())
        return TPX_OUTCOME_OK;
    invalidate_hidden_line();
    if (distance == 0.0 && angle == 0.0) {
        silhouette_tolerance[0] = 0.0;
        silhouette_tolerance[1] = 0.4;
        return TPX_OUTCOME_OK;
    }
    silhouette_tolerance[0] = silhouette_tolerance_value(distance, least_silhouette_distance);
    silhouette_tolerance[1] = silhouette_tolerance_value(angle, least_silhouette_angle);
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::get_silhouette_tolerance(double* distance, double* angle) const
{
    if (distance)
        *distance = silhouette_tolerance[0];
    if (angle)
        *angle = silhouette_tolerance[1];
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::set_tolerant_algorithm(bool on)
{
    if (on == tolerant_algorithm)
        return TPX_OUTCOME_OK;
    // The switch holds for the whole model: it changes only while the world is empty.
    if (edges.size() > 0 || faces.size() > 0 || sets.size() > 0 || reference_sets.size() > 0 ||
        instance_sets.size() > 0 || groups.size() > 0)
        return TPX_OUTCOME_ERROR;
    invalidate_hidden_line();
    tolerant_algorithm = on;
    const int mirror = on ? 1 : 0;
    if (mirror != tolerant_edge_evaluation)
        clap_valid = false;
    tolerant_edge_evaluation = mirror;
    return TPX_OUTCOME_OK;
}

TPX_OUTCOME QV_world::set_crossing_wires(int count, TPX_edge** wires, TPX_instance_set** instances)
{
    invalidate_hidden_line();
    clear_crossing_wires();
    if (count == 0)
        return TPX_OUTCOME_OK;
    if (count < 0) {
        crossing_wire_count = count;
        return TPX_OUTCOME_OK;
    }
    if (!wires || !crossing_wires)
        return TPX_OUTCOME_ERROR;
    bool all_wires = true;
    for (int i = 0; i < count; ++i) {
        TPX_edge* wire = wires[i];
        if (!wire || !wire->is_wire_edge()) {
            all_wires = false;
            continue;
        }
        TPX_instance_set* instance = instances && instances[i] ? instances[i] : wire->owning_set();
        TPX_crossing_wire* entry = nullptr;
        if (crossing_wires->look(wire->get_tag(), &entry)) {
            entry->instance_sets.push(instance);
            continue;
        }
        entry = TPX_new<TPX_crossing_wire>();
        if (!entry || !crossing_wires->insert(wire->get_tag(), entry)) {
            TPX_delete(entry);
            all_wires = false;
            continue;
        }
        entry->wire = wire;
        entry->instance_sets.push(instance);
    }
    if (!all_wires) {
        clear_crossing_wires();
        return TPX_OUTCOME_ERROR;
    }
    crossing_wire_count = count;
    return TPX_OUTCOME_OK;
}

void QV_world::clear_crossing_wires()
{
    crossing_wire_count = 0;
    if (!crossing_wires)
        return;
    for (TPX_crossing_wire_table_iter it(*crossing_wires); it; ++it)
        TPX_delete(it.get_data());
    crossing_wires->clear();
}
