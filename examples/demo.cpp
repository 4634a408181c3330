// Demo host: loads every library of the suite through the reference host and
// reports what each one does for it.
#include "host/kernel_host.h"
#include "host/library_versions.h"
#include "host/solid_host.h"
#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/vec3.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/topology/vertex.h"
#include "solid/journal/enum_names.h"

#include <cstdio>

namespace {

// What the kernel built of the host's box.
void report_model(const QV_world& world, const host::kernel_handles& handles)
{
    int planar = 0, fins = 0;
    for (TPX_NODE* node : handles.faces) {
        const auto* face = static_cast<const TPX_face*>(node->primitive);
        planar += face->identify() == TPX_PLANAR_FACE ? 1 : 0;
        fins += face->get_fins().size();
    }
    int bounding_two = 0;
    for (TPX_NODE* node : handles.edges) {
        const TPX_fin* first = static_cast<const TPX_edge*>(node->primitive)->first_fin();
        const TPX_fin* second = TPX_fin::next_fin(first);
        bounding_two += (first && second && TPX_fin::next_fin(second) == first) ? 1 : 0;
    }
    std::printf("  described to the kernel: set tag %d, %d vertices, %d edges, %d faces (%d planar), %d fins; "
                "%d edges bound two faces\n",
                handles.set->primitive->get_tag(), world.vertices.size(), world.edges.size(), world.faces.size(),
                planar, fins, bounding_two);
}

// The kernel: a world on the host's call-backs, a box the host describes, and
// what the kernel reads of it and builds from it.
void kernel_section()
{
    host::kernel_host model;
    TPX_BASE* base = nullptr;
    if (TPX_BASE_new(&base, model.ap()) != TPX_OUTCOME_OK) {
        std::printf("Kernel: no world\n");
        return;
    }
    TPX_MDF_register model_data = host::kernel_host::model_data_functions();
    TPX_MISCF_register misc = host::kernel_host::misc_functions();
    TPX_MD_register_frustum_functions(base, &model_data);
    TPX_MISC_register_frustum_functions(base, &misc);
    double linear = 0.0, size = 0.0;
    TPX_MD_get_resolution(base, &linear, &size);
    std::printf("Kernel world: resolution %g in a model of size %g\n", linear, size);

    auto& box = model.add(host::kernel_host::box({0, 0, 0}, {2, 3, 4}));
    QV_FQV_manager& kernel = *base->api_world()->qvworld()->callback_manager;
    double bounds[6];
    kernel.QV_FQV_set_box(model.ap(), host::kernel_host::ag(box), bounds);
    std::printf("  box of %zu vertices, %zu edges, %zu faces, bounds (%g %g %g) to (%g %g %g)\n", box.vertices.size(),
                box.edges.size(), box.faces.size(), bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
    host::kernel_handles handles;
    const TPX_OUTCOME described = host::kernel_host::describe(base, box, handles);
    if (described != TPX_OUTCOME_OK) {
        std::printf("  describing the box failed: outcome %d\n", described);
    } else {
        report_model(*base->api_world()->qvworld(), handles);
        // The kernel places the set; the host's own data stay where they are.
        double placement[4][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};
        TPX_MD_set_transform(base, handles.set, placement);
        double placed[4][4];
        TPX_MD_get_transform(base, handles.set, placed);
        const auto* corner = static_cast<const TPX_vertex*>(handles.vertices[7]->primitive);
        QV_vec3 seen = corner->pvec();
        corner->my_transform()->apply(seen);
        std::printf("  placed by the kernel at (%g %g %g): far corner (%g %g %g) seen at (%g %g %g)\n", placed[0][3],
                    placed[1][3], placed[2][3], corner->pvec().x, corner->pvec().y, corner->pvec().z, seen.x, seen.y,
                    seen.z);
    }
    host::kernel_host::move(box, {1, 1, 1});
    kernel.QV_FQV_set_box(model.ap(), host::kernel_host::ag(box), bounds);
    std::printf("  moved by (1 1 1): bounds (%g %g %g) to (%g %g %g)\n", bounds[0], bounds[1], bounds[2], bounds[3],
                bounds[4], bounds[5]);
    TPX_MD_erase_all(base);
    TPX_BASE_delete(base);
}

// The 3D solver: a dimension system on the host's call-backs, two points
// and a distance between them, and what the solver reports of the model.
void solid_section()
{
    host::solid_host model;
    host::solid_system system(model);
    double linear = 0.0, size = 0.0;
    KSV3_get_resolution(system.get(), &linear, &size);
    std::printf("3D dimension system: resolution %g in a model of size %g\n", linear, size);

    host::solid_geometry* first = model.add_point({0, 0, 0});
    host::solid_geometry* second = model.add_point({3, 4, 0});
    host::solid_dimension* distance = model.add_dimension(KSV3_DISTANCE, 5.0);
    g_node* a = system.add(first);
    g_node* b = system.add(second);
    d_node* d = system.add(distance, a, b);
    std::printf("  added two points and a distance of %g: %s\n", distance->value,
                a != nullptr && b != nullptr && d != nullptr ? "all accepted" : "refused");
    const int geometries = KSV3_list_g_nodes(system.get(), 0, nullptr, nullptr);
    const int dimensions = KSV3_list_d_nodes(system.get(), 0, nullptr, nullptr);
    g_node* ends[2] = {nullptr, nullptr};
    const int joined = KSV3_get_g_of_d(system.get(), d, 2, ends, nullptr);
    std::printf("  the solver holds %d geometries and %d dimension; the dimension joins %d geometries%s\n", geometries,
                dimensions, joined, ends[0] == a && ends[1] == b ? ", the two points" : "");
    std::printf("  application pointers come back: %s\n",
                KSV3_application_g_pointer(system.get(), a) == first &&
                        KSV3_application_d_pointer(system.get(), d) == distance
                    ? "yes"
                    : "no");
    std::printf("  statuses before any evaluation: points %d and %d, distance %d (0 is unknown)\n",
                KSV3_status_g(system.get(), a), KSV3_status_g(system.get(), b), KSV3_status_d(system.get(), d));
    KSV3_evaluate(system.get(), KSV3_EVALUATE_STANDARD);
    std::printf("  evaluated; the host was told: points %s and %s, distance %s\n",
                KSV3_g_node_status_name(first->status), KSV3_g_node_status_name(second->status),
                KSV3_d_node_status_name(distance->status));
    std::printf("  the solver answers: points %s and %s, distance %s\n",
                KSV3_g_node_status_name(KSV3_status_g(system.get(), a)),
                KSV3_g_node_status_name(KSV3_status_g(system.get(), b)),
                KSV3_d_node_status_name(KSV3_status_d(system.get(), d)));
    KSV3_undo_evaluation(system.get(), KSV3_UNDO_TO_INITIAL);
    std::printf("  after undoing the evaluation: points %s and %s, distance %s\n",
                KSV3_g_node_status_name(first->status), KSV3_g_node_status_name(second->status),
                KSV3_d_node_status_name(distance->status));
    KSV3_erase_all(system.get());
    std::printf("  after erasing the model: %d geometries\n", KSV3_list_g_nodes(system.get(), 0, nullptr, nullptr));
}

} // namespace

int main()
{
    std::printf("Libraries loaded:\n");
    for (const auto& entry : host::library_versions())
        std::printf("  %-9s %s\n", entry.library.c_str(), entry.reported.c_str());
    kernel_section();
    solid_section();
    return 0;
}
