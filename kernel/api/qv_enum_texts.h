#pragma once
// Journal texts of enumerations and bit sets: one table of (value, text) pairs
// per enumeration, looked up by value.

#include "kernel/api/tpx_enums.h"

struct QV_enum_text {
    int value;        // the enumerator's value
    const char* text; // its journal text
};

struct QV_enum_table {
    const QV_enum_text* entries;
    int count;
};

// The text of value in table, or null when the value has none.
const char* QV_enum_text_of(const QV_enum_table& table, int value);

// Every public enumeration that the journal writes on its own.
#define QV_JOURNALLED_ENUMS(X)                                                                                         \
    X(TPX_BSPLINE_DISCONTINUITY_ENQUIRY)                                                                               \
    X(TPX_CLAP_OPTION)                                                                                                 \
    X(TPX_CLAP_OUTCOME)                                                                                                \
    X(TPX_COINCIDENT_OCCLUSION_MODE)                                                                                   \
    X(TPX_COLLISION_COMPUTATION_MODE)                                                                                  \
    X(TPX_COLLISION_OPTIONS)                                                                                           \
    X(TPX_COLLISION_PAIR_TYPE)                                                                                         \
    X(TPX_COP_OPTION)                                                                                                  \
    X(TPX_CURVE_SIMPLIFICATION)                                                                                        \
    X(TPX_DEBUG_MESSAGE_TYPE)                                                                                          \
    X(TPX_DEB_CONTAINMENT_STATUS)                                                                                      \
    X(TPX_DEB_CONTAINMENT_TYPE)                                                                                        \
    X(TPX_DEB_DEBUG_VECTOR_OPT)                                                                                        \
    X(TPX_DEB_EXTREMUM_TYPE)                                                                                           \
    X(TPX_DEMAND_UNLOAD_MODE)                                                                                          \
    X(TPX_EDGE_CLASS)                                                                                                  \
    X(TPX_EDGE_FACE_SENSE)                                                                                             \
    X(TPX_EDGE_REGION_TYPE)                                                                                            \
    X(TPX_EDGE_TYPE)                                                                                                   \
    X(TPX_FACE_FACET_CONTIGUITY)                                                                                       \
    X(TPX_FACE_TYPE)                                                                                                   \
    X(TPX_FACE_VISIBILITY_HINT)                                                                                        \
    X(TPX_FACE_VISIBILITY_STATUS)                                                                                      \
    X(TPX_F_CUXSU_TYPE)                                                                                                \
    X(TPX_F_FACE_SENSE)                                                                                                \
    X(TPX_F_ISOPAR_TYPE)                                                                                               \
    X(TPX_F_OUTCOME)                                                                                                   \
    X(TPX_F_SPINE_CURVE_TYPE)                                                                                          \
    X(TPX_GLOBAL_OUTLINE_MODE)                                                                                         \
    X(TPX_INTERPENETRATION_MODE)                                                                                       \
    X(TPX_JOURNAL_OPTIONS)                                                                                             \
    X(TPX_MULTIPOINT_CLAP_VERSION)                                                                                     \
    X(TPX_OCCLUSION_OPTIONS)                                                                                           \
    X(TPX_OUTCOME)                                                                                                     \
    X(TPX_OUTLINE_TYPE)                                                                                                \
    X(TPX_PAIR_STATUS)                                                                                                 \
    X(TPX_POSSIBLE_COLLISION)                                                                                          \
    X(TPX_REQUIRED_INTERPENETRATION)                                                                                   \
    X(TPX_SET_VISIBILITY_STATUS)                                                                                       \
    X(TPX_SILHOUETTE_EDGE_TYPE)                                                                                        \
    X(TPX_SMALL_EDGE_REMOVAL)                                                                                          \
    X(TPX_SURFACE_SIMPLIFICATION)                                                                                      \
    X(TPX_TASK_OUTCOME)                                                                                                \
    X(TPX_TOLERANCE_TYPE)                                                                                              \
    X(TPX_TOLERANT_EDGE_EVALUATION_TYPE)                                                                               \
    X(TPX_TOUCH_STATUS)                                                                                                \
    X(TPX_TRANSFORM_RELATIVE_TO)                                                                                       \
    X(TPX_VISIBILITY)

#define QV_DECLARE_ENUM_TEXTS(NAME) extern const QV_enum_table NAME##_texts;
QV_JOURNALLED_ENUMS(QV_DECLARE_ENUM_TEXTS)
#undef QV_DECLARE_ENUM_TEXTS

// Texts written only inside records: the loop status of an outline loop, the
// check mode of the debug close-approach data, and the flag bits of the close
// approach, debug transmit and drawing option records.
extern const QV_enum_table QV_loop_status_texts;
extern const QV_enum_table QV_check_mode_texts;
extern const QV_enum_table QV_close_approaches_flag_texts;
extern const QV_enum_table QV_debug_xmit_flag_texts;
extern const QV_enum_table QV_draw_output_flag_texts;

// Text lookups for the hidden-line option comments; null for a value without
// text.
const char* QV_coincident_occlusion_mode_text(TPX_COINCIDENT_OCCLUSION_MODE mode);
const char* QV_curve_simplification_text(TPX_CURVE_SIMPLIFICATION mode);
const char* QV_global_outline_mode_text(TPX_GLOBAL_OUTLINE_MODE mode);
const char* QV_surface_simplification_text(TPX_SURFACE_SIMPLIFICATION mode);
const char* QV_enum_to_string(TPX_DEBUG_MESSAGE_TYPE type);
