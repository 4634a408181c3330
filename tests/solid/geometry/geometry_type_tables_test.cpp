#include "solid/geometry/geometry_type_tables.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct type_row {
    std::int32_t type;
    int rigid_dofs;
    std::uint32_t bit;
    int wild_kind;
};

// Every code from -1 to 33: the named kinds, the unnamed codes with numbers
// of their own and codes that fall to the defaults.
const type_row rows[] = {
    {-1, 0, 0x1000000, 3},   {0, 3, 0x1, 3},        {1, 4, 0x2, 2},        {2, 5, 0x4, 3},
    {3, 6, 0x100, 3},        {4, 3, 0x8, 1},        {5, 4, 0x10, 2},       {6, 3, 0x20, 3},
    {7, 5, 0x2000, 3},       {8, 5, 0x4000, 3},     {9, 6, 0x80, 3},       {10, 6, 0x200, 3},
    {11, 0, 0x1000000, 0},   {12, 5, 0x40, 2},      {13, 5, 0x8000, 3},    {14, 6, 0x1000, 3},
    {15, 6, 0x40000, 3},     {16, 5, 0x40, 2},      {17, 5, 0x8000, 3},    {18, 6, 0x100000, 3},
    {19, 0, 0x1000000, 0},   {20, 6, 0x4000000, 3}, {21, 2, 0x8000000, 0}, {22, 4, 0x10000000, 2},
    {23, 0, 0x1000000, 0},   {24, 1, 0x200000, 0},  {25, 3, 0x800000, 0},  {26, 0, 0x20000000, 0},
    {27, 0, 0x1000000, 0},   {28, 0, 0x1000000, 0}, {29, 0, 0x2000000, 0}, {30, 0, 0x1000000, 0},
    {31, 0, 0x80000000u, 0}, {32, 0, 0x1000000, 0}, {33, 0, 0x1000000, 0},
};

TEST(geometry_type_tables, EveryCodeAnswersItsRow)
{
    for (const type_row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(rigid_dof_count(row.type), row.rigid_dofs);
        EXPECT_EQ(static_cast<std::uint32_t>(type_bp_of_type(row.type)), row.bit);
        EXPECT_EQ(wild_transform_kind(row.type), row.wild_kind);
    }
}

} // namespace
