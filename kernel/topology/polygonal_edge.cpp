#include "kernel/topology/polygonal_edge.h"

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_records.h"
#include "kernel/geometry/cvec.h"
#include "kernel/output/polyline.h"

QV_polyline* TPX_polygonal_edge::polyline() const
{
    return static_cast<QV_polyline*>(curve());
}

bool TPX_polygonal_edge::load_polyline()
{
    QV_polyline* line = polyline();
    if (line->point_count() > 0)
        return true;
    QV_world* world = get_world();
    TPX_POLYLINE_INFO info{};
    if (world->callback_manager->QV_FQV_polyline_info(world->application_pointer, get_ap(), &info) !=
            TPX_F_OUTCOME_OK ||
        info.point_count <= 0)
        return false;
    const auto n = static_cast<std::size_t>(info.point_count);
    TPX_vector<double> coordinates(3 * n), parameters(n);
    TPX_POLYLINE_DATA data{coordinates.data(), parameters.data()};
    if (world->callback_manager->QV_FQV_polyline_data(world->application_pointer, get_ap(), &info, &data) !=
        TPX_F_OUTCOME_OK)
        return false;
    // A host without parameters clears the array's pointer.
    const bool given = data.parameters != nullptr;
    TPX_vector<QV_vec3> points;
    for (std::size_t i = 0; i < n; ++i) {
        points.emplace_back(coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]);
        if (!given)
            parameters[i] = static_cast<double>(i);
    }
    QV_cvec start(line, points.front()), end(line, points.back());
    start.t(parameters.front());
    end.t(parameters.back());
    line->set_points(std::move(points), std::move(parameters));
    set_start_cvec(start);
    set_end_cvec(end);
    return true;
}
