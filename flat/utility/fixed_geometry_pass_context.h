#pragma once
// fixed_geometry_pass_context: what the fixed-geometry passes over one 2D
// dimension system share while they sort its geometry nodes, compare fixed
// geometry and add the dimension nodes the comparisons imply. It is built as
// a local of the code running the passes, owns nothing and needs no
// clean-up; the passes read and write its fields directly.

class KSV2_d_node_list;
class KSV2_idimension_system;
class context;
class flag_pool_holder;
class working_record;

// The fields share their types' names; these aliases keep the two apart.
using fixed_geometry_settings = context;
using fixed_geometry_working_record = working_record;
using fixed_geometry_flag_pool = flag_pool_holder;

struct fixed_geometry_pass_context {
    // Reads the settings context through the system's manager, then the
    // system's working record and its flag-pool holder. The system must
    // already hold its manager and working record.
    fixed_geometry_pass_context(KSV2_idimension_system* system, unsigned char restricted);

    fixed_geometry_settings* context;
    fixed_geometry_working_record* working_record;
    fixed_geometry_flag_pool* flag_pool_holder;
    KSV2_idimension_system* system;
    // 1 for the manager's run over its main system: the passes leave out
    // their steps on set members and their type-class merges.
    unsigned char restricted;
    // The option of the sorting pass that takes one, while it runs.
    unsigned char sorting_option = 0;
    // Receives the dimension nodes that the passes create.
    KSV2_d_node_list* dimension_list = nullptr;
};
