// The world's output files: the SVG and PostScript drawings of the model's
// edges in the view, and the interface transmit file of every primitive.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_records.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/output/edge_drawing.h"
#include "kernel/output/xmit_write.h"
#include "kernel/topology/primitive.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <memory>

namespace {

// Parameter step of curved edges when the caller gives no angular tolerance.
constexpr double default_angular_step = 0.1;
// A4 in points, for a PostScript page of no given size.
constexpr double default_page_width = 595.0;
constexpr double default_page_height = 842.0;

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using output_file = std::unique_ptr<std::FILE, file_closer>;

struct drawing_extent {
    double u_min = DBL_MAX, v_min = DBL_MAX, u_max = -DBL_MAX, v_max = -DBL_MAX;

    explicit drawing_extent(const TPX_vector<QV_drawn_edge>& drawing)
    {
        for (const QV_drawn_edge& edge : drawing)
            for (const QV_drawn_point& p : edge) {
                u_min = std::min(u_min, p.u);
                u_max = std::max(u_max, p.u);
                v_min = std::min(v_min, p.v);
                v_max = std::max(v_max, p.v);
            }
        if (drawing.empty())
            u_min = v_min = u_max = v_max = 0.0;
    }
    // A drawing of one point still has a size.
    double width() const { return std::max(u_max - u_min, DBL_EPSILON); }
    double height() const { return std::max(v_max - v_min, DBL_EPSILON); }
};

// Writing ends with a successful close.
TPX_OUTCOME close_outcome(output_file file, bool written)
{
    const bool closed = std::fclose(file.release()) == 0;
    return written && closed ? TPX_OUTCOME_OK : TPX_OUTCOME_ERROR;
}

} // namespace

TPX_OUTCOME QV_world::svg(const char* name, const TPX_DRAW_OUTPUT_OPTIONS* options)
{
    if (!name)
        return TPX_OUTCOME_ERROR;
    // A direction in the options draws the model along it, in parallel.
    QV_view along(res);
    const QV_view* seen = &view;
    if (options) {
        const QV_vec3 direction(options->view_direction[0], options->view_direction[1], options->view_direction[2]);
        if (direction.length() > 1e-20) {
            along.set_view(direction, false);
            seen = &along;
        }
    }
    const double step = options && options->angular_tolerance > 0.0 ? options->angular_tolerance : default_angular_step;
    const TPX_vector<QV_drawn_edge> drawing = QV_draw_edges_in_view(*this, *seen, step);
    output_file file(std::fopen(name, "w"));
    if (!file)
        return TPX_OUTCOME_ERROR;
    const drawing_extent extent(drawing);
    // SVG's y axis points down: v is drawn negated.
    bool written =
        std::fprintf(file.get(), "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%.17g %.17g %.17g %.17g\">\n",
                     extent.u_min, -extent.v_max, extent.width(), extent.height()) > 0;
    for (const QV_drawn_edge& edge : drawing) {
        written = written && std::fputs("<polyline fill=\"none\" stroke=\"black\" points=\"", file.get()) >= 0;
        for (const QV_drawn_point& p : edge)
            written = written && std::fprintf(file.get(), "%.17g,%.17g ", p.u, -p.v) > 0;
        written = written && std::fputs("\"/>\n", file.get()) >= 0;
    }
    written = written && std::fputs("</svg>\n", file.get()) >= 0;
    return close_outcome(std::move(file), written);
}

TPX_OUTCOME QV_world::postscript(const char* name, double page_width, double page_height, void*, int)
{
    if (!name)
        return TPX_OUTCOME_ERROR;
    const double width = page_width > 0.0 ? page_width : default_page_width;
    const double height = page_height > 0.0 ? page_height : default_page_height;
    const TPX_vector<QV_drawn_edge> drawing = QV_draw_edges_in_view(*this, view, default_angular_step);
    output_file file(std::fopen(name, "w"));
    if (!file)
        return TPX_OUTCOME_ERROR;
    // The drawing is scaled evenly to fill the page.
    const drawing_extent extent(drawing);
    const double scale = std::min(width / extent.width(), height / extent.height());
    bool written = std::fprintf(file.get(), "%%!PS\n%%%%BoundingBox: 0 0 %.0f %.0f\n", width, height) > 0;
    for (const QV_drawn_edge& edge : drawing) {
        const char* verb = "moveto";
        for (const QV_drawn_point& p : edge) {
            written = written && std::fprintf(file.get(), "%.6f %.6f %s\n", (p.u - extent.u_min) * scale,
                                              (p.v - extent.v_min) * scale, verb) > 0;
            verb = "lineto";
        }
        written = written && std::fputs("stroke\n", file.get()) >= 0;
    }
    written = written && std::fputs("showpage\n", file.get()) >= 0;
    return close_outcome(std::move(file), written);
}

TPX_OUTCOME QV_world::transmit(const char* name, int, int, int, int, int)
{
    if (!name)
        return TPX_OUTCOME_ERROR;
    QV_xmit_write writer;
    xmit_writer = &writer;
    // The first pass clears every tag; the second writes each primitive once,
    // after what it depends on.
    QV_typed_stack<TPX_primitive>& primitives = get_all();
    for (int pass = 1; pass <= 2; ++pass) {
        writer.set_state(pass);
        for (std::int32_t i = primitives.size() - 1; i >= 0; --i) {
            TPX_primitive* primitive = nullptr;
            if (primitives.examine(&primitive, i) && primitive)
                primitive->xmit();
        }
    }
    writer.set_state(0);
    xmit_writer = nullptr;
    output_file file(std::fopen(name, "w"));
    if (!file)
        return TPX_OUTCOME_ERROR;
    const TPX_string& text = writer.buffer();
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    return close_outcome(std::move(file), written);
}
