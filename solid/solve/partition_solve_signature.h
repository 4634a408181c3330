#pragma once
// The counters one partition's last solve leaves for the graph's solve
// signature.

struct KSV3_solve_signature_values;
class KSV3_partition;

// Counters 1 to 19 of the partition's last solve; counter 0 is the graph's.
KSV3_solve_signature_values KSV3_partition_solve_signature(const KSV3_partition& partition);
