// The debug facade's lists of faces hidden or seen whole. The result lines
// write the arrays with their content, as many entries as the count says,
// when the arrays had room for them; the pointer form of the hidden faces
// writes the addresses only.

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_deb.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"

namespace {

// How many entries the world wrote into the arrays.
int written(int capacity, const int* count)
{
    return count && *count >= 1 && *count <= capacity ? *count : 0;
}

QV_JOURNAL& count_out(QV_JOURNAL& entry, const int* count)
{
    return count ? entry << address << *count : entry << static_cast<const void*>(count);
}

template <class Element, class Work>
TPX_OUTCOME face_list_call(QV_JOURNAL& entry, int capacity, Element* faces, Element* instances, int* count,
                           bool contents, Work work)
{
    entry << capacity << static_cast<const void*>(faces) << static_cast<const void*>(instances)
          << static_cast<const void*>(count) << jendl;
    const TPX_OUTCOME outcome = work();
    entry << capacity;
    const int n = written(capacity, count);
    if (contents) {
        array(entry << address, faces, n);
        array(entry << address, instances, n);
    } else {
        entry << static_cast<const void*>(faces) << static_cast<const void*>(instances);
    }
    count_out(entry, count) << returning << outcome << jendl;
    return outcome;
}

} // namespace

TPX_OUTCOME TPX_DEB::get_all_hidden_faces(int capacity, int* face_tags, int* instance_tags, int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_all_hidden_faces", this);
    return face_list_call(entry, capacity, face_tags, instance_tags, count, true, [&] {
        return world->qvworld()->get_all_hidden_faces(capacity, face_tags, instance_tags, count);
    });
}

TPX_OUTCOME TPX_DEB::get_all_hidden_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_all_hidden_faces_ptr", this);
    return face_list_call(entry, capacity, faces, instances, count, false, [&] {
        return world->qvworld()->get_all_hidden_faces_ptr(capacity, faces, instances, count);
    });
}

TPX_OUTCOME TPX_DEB::get_all_visible_faces(int capacity, int* face_tags, int* instance_tags, int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_all_visible_faces", this);
    return face_list_call(entry, capacity, face_tags, instance_tags, count, true, [&] {
        return world->qvworld()->get_all_visible_faces(capacity, face_tags, instance_tags, count);
    });
}

TPX_OUTCOME TPX_DEB::get_all_visible_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_all_visible_faces_ptr", this);
    return face_list_call(entry, capacity, faces, instances, count, true, [&] {
        return world->qvworld()->get_all_visible_faces_ptr(capacity, faces, instances, count);
    });
}

extern "C" TPX_OUTCOME TPX_DEB_get_all_hidden_faces(TPX_BASE* base, int capacity, int* face_tags, int* instance_tags,
                                                    int* count)
{
    return base->deb()->get_all_hidden_faces(capacity, face_tags, instance_tags, count);
}

extern "C" TPX_OUTCOME TPX_DEB_get_all_hidden_faces_ptr(TPX_BASE* base, int capacity, TPX_AG** faces,
                                                        TPX_AG** instances, int* count)
{
    return base->deb()->get_all_hidden_faces_ptr(capacity, faces, instances, count);
}

extern "C" TPX_OUTCOME TPX_DEB_get_all_visible_faces(TPX_BASE* base, int capacity, int* face_tags, int* instance_tags,
                                                     int* count)
{
    return base->deb()->get_all_visible_faces(capacity, face_tags, instance_tags, count);
}

extern "C" TPX_OUTCOME TPX_DEB_get_all_visible_faces_ptr(TPX_BASE* base, int capacity, TPX_AG** faces,
                                                         TPX_AG** instances, int* count)
{
    return base->deb()->get_all_visible_faces_ptr(capacity, faces, instances, count);
}
