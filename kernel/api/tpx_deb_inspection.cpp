// The debug facade's inspection of hidden-line results: the segmentation
// snapshot, face against face in the view, the verifications and the mesh
// checks.

#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_deb.h"
#include "kernel/api/tpx_world.h"
#include "kernel/topology/face.h"
#include "kernel/tpxcore.h"

namespace {

const void* ptr(const void* p)
{
    return p;
}

// The face a node names, or null for a node of another kind.
TPX_face* face_of(TPX_NODE* node)
{
    TPX_primitive* primitive = TPX_cast_TPX_primitive(node);
    return primitive && primitive->am_i_a(TPX_FACE) ? static_cast<TPX_face*>(primitive) : nullptr;
}

template <class Value> QV_JOURNAL& out(QV_JOURNAL& entry, const Value* value)
{
    return value ? entry << address << *value : entry << ptr(value);
}

} // namespace

// The members without arguments: journal, ask the world, journal its answer.
TPX_OUTCOME TPX_DEB::plain_enquiry(const char* tag, TPX_OUTCOME (QV_world::*member)())
{
    QV_JOURNAL entry(calls_journal(), tag, this);
    entry << jendl;
    const TPX_OUTCOME outcome = (world->qvworld()->*member)();
    entry << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::cache_segmentation_for_inspection()
{
    return plain_enquiry("TPX_DEB__cache_segmentation_for_inspection", &QV_world::cache_segmentation_for_inspection);
}

TPX_OUTCOME TPX_DEB::compare_segmentation_to_cached()
{
    return plain_enquiry("TPX_DEB__compare_segmentation_to_cached", &QV_world::compare_segmentation_to_cached);
}

TPX_OUTCOME TPX_DEB::track_suspect_faces_vis_hints()
{
    return plain_enquiry("TPX_DEB__track_suspect_faces_vis_hints", &QV_world::track_suspect_faces_vis_hints);
}

TPX_OUTCOME TPX_DEB::get_changed_edges_tags(int* tags)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_changed_edges_tags", this);
    entry << ptr(tags) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->get_changed_edges_tags(tags);
    entry << ptr(tags) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::number_of_changed_edges(int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__number_of_changed_edges", this);
    entry << ptr(count) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->number_of_changed_edges(count);
    out(entry, count) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::get_suspect_faces_vis_hints(int* tags)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_suspect_faces_vis_hints", this);
    entry << ptr(tags) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->get_suspect_faces_vis_hints(tags);
    entry << ptr(tags) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::get_suspect_faces_vis_hints_ptr(TPX_AG** pointers)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__get_suspect_faces_vis_hints_ptr", this);
    entry << ptr(pointers) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->get_suspect_faces_vis_hints_ptr(pointers);
    entry << ptr(pointers) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::number_of_suspect_faces_vis_hints(int* count)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__number_of_suspect_faces_vis_hints", this);
    entry << ptr(count) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->number_of_suspect_faces_vis_hints(count);
    out(entry, count) << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::outline_verification()
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__outline_verification", this);
    entry << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->outline_verification(0);
    entry << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::segment_face_face_in_view(TPX_NODE* first, TPX_NODE* second, int* hidden)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__segment_face_face_in_view", this);
    entry << ptr(first) << ptr(second) << ptr(hidden) << jendl;
    bool answer = false;
    const TPX_OUTCOME outcome = world->qvworld()->segment_face_face_in_view(face_of(first), face_of(second), &answer);
    if (hidden)
        *hidden = answer ? 1 : 0;
    out(entry << ptr(first) << ptr(second), hidden) << returning << outcome << jendl;
    return outcome;
}

int TPX_DEB::verify_qv(int flag, char* text, int size)
{
    return world->qvworld()->verify_qv(flag != 0, text, size);
}

TPX_OUTCOME TPX_DEB::mesh_checking(TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info, int flags)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__mesh_checking", this);
    write_mesh_checking(entry << ptr(node), info, nullptr) << flags << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->check_mesh(node, info, flags);
    write_mesh_checking(entry << ptr(node), info, nullptr) << flags << returning << outcome << jendl;
    return outcome;
}

TPX_OUTCOME TPX_DEB::enquire_mesh_results(TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info,
                                          TPX_DEB_MESH_CHECKING_DATA* data)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__enquire_mesh_results", this);
    write_mesh_checking(entry << ptr(node), info, nullptr) << jendl;
    const TPX_OUTCOME outcome = world->qvworld()->enquire_mesh_results(node, data);
    write_mesh_checking(entry << ptr(node), info, data) << returning << outcome << jendl;
    return outcome;
}

extern "C" TPX_OUTCOME TPX_DEB_cache_segmentation_for_inspection(TPX_BASE* base)
{
    return base->deb()->cache_segmentation_for_inspection();
}

extern "C" TPX_OUTCOME TPX_DEB_compare_segmentation_to_cached(TPX_BASE* base)
{
    return base->deb()->compare_segmentation_to_cached();
}

extern "C" TPX_OUTCOME TPX_DEB_get_changed_edges_tags(TPX_BASE* base, int* tags)
{
    return base->deb()->get_changed_edges_tags(tags);
}

extern "C" TPX_OUTCOME TPX_DEB_number_of_changed_edges(TPX_BASE* base, int* count)
{
    return base->deb()->number_of_changed_edges(count);
}

extern "C" TPX_OUTCOME TPX_DEB_get_suspect_faces_vis_hints(TPX_BASE* base, int* tags)
{
    return base->deb()->get_suspect_faces_vis_hints(tags);
}

extern "C" TPX_OUTCOME TPX_DEB_get_suspect_faces_vis_hints_ptr(TPX_BASE* base, TPX_AG** pointers)
{
    return base->deb()->get_suspect_faces_vis_hints_ptr(pointers);
}

extern "C" TPX_OUTCOME TPX_DEB_number_of_suspect_faces_vis_hints(TPX_BASE* base, int* count)
{
    return base->deb()->number_of_suspect_faces_vis_hints(count);
}

extern "C" TPX_OUTCOME TPX_DEB_track_suspect_faces_vis_hints(TPX_BASE* base)
{
    return base->deb()->track_suspect_faces_vis_hints();
}

extern "C" TPX_OUTCOME TPX_DEB_outline_verification(TPX_BASE* base)
{
    return base->deb()->outline_verification();
}

extern "C" TPX_OUTCOME TPX_DEB_segment_face_face_in_view(TPX_BASE* base, TPX_NODE* first, TPX_NODE* second, int* hidden)
{
    return base->deb()->segment_face_face_in_view(first, second, hidden);
}

extern "C" int TPX_DEB_verify_qv(TPX_BASE* base, int flag, char* text, int size)
{
    return base->deb()->verify_qv(flag, text, size);
}

extern "C" TPX_OUTCOME TPX_DEB_mesh_checking(TPX_BASE* base, TPX_NODE* node, TPX_DEB_MESH_CHECKING_INFO* info,
                                             int flags)
{
    return base->deb()->mesh_checking(node, info, flags);
}

TPX_OUTCOME TPX_DEB_enquire_mesh_results(TPX_NODE* node, TPX_BASE_C* base, TPX_DEB_MESH_CHECKING_INFO* info,
                                         TPX_DEB_MESH_CHECKING_DATA* data)
{
    return base->deb()->enquire_mesh_results(node, info, data);
}
