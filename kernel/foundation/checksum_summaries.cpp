// The summaries that the collision and initial-contacts checksums carry.
// A failing enquiry of the world leaves its summary at zero.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_records.h"
#include "kernel/diagnostics/ic_checksum.h"
#include "kernel/diagnostics/initial_contacts_checksum.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/transform3.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

#include <cstdint>

namespace {

// A counted array of n elements from the kernel's memory functions, freed
// when it goes.
template <class T> class counted_array {
public:
    explicit counted_array(int n)
        : m_items(static_cast<T*>(TPX_allocate_counted(static_cast<std::uint64_t>(n), sizeof(T))))
    {
    }
    ~counted_array() { TPX_free_counted(m_items); }
    counted_array(const counted_array&) = delete;
    counted_array& operator=(const counted_array&) = delete;

    T* get() const { return m_items; }

private:
    T* m_items;
};

// The mean of the start points of the face's fin edges; the origin for a
// face without fins.
QV_vec3 mean_fin_start(const TPX_face& face, const QV_transform3* placement)
{
    const QV_typed_stack<TPX_fin>& fins = face.get_fins();
    QV_vec3 sum;
    for (std::int32_t i = 0; i < fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        fins.examine(&fin, i);
        QV_vec3 p = fin->edge()->start_pvec();
        if (placement)
            placement->apply(p);
        sum += p;
    }
    return fins.size() ? sum * (1.0 / fins.size()) : sum;
}

int tag_of(TPX_NODE* node)
{
    const TPX_primitive* primitive = TPX_cast_TPX_primitive(node);
    return primitive ? primitive->get_tag() : 0;
}

} // namespace

void TPX_primitive::add_placement_components(QV_vec3& translation, QV_vec3& axis, double& sine, double& cosine) const
{
    QV_transform3 placement;
    if (const QV_transform3* own = my_transform())
        own->apply(placement);
    const TPX_primitive* defining =
        am_i_a(TPX_INSTANCE_SET) ? static_cast<const TPX_instance_set*>(this)->set() : owning_set();
    if (defining && defining != this)
        if (const QV_transform3* set_transform = defining->my_transform())
            set_transform->apply(placement);
    QV_vec3 t, a;
    double s = 0.0, c = 0.0;
    placement.components(t, a, s, c, *get_res());
    translation += t;
    axis += a;
    sine += s;
    cosine += c;
}

void IC_checksum::zero_face_contacts()
{
    face_contact_count = 0;
    face_contact_sum = QV_vec3();
}

void IC_checksum::zero_set_contacts()
{
    set_contact_count = 0;
    set_contact_translation_sum = set_contact_axis_sum = QV_vec3();
    set_contact_sine_sum = set_contact_cosine_sum = 0.0;
}

void IC_checksum::zero_colliding_data()
{
    colliding_data_count = 0;
    colliding_point_sum = QV_vec3();
    colliding_s1 = colliding_s2 = colliding_s3 = 0.0;
    colliding_positive_tags = 0;
    colliding_type_sum = 0.0;
}

void IC_checksum::reset_summaries()
{
    zero_face_contacts();
    zero_set_contacts();
    zero_colliding_data();
    collision_settings[0] = 3;
    index = -1;
}

void IC_checksum::add_face_contacts(QV_world* world)
{
    zero_face_contacts();
    int n = 0;
    if (!world->collision_options[1] || world->get_all_face_contacts(0, nullptr, nullptr, &n) != TPX_OUTCOME_OK ||
        n < 1)
        return;
    counted_array<TPX_NODE*> faces(n), instances(n);
    if (!faces.get() || !instances.get() ||
        world->get_all_face_contacts(n, faces.get(), instances.get(), &n) != TPX_OUTCOME_OK)
        return;
    for (int i = 0; i < n; ++i) {
        const TPX_instance_set* instance = cast_TPX_instance_set(instances.get()[i]);
        face_contact_sum +=
            mean_fin_start(*cast_TPX_face(faces.get()[i]), instance ? instance->my_transform() : nullptr);
        ++face_contact_count;
    }
}

void IC_checksum::add_set_contacts(QV_world* world)
{
    zero_set_contacts();
    int n = 0;
    if (!world->collision_options[1] || world->get_all_set_contacts(0, nullptr, &n) != TPX_OUTCOME_OK || n < 1)
        return;
    counted_array<TPX_NODE*> sets(n);
    if (!sets.get() || world->get_all_set_contacts(n, sets.get(), &n) != TPX_OUTCOME_OK)
        return;
    for (int i = 0; i < n; ++i) {
        TPX_cast_TPX_primitive(sets.get()[i])
            ->add_placement_components(set_contact_translation_sum, set_contact_axis_sum, set_contact_sine_sum,
                                       set_contact_cosine_sum);
        ++set_contact_count;
    }
}

void IC_checksum::add_colliding_data(QV_world* world)
{
    zero_colliding_data();
    int n = 0;
    if (world->get_all_colliding_data(0, nullptr, &n) != TPX_OUTCOME_OK || n < 1)
        return;
    counted_array<TPX_IFR_collision_info> records(n);
    if (!records.get() || world->get_all_colliding_data(n, records.get(), &n) != TPX_OUTCOME_OK)
        return;
    colliding_data_count = n;
    for (int i = 0; i < n; ++i) {
        const TPX_IFR_collision_info& record = records.get()[i];
        QV_vec3 point;
        point.array_in(record.point);
        colliding_point_sum += point;
        const int c = tag_of(record.first);
        const int d = tag_of(record.second);
        if (d > 0)
            ++colliding_positive_tags;
        // Each sum takes a first tag and a scaled second tag in turn, so
        // that exchanging two records changes them.
        switch (i % 3) {
        case 0:
            colliding_s2 += d * 1e-6;
            colliding_s1 += c;
            break;
        case 1:
            colliding_s3 += d * 1e-6;
            colliding_s2 += c;
            break;
        default:
            colliding_s1 += d * 1e-6;
            colliding_s3 += c;
            break;
        }
        colliding_type_sum += record.type;
    }
}

TPX_initial_contacts_checksum::TPX_initial_contacts_checksum(double resabs, double size, int count,
                                                             const TPX_DEB_SOLUTION_DATA* solutions)
    : resabs(resabs), size(size)
{
    summarise_solutions(count, solutions);
}

void TPX_initial_contacts_checksum::summarise_solutions(int count, const TPX_DEB_SOLUTION_DATA* solutions)
{
    solution_count = count;
    if (count < 1)
        return;
    QV_vec3 first, second;
    for (int i = 0; i < count; ++i) {
        QV_vec3 p;
        p.array_in(solutions[i].first.point);
        first += p;
        p.array_in(solutions[i].second.point);
        second += p;
    }
    first_mean = first * (1.0 / count);
    second_mean = second * (1.0 / count);
}
