#pragma once
// The journal lines of the debug facade's checksum members: the call line
// writes the arguments as given, the result line the length written and the
// text copied out, quoted.

class QV_JOURNAL;

void write_checksum_call(QV_JOURNAL& entry, int size, const int* length, const char* text);
void write_checksum_result(QV_JOURNAL& entry, int size, const int* length, const char* text);
void write_diff_call(QV_JOURNAL& entry, const char* first, const char* second, int size, const int* length,
                     const char* text, int options);
void write_diff_result(QV_JOURNAL& entry, const char* first, const char* second, int size, const int* length,
                       const char* text, int options);
