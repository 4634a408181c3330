// The hidden-line and edge-region checksums filled from the world.

#include "kernel/diagnostics/result_checksums.h"

#include "kernel/api/qv_world.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/set.h"

#include <cstdio>

namespace {

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

} // namespace

QV_checksum::QV_checksum(QV_world& world) : TPX_checksum("QV checksum")
{
    // The results may have changed since the cache cut its last edge.
    world.segment_cache.reset();
    QV_typed_stack<TPX_instance_set>& instances = world.get_instance_sets();
    for (std::int32_t i = 0; i < instances.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        if (!instances.examine(&instance, i) || !instance || !instance->set())
            continue;
        QV_typed_stack<TPX_edge>& edges = instance->set()->edges();
        for (std::int32_t j = 0; j < edges.size(); ++j) {
            TPX_edge* edge = nullptr;
            if (!edges.examine(&edge, j) || !edge)
                continue;
            std::string record =
                "edge " + std::to_string(edge->get_tag()) + " instance " + std::to_string(instance->get_tag()) + " :";
            const TPX_segmentation_cache* cache = world.segment_edge(edge, instance);
            if (!cache) {
                add_record(record + " not segmented");
                continue;
            }
            record += " " + std::to_string(cache->segment_count());
            for (int k = 0; k < cache->segment_count(); ++k) {
                const TPX_edge_segment& segment = cache->segment(k);
                record += " [" + number(segment.start) + " " + number(segment.end) + " " +
                          std::to_string(segment.visibility) + " " + std::to_string(segment.outline) + "]";
            }
            add_record(std::move(record));
        }
    }
}

QV_checksum::QV_checksum(const char* text) : TPX_checksum("QV checksum")
{
    read(text);
}

TPX_er_checksum::TPX_er_checksum(QV_world& world) : TPX_checksum("ER checksum")
{
    QV_typed_stack<TPX_edge>& edges = world.get_all_edges();
    for (std::int32_t i = 0; i < edges.size(); ++i) {
        TPX_edge* edge = nullptr;
        if (edges.examine(&edge, i) && edge)
            add_record("edge " + std::to_string(edge->get_tag()) + " : " + std::to_string(edge->is_voi_computable()));
    }
}

TPX_er_checksum::TPX_er_checksum(const char* text) : TPX_checksum("ER checksum")
{
    read(text);
}
