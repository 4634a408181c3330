// KSV3_dimension_system: the over-defined regions and their pieces.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/implementation.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journal_records.h"
#include "solid/journal/journalling.h"

namespace {

KSV3_graph_api& api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

// The max pieces of the array, or null.
KSV3_jarray_piece_data written(int max, const KSV3_piece_data* pieces)
{
    return KSV3_jarray_piece_data{pieces, pieces != nullptr && max > 0 ? max : 0};
}

} // namespace

KSV3_overdefined_regions_return KSV3_dimension_system::overdefined_regions(int* count)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::overdefined_regions", "KSV3_overdefined_regions");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(count) << jendl;
    const KSV3_overdefined_regions_return result = api(*this).overdefined_regions(count);
    contents(j, count) << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::get_overdefined_region(int index, KSV3_overdefined_region_type* type, int max,
                                                  KSV3_piece_data* pieces)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_overdefined_region", "KSV3_get_overdefined_region");
    KSV3_journalling& j = call.record();
    j << index << static_cast<const void*>(type) << max << static_cast<const void*>(pieces) << jendl;
    const int result = api(*this).get_overdefined_region(index, type, max, pieces);
    j << index;
    if (type != nullptr)
        j << static_cast<const void*>(type) << *type;
    else
        j.put("NULL");
    j << max << written(max, pieces) << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::get_pieces(void* region, int max, KSV3_piece_data* pieces)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_pieces", "KSV3_get_pieces");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(region) << max << static_cast<const void*>(pieces) << jendl;
    const int result = api(*this).get_pieces(region, max, pieces);
    j << static_cast<const void*>(region) << max << written(max, pieces) << returning << result << jendl;
    return result;
}
