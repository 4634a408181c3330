#include "solid/solve/partition_solve_signature.h"

#include "solid/api/idimension_system.h"
#include "solid/solve/partition.h"

namespace {

constexpr int degree_of_singularity_counter = 8;

} // namespace

KSV3_solve_signature_values KSV3_partition_solve_signature(const KSV3_partition& partition)
{
    // Least form: of the solve's counters only the degree of singularity is
    // kept by the partition yet; the others stay 0 until the stages that
    // count them keep them.
    KSV3_solve_signature_values values{};
    values.value[degree_of_singularity_counter] = partition.degree_of_singularity();
    return values;
}
