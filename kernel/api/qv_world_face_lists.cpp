// The world's lists of the faces hidden whole or seen whole in the stored
// hidden-line results, by tag or by application pointer.

#include "kernel/api/qv_world.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/set.h"

namespace {

// Calls write(face, instance) for each face of the world's instance sets
// (from the top of the list) that qualifies; answers how many qualified.
template <class Qualifies, class Write>
int walk_faces(QV_typed_stack<TPX_instance_set>& instances, Qualifies qualifies, Write write)
{
    int found = 0;
    for (std::int32_t i = 0; i < instances.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        if (!instances.examine(&instance, i) || !instance || !instance->set())
            continue;
        QV_typed_stack<TPX_face>& faces = instance->set()->faces();
        for (std::int32_t j = 0; j < faces.size(); ++j) {
            TPX_face* face = nullptr;
            if (faces.examine(&face, j) && face && qualifies(*face, instance)) {
                write(*face, *instance, found);
                ++found;
            }
        }
    }
    return found;
}

// The count always; the arrays only when they have room for every face.
template <class Qualifies, class Write>
TPX_OUTCOME face_list(QV_typed_stack<TPX_instance_set>& instances, int capacity, int* count, Qualifies qualifies,
                      Write write)
{
    if (!count)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    *count = walk_faces(instances, qualifies, [](const TPX_face&, const TPX_instance_set&, int) {});
    if (*count > capacity || *count < 1)
        return TPX_OUTCOME_OK;
    const int written = walk_faces(instances, qualifies, write);
    return written == *count ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

bool hidden(const TPX_face& face, const TPX_instance_set* instance)
{
    return face.all_edges_hidden(instance);
}

bool visible(const TPX_face& face, const TPX_instance_set* instance)
{
    const QV_face_data* data = face.retrieve_stored_qv_data(instance);
    return face.all_edges_visible(instance) && !(data && data->bit(QV_face_data::invisible_bit));
}

// An instance set is named to the host by its application pointer only when
// it places a reference set.
TPX_AG* instance_ap(const TPX_instance_set& instance)
{
    return instance.set() && instance.set()->type() == QVL_SET_REFERENCE ? instance.get_ap() : nullptr;
}

auto tag_writer(int* face_tags, int* instance_tags)
{
    return [face_tags, instance_tags](const TPX_face& face, const TPX_instance_set& instance, int at) {
        if (face_tags)
            face_tags[at] = face.get_tag();
        if (instance_tags)
            instance_tags[at] = instance.get_tag();
    };
}

auto pointer_writer(TPX_AG** faces, TPX_AG** instances)
{
    return [faces, instances](const TPX_face& face, const TPX_instance_set& instance, int at) {
        if (faces)
            faces[at] = face.get_ap();
        if (instances)
            instances[at] = instance_ap(instance);
    };
}

} // namespace

TPX_OUTCOME QV_world::get_all_hidden_faces(int capacity, int* face_tags, int* instance_tags, int* count)
{
    return face_list(instance_sets, capacity, count, hidden, tag_writer(face_tags, instance_tags));
}

TPX_OUTCOME QV_world::get_all_hidden_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count)
{
    return face_list(instance_sets, capacity, count, hidden, pointer_writer(faces, instances));
}

TPX_OUTCOME QV_world::get_all_visible_faces(int capacity, int* face_tags, int* instance_tags, int* count)
{
    return face_list(instance_sets, capacity, count, visible, tag_writer(face_tags, instance_tags));
}

TPX_OUTCOME QV_world::get_all_visible_faces_ptr(int capacity, TPX_AG** faces, TPX_AG** instances, int* count)
{
    return face_list(instance_sets, capacity, count, visible, pointer_writer(faces, instances));
}
