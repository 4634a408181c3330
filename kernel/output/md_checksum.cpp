// The model-definition checksum and the debug facade's members that hand it
// to the host and compare two of its texts.

#include "kernel/output/md_checksum.h"

#include "kernel/api/checksum_journal.h"
#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_deb.h"
#include "kernel/api/tpx_world.h"
#include "kernel/geometry/cvec.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"

#include <cstdio>

namespace {

std::string point(const QV_vec3& p)
{
    char text[96];
    std::snprintf(text, sizeof text, " %.9g %.9g %.9g", p.x, p.y, p.z);
    return text;
}

std::string tag(const TPX_primitive* primitive)
{
    return primitive ? std::to_string(primitive->get_tag()) : std::string("0");
}

} // namespace

TPX_md_checksum::TPX_md_checksum(QV_world& world) : TPX_checksum("MD checksum")
{
    QV_typed_stack<TPX_edge>& edges = world.get_all_edges();
    for (std::int32_t i = 0; i < edges.size(); ++i) {
        TPX_edge* edge = nullptr;
        if (edges.examine(&edge, i) && edge)
            add_record("edge " + tag(edge) + " :" + point(edge->local_start_cvec().pvec()) +
                       point(edge->local_end_cvec().pvec()));
    }
    QV_typed_stack<TPX_face>& faces = world.get_all_faces();
    for (std::int32_t i = 0; i < faces.size(); ++i) {
        TPX_face* face = nullptr;
        if (!faces.examine(&face, i) || !face)
            continue;
        std::string record = "face " + tag(face) + " :";
        const QV_typed_stack<TPX_fin>& fins = face->get_fins();
        for (std::int32_t j = 0; j < fins.size(); ++j) {
            TPX_fin* fin = nullptr;
            if (fins.examine(&fin, j) && fin)
                record += " " + tag(fin->edge());
        }
        add_record(std::move(record));
    }
    for (QV_typed_stack<TPX_set>* list : {&world.sets, &world.reference_sets, &world.groups})
        for (std::int32_t i = 0; i < list->size(); ++i) {
            TPX_set* set = nullptr;
            if (list->examine(&set, i) && set)
                add_record("set " + tag(set) + " : " + std::to_string(set->faces().size()) + " " +
                           std::to_string(set->edges().size()));
        }
    QV_typed_stack<TPX_instance_set>& instances = world.get_instance_sets();
    for (std::int32_t i = 0; i < instances.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        if (instances.examine(&instance, i) && instance)
            add_record("instance " + tag(instance) + " : " + tag(instance->set()));
    }
}

TPX_md_checksum::TPX_md_checksum(const char* text) : TPX_checksum("MD checksum")
{
    read(text);
}

TPX_OUTCOME TPX_DEB::md_checksum(int size, int* length, char* text) const
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__md_checksum", this);
    return hand_out_checksum<TPX_md_checksum>(entry, *world->qvworld(), size, length, text);
}

TPX_OUTCOME TPX_DEB::diff_md_checksums(const char* first, const char* second, int size, int* length, char* text,
                                       int options)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__diff_md_checksums", this);
    return compare_checksums<TPX_md_checksum>(entry, first, second, size, length, text, options);
}

extern "C" TPX_OUTCOME TPX_DEB_md_checksum(TPX_BASE* base, int size, int* length, char* text)
{
    return base->deb()->md_checksum(size, length, text);
}

extern "C" TPX_OUTCOME TPX_DEB_diff_md_checksums(TPX_BASE* base, const char* first, const char* second, int size,
                                                 int* length, char* text, int options)
{
    return base->deb()->diff_md_checksums(first, second, size, length, text, options);
}
