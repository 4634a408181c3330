#pragma once
// The checks made before a dimension or constraint is created, and when the
// host asks whether one could be: does the kind suit the geometries it
// joins? Each end's component is resolved (by the default rule, else by
// asking the host), the type rules are applied to the types seen through
// the components, and the host is asked whether it can supply the
// dimension points some geometries need. The caller describes each end by
// its node, the host's geometry pointer, the geometry's own frustum and the
// facts of the node that the rules read.

#include "solid/api/dimension_type_rules.h"

#include <cstdint>

class KSV3_base_frustum;
class KSV3_g_node;

// One geometry of a proposed dimension.
struct KSV3_check_end {
    const KSV3_g_node* node = nullptr;    // null refuses the dimension
    void* application_geometry = nullptr; // the host's pointer of the geometry
    KSV3_base_frustum* frustum = nullptr; // the geometry's own frustum; null for the solver's own geometry
    KSV3_dimension_end facts;             // the effective type is set by the checks
};

// What every check is given besides the geometries.
struct KSV3_check_call {
    void* dimension;                         // the host's dimension; null refuses
    KSV3_base_frustum* frustum;              // the frustum the check was given
    const KSV3_base_frustum* system_frustum; // the dimension system's own frustum
    bool solving_for_vkt;                    // skips the information check
};

// The component of one end for a dimension of the kind: the default when it
// stands or the type has no components, else the host's answer, which must
// be offered by the type and accepted by the kind. Sets the end's effective
// type from the component.
bool KSV3_resolve_component(const KSV3_check_call& call, std::int32_t kind, KSV3_check_end& end,
                            KSV3_dimension_to& component);

// Whether the host can give the dimension point that an end of the
// effective type needs against the other effective type.
bool KSV3_information_check(const KSV3_check_call& call, const KSV3_check_end& end, KSV3_geometry_type effective_type,
                            KSV3_geometry_type other_effective_type, std::int32_t kind);

// A two-geometry dimension of the kind. The components are -1 until
// resolved; the equal-radius kinds are written for equal radius (12) only.
bool KSV3_pair_check(const KSV3_check_call& call, KSV3_check_end& a, KSV3_check_end& b, std::int32_t kind,
                     KSV3_dimension_to& component_a, KSV3_dimension_to& component_b, std::int32_t& radius_kind_a,
                     std::int32_t& radius_kind_b);

// A dimension of the kind between two geometries about a reference node.
bool KSV3_three_check(const KSV3_check_call& call, KSV3_check_end& a, KSV3_check_end& b, KSV3_check_end& reference,
                      std::int32_t kind);

// A relative transform of the kind on a node.
bool KSV3_relative_transform_check(const KSV3_dimension_end& node, std::int32_t kind);

// The kind of a two-geometry dimension: equal value of two pattern
// references (126) when both ends are pattern reference nodes of patterns,
// otherwise the host's dimension type.
std::int32_t KSV3_pattern_reference_kind(KSV3_base_frustum* frustum, void* dimension, const KSV3_dimension_end& a,
                                         const KSV3_dimension_end& b);
