#pragma once
// The records a host dimension keeps for its two ends, built once the pair
// check has resolved each end's component and effective type.

#include <cstdint>
#include <memory>

struct KSV3_dim_end;
struct KSV3_check_call;
struct KSV3_check_end;
enum KSV3_dimension_to : int;

// The record of each end (a, then b): the component the check resolved,
// whether the host places the end's dimension point (and its answer), and
// the help point the end needs.
void KSV3_record_dimension_ends(const KSV3_check_call& call, const KSV3_check_end& a, const KSV3_check_end& b,
                                KSV3_dimension_to component_a, KSV3_dimension_to component_b, std::int32_t kind,
                                std::unique_ptr<KSV3_dim_end> (&records)[2]);
