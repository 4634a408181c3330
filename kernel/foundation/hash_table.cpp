#include "kernel/foundation/hash_table.h"

std::int32_t TPX_next_prime(std::int32_t n)
{
    if (n <= 7)
        return 7;
    for (std::int32_t candidate = n % 2 ? n : n + 1;; candidate += 2) {
        if (candidate % 3 == 0)
            continue;
        bool prime = true;
        for (std::int32_t divisor = 5; static_cast<std::int64_t>(divisor) * divisor <= candidate; divisor += 2)
            if (candidate % divisor == 0) {
                prime = false;
                break;
            }
        if (prime)
            return candidate;
    }
}
