#pragma once
// The journal forms of values: numbers, texts, pointers, arrays, vectors,
// booleans, bit sets, enumerations, records and call-back tables. Every writer
// answers the entry so that values chain left to right, and writes nothing
// when the entry has no journal file.

#include "kernel/api/qv_enum_texts.h"
#include "kernel/api/qv_journal.h"
#include "kernel/api/tpx_registers.h"

struct TPX_AG;

// Scalars, unquoted texts and pointers ("NULL" for null, else "%" and digits).
QV_JOURNAL& operator<<(QV_JOURNAL& entry, char c);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, int value);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, unsigned int value);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, double value);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const char* text);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const void* pointer);

// Quoted text and character, with C escapes.
QV_JOURNAL& quote(QV_JOURNAL& entry, const char* text);
QV_JOURNAL& quote(QV_JOURNAL& entry, char c);

// Three doubles and a 4 x 4 matrix read row by row.
QV_JOURNAL& vector3(QV_JOURNAL& entry, const double* vector);
QV_JOURNAL& transform44(QV_JOURNAL& entry, const double* matrix);
// Arrays of count numbers in brackets.
QV_JOURNAL& array(QV_JOURNAL& entry, const double* values, int count);
QV_JOURNAL& array(QV_JOURNAL& entry, const int* values, int count);
// Host pointers in brackets, "NULL" for a null array.
QV_JOURNAL& array(QV_JOURNAL& entry, TPX_AG* const* values, int count);

// "FALSE" for 0, "TRUE" for 1, the number otherwise; by address "&" glued.
QV_JOURNAL& TPX_boolean(QV_JOURNAL& entry, int value);
QV_JOURNAL& boolean_contents(QV_JOURNAL& entry, const int* value);

// Values without a text.
QV_JOURNAL& enum_error(QV_JOURNAL& entry, int value);
QV_JOURNAL& pointer_error(QV_JOURNAL& entry, const void* pointer);

// Bit sets: "[" the texts of the set bits joined by "|" "]".
QV_JOURNAL& journal_options(QV_JOURNAL& entry, unsigned int options);
QV_JOURNAL& ic_options(QV_JOURNAL& entry, unsigned int options);
QV_JOURNAL& occl_options(QV_JOURNAL& entry, unsigned int options);
QV_JOURNAL& md_bspline_discontinuity_enquiry(QV_JOURNAL& entry, unsigned int options);

// One enumeration value: its text, or "ERROR->" and the number.
#define QV_DECLARE_ENUM_WRITER(NAME) QV_JOURNAL& operator<<(QV_JOURNAL& entry, NAME value);
QV_JOURNALLED_ENUMS(QV_DECLARE_ENUM_WRITER)
#undef QV_DECLARE_ENUM_WRITER

// Records: "{" their values "}".
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_BSPLINE_CURVE_INFO& info);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_BSPLINE_SURFACE_INFO& info);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_POLYLINE_INFO& info);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEB_MESH_CHECKING_INFO& info);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEB_STATISTICS_REQUEST& request);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_HELICAL_SWEEP_DATA& data);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_CLOSE_APPROACHES_OPTIONS& options);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEBUG_XMIT_OPTIONS& options);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DRAW_OUTPUT_OPTIONS& options);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_DEB_CLAP_DATA& data);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_EDGE_OUTLINE_FACE_DATA& data);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_FILE& file);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_ORIENTED_BOX& box);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_OUTLINE_LOOP_INFO& info);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_VERSION_INFO& info);
// The multipoint data given as an argument: the point arrays by content.
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_MULTIPOINT_CLAP_DATA* data);
// The multipoint data as a result: "&{", the per-point arrays by content.
QV_JOURNAL& multipoint_results(QV_JOURNAL& entry, const TPX_MULTIPOINT_CLAP_DATA& data);

// A record reached through a pointer, by content: "&" glued to it, or "NULL".
template <class Record> QV_JOURNAL& contents(QV_JOURNAL& entry, const Record* record)
{
    if (!record)
        return entry << "NULL";
    return entry << address << *record;
}

// Call-back tables: "{" a "{" name function "}" per slot "}".
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_MDF_register& table);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_QVF_register& table);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_GUF_register& table);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_ICF_register& table);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_INF_register& table);
QV_JOURNAL& operator<<(QV_JOURNAL& entry, const TPX_MISCF_register& table);

// The info record of a B-spline or polyline call-back with the arrays of its
// data record, sized by the info.
void write_info_and_data(QV_JOURNAL& entry, const TPX_BSPLINE_CURVE_INFO* info, const TPX_BSPLINE_CURVE_DATA* data);
void write_info_and_data(QV_JOURNAL& entry, const TPX_BSPLINE_SURFACE_INFO* info, const TPX_BSPLINE_SURFACE_DATA* data);
void write_info_and_data(QV_JOURNAL& entry, const TPX_POLYLINE_INFO* info, const TPX_POLYLINE_DATA* data);
QV_JOURNAL& write_mesh_checking(QV_JOURNAL& entry, const TPX_DEB_MESH_CHECKING_INFO* info,
                                const TPX_DEB_MESH_CHECKING_DATA* data);
