#pragma once
// Where a freeform cache stands a tiny well-conditioned shape in for its
// geometry: during jiggled-dimension evaluation, near the help parameters of
// the partition's jiggled parametric.

class KSV3_application_geometry;
class KSV3_g3_globals;
class KSV3_jiggled_parametric;

// Whether jiggled-dimension evaluation is in force: status 4 transforms and
// the partition's jiggled-evaluation flag.
bool KSV3_jiggled_evaluation_in_force(const KSV3_g3_globals* globals);
// The partition's active jiggled parametric when its geometry is on host,
// else the other one; null when there is none.
const KSV3_jiggled_parametric* KSV3_jiggled_parametric_for(const KSV3_g3_globals* globals,
                                                           const KSV3_application_geometry* host);
