#include "solid/index/bond_kind_rank.h"

std::int32_t KSV3_bond_kind_rank(std::int32_t effective_type) noexcept
{
    switch (effective_type) {
    case 1:
    case 4:
    case 5:
        return 10;
    case 2:
    case 6:
    case 22:
        return 8;
    case 14:
    case 16:
    case 57:
    case 120:
    case 121:
    case 122:
    case 123:
        return 9;
    case 19:
        return 6;
    case 21:
        return 7;
    case 25:
        return 11;
    case 50:
    case 103:
    case 104:
        return 3;
    case 52:
        return 4;
    case 53:
        return 5;
    case 59:
        return 12;
    case 61:
        return 14;
    case 102:
        return 2;
    case 127:
        return 13;
    default:
        return 1;
    }
}

std::int32_t KSV3_bond_alias_order(std::int32_t alias) noexcept
{
    if (alias == 6)
        return 0;
    if (alias == 5)
        return 1;
    return alias;
}
