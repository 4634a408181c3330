#include "solid/journal/journal_contents.h"

#include "solid/journal/journal_enum_writers.h"

namespace {

template <class E> KSV3_journalling& enum_contents(KSV3_journalling& j, const E* value)
{
    if (value == nullptr)
        return j.put("NULL");
    j.measure();
    j.put("&");
    j.suppress_space();
    return j << *value;
}

} // namespace

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_bs_status* value)
{
    return enum_contents(j, value);
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_dof_result_status* value)
{
    return enum_contents(j, value);
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_dof_status* value)
{
    return enum_contents(j, value);
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_drag_result* value)
{
    return enum_contents(j, value);
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_drag_transformation* value)
{
    return enum_contents(j, value);
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_g_type* value)
{
    return enum_contents(j, value);
}

KSV3_journalling& contents(KSV3_journalling& j, const KSV3_overdefined_region_type* value)
{
    return enum_contents(j, value);
}
