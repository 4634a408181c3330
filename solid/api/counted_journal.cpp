#include "solid/api/counted_journal.h"

#include "solid/journal/journalling.h"

#include <initializer_list>

void KSV3_write_counted(KSV3_journalling& j, int count, void* const* nodes, void* const* pointers, int result)
{
    const int written = result < count ? result : (count > 0 ? count : 0);
    j << count;
    for (void* const* array : {nodes, pointers}) {
        if (array != nullptr)
            j << KSV3_jarray_void_cptr{array, written};
        else
            j << static_cast<const void*>(nullptr);
    }
    j << returning << result << jendl;
}
