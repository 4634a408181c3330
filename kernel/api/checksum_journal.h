#pragma once
// The journal lines of the debug facade's checksum members: the call line
// writes the arguments as given, the result line the length written and the
// text copied out, quoted.

#include "kernel/api/tpx_enums.h"
#include "kernel/diagnostics/checksum.h"

class QV_JOURNAL;
class QV_world;

void write_checksum_call(QV_JOURNAL& entry, int size, const int* length, const char* text);
void write_checksum_result(QV_JOURNAL& entry, int size, const int* length, const char* text);
void write_diff_call(QV_JOURNAL& entry, const char* first, const char* second, int size, const int* length,
                     const char* text, int options);
void write_diff_result(QV_JOURNAL& entry, const char* first, const char* second, int size, const int* length,
                       const char* text, int options);

// A checksum of the world copied out to the host, between its call and
// result lines.
template <class Checksum>
TPX_OUTCOME hand_out_checksum(QV_JOURNAL& entry, QV_world& world, int size, int* length, char* text)
{
    write_checksum_call(entry, size, length, text);
    const Checksum checksum(world);
    TPX_checksum::copy_text(checksum.to_string(), size, length, text);
    write_checksum_result(entry, size, length, text);
    return TPX_OUTCOME_OK;
}

// Two checksum texts compared, the difference copied out to the host.
template <class Checksum>
TPX_OUTCOME compare_checksums(QV_JOURNAL& entry, const char* first, const char* second, int size, int* length,
                              char* text, int options)
{
    write_diff_call(entry, first, second, size, length, text, options);
    const Checksum one(first);
    const Checksum other(second);
    TPX_checksum::copy_text(one.diff(other, options), size, length, text);
    write_diff_result(entry, first, second, size, length, text, options);
    return TPX_OUTCOME_OK;
}
