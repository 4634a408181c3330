// The partition's table of perpendicular and angled parallel classes.

#include "solid/index/perpendicular_table.h"
#include "solid/solve/partition.h"

KSV3_perpendicular_table& KSV3_partition::make_perpendicular_table()
{
    if (!m_perpendicular_table)
        m_perpendicular_table = std::make_unique<KSV3_perpendicular_table>();
    return *m_perpendicular_table;
}
