#pragma once
// The result line of a counted enquiry: the count, each output array as
// the entries written (or NULL), then the result.

class KSV3_journalling;

void KSV3_write_counted(KSV3_journalling& j, int count, void* const* nodes, void* const* pointers, int result);
