#pragma once
// KSV3_debug_xmt: the writer of a debug transmit file, a line-oriented text
// from which the model can be rebuilt outside the host. This is its record
// syntax: entries (keyword, value, blank, newline), lists wrapped before 80
// characters, separators, labels and check messages, the tags that number
// records, and the numbering of nodes by their positions in their lists. The
// assembly manager derives its own writer from this class, so the order of
// the virtual operations is kept.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "solid/foundation/node_list.h"
#include "solid/foundation/zq_stl_stack.h"
#include "solid/journal/interface_enums.h"

class KSV3_dir_3d;
class KSV3_discontinuity_data;
class KSV3_geometry;
class KSV3_transform_3d;
class KSV3_transmit_graph;
class KSV3_idimension_system;
class KSV3_ksv_globals;
class KSV3_array_pattern_d_node;
class KSV3_node;
class KSV3_vec_3d;
class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_g_node;
class KSV3_array_pattern_g_node;
class KSV3_flag;
class KSV3_set_g_node;
class KSV3_p_node;
class KSV3_res_bias_comp;
class KSV3_spline_g_node_data;
class KSV3_spline_surface_g_node_data;
class KSV3_gen_surf_data;
class KSV3_v_node;
class KSV3_e_node;
class KSV3_r_node;
class KSV3_variable_g_node;
class KSV3_equal_dimension_value;
enum KSV3_discontinuity_side : int;

namespace Tarvo::ksv3::matrix::v1 {
class matrix;
}
namespace Tarvo::ksv3::utility::v1 {
template <class T, int N> class vector;
}

class KSV3_debug_xmt {
public:
    KSV3_debug_xmt(KSV3_ksv_globals* globals, KSV3_transmit_graph* graph, KSV3_idimension_system* idim_sys,
                   std::ostream& stream, bool host_nodes_only, std::int32_t partition_number,
                   std::int32_t journal_command_number) noexcept;
    // A copy shares the collected node arrays.
    KSV3_debug_xmt(const KSV3_debug_xmt&) = default;
    KSV3_debug_xmt& operator=(const KSV3_debug_xmt&) = delete;

    // Hands out record tags 1, 2, 3, ...
    virtual std::int32_t next_tag();
    // Ends a list line.
    virtual void write_list_end();
    // The block of solver settings flags in the header.
    virtual void write_dis_lis();
    // The group of records of a dimension or constraint node.
    virtual void write_constraint(KSV3_d_node* d, std::int32_t position, bool use_original_geometry);
    // Called before anything reaches the stream, so that a derived writer can
    // first pour text it keeps in a buffer of its own into the stream.
    virtual void flush_qv_buffer() {}
    virtual bool xmit_for_lnk() const { return false; }
    virtual void finish_lnk_xmit() {}
    virtual bool xmit_for_vkt() const { return false; }
    virtual void finish_vkt_xmit() {}
    virtual bool xmit_for_udm() const { return false; }
    virtual void finish_udm_xmit() {}
    // The references to the geometry a constraint ties.
    virtual void write_constraint_ends(KSV3_d_node* d, bool use_original_geometry);
    // "FMID_G TAG": the third end of a symmetry or midpoint constraint.
    virtual void write_third_end(KSV3_g_node* third);
    // "FANGLE_AXIS TAG": the axis of an angle dimension.
    virtual void write_angle_axis(KSV3_g_node* axis);
    // Called at the end of every record of the node kind; nothing here.
    virtual void write_udm_details(KSV3_v_node*) {}
    virtual void write_udm_details(KSV3_p_node*) {}
    virtual void write_udm_details(KSV3_spline_g_node_data*) {}
    virtual void write_udm_details(KSV3_basic_g_node*) {}
    // The class entries of a spline curve's records and the node record's
    // reference to its geometry record; a derived writer may rename them.
    virtual void write_spline_type(KSV3_spline_g_node_data* data, std::int32_t tag);
    virtual void write_spline_geom_tag(KSV3_spline_g_node_data* data, std::int32_t tag);
    virtual void write_spline_geom_type(KSV3_spline_g_node_data* data, std::int32_t tag);
    virtual ~KSV3_debug_xmt() = default;
    // The file's header: notice, version, build, resolutions and settings.
    virtual void write_header();

    // Writes the whole model to the stream: header, every record, end line.
    // Geometry is written as the host gave it when untransformed is set.
    // Samples below 2 are raised to 2.
    bool xmit(std::int32_t samples, bool untransformed);

    // "CLASS KSV_INTERNAL_SYSTEM" with its status.
    void write_ksv_internal_system();
    // "# end of data".
    void write_footer();

    // Entries: the keyword, a blank, the value, a blank and a newline.
    void write_entry(const char* keyword);
    void write_entry(const char* keyword, std::int32_t value);
    void write_entry(const char* keyword, std::uint32_t value);
    void write_entry(const char* keyword, double value);
    void write_entry(const char* keyword, const char* value);
    void write_entry(const char* keyword, const std::string& value);
    // "%" and the address, with no blank before the newline.
    void write_entry(const char* keyword, const void* value);
    void write_entry(const char* keyword, const KSV3_vec_3d& value);
    void write_entry(const char* keyword, const KSV3_dir_3d& value);
    // The 4 x 4 transform on four lines, four values to a line.
    void write_entry(const char* keyword, const KSV3_transform_3d& value);
    // Every element row by row on one line, with no blank before the newline.
    void write_entry(const char* keyword, const Tarvo::ksv3::matrix::v1::matrix& value);
    void write_entry(const char* keyword, bool value);
    void write_entry(const char* keyword, KSV3_option value);
    void write_entry(const char* keyword, KSV3_d_node_status value);
    void write_entry(const char* keyword, KSV3_g_node_status value);
    // Enumerated settings by name.
    void write_entry(const char* keyword, KSV3_bs_cp_freedom value);
    void write_entry(const char* keyword, KSV3_bs_dependence value);
    void write_entry(const char* keyword, KSV3_bs_iduration value);
    void write_entry(const char* keyword, KSV3_bs_interp_magnitude value);
    void write_entry(const char* keyword, KSV3_bs_istatus value);
    void write_entry(const char* keyword, KSV3_bs_knot_generation value);
    void write_entry(const char* keyword, KSV3_bs_parameterisation value);
    void write_entry(const char* keyword, KSV3_bs_periodicity value);
    void write_entry(const char* keyword, KSV3_bs_planarity value);
    void write_entry(const char* keyword, KSV3_bs_rationality value);
    void write_entry(const char* keyword, KSV3_bs_rigidity value);
    void write_entry(const char* keyword, KSV3_bs_solving_mode value);
    void write_entry(const char* keyword, KSV3_pcurve_type value);
    void write_entry(const char* keyword, KSV_csc_bs_ext_type value);
    void write_entry(const char* keyword, KSV_csc_bs_slack_freedom value);
    void write_entry(const char* keyword, KSV_csc_bs_slack_type value);
    void write_entry(const char* keyword, KSV_csc_bs_type value);

    // Lists: a head, then items each after a blank, a new line before an
    // item that would take the line to 80 characters.
    void write_list_head(const char* text);
    void write_list_entry(std::int32_t value);
    void write_list_entry(double value);
    void write_list_entry(const char* value);
    void write_list_entry(const void* value);
    void write_list_entry(KSV3_bs_cp_freedom value);
    void write_list_entry(KSV3_bs_iduration value);
    void write_list_entry(KSV3_bs_istatus value);
    void write_list_entry(KSV3_bs_itype value);
    void write_list_entry(KSV_csc_bs_ext_type value);
    void write_list_entry(KSV_csc_bs_slack_freedom value);
    // A blank, the three components and a newline, outside the line count.
    void write_list_entry(const KSV3_vec_3d& value);

    // "# " on a line of its own: the end of a record, or of each block of a record written in blocks.
    void write_separator();
    // The entry KSV3_TEXT_LABEL with every blank of the text as "@"; nothing for null.
    void write_label(const char* text);
    void write_error(const char* a, const char* b);
    // A failed check: into the file and, when the system journals, into the journal.
    void write_check_error(const char* text);
    void write_deriv_error(const char* text);
    void write_check_warning(const char* text);
    // Sampled curves: one sample as four lines (the parameter and the point,
    // the first derivative, the second derivative, a line of one blank).
    void write_sample(double parameter, const KSV3_vec_3d& point, const KSV3_vec_3d& first,
                      const KSV3_vec_3d& second);
    // The sample of a curve or sweep/spin profile at a parameter.
    void write_sample(const KSV3_geometry* geometry, double parameter);
    // Both sides of discontinuity index, upper side first, after checking,
    // when data checking is on, that the sides meet with parallel tangents
    // and really differ.
    void write_sample(const KSV3_geometry* geometry, std::int32_t index);
    // False after warning that the segment from start to end mixes zero and
    // non-zero curvature. swapped stays true only while the curvatures at the
    // segment's ends match only with their sides exchanged.
    bool check_segment(const KSV3_geometry* geometry, double start, double middle, double end, bool& swapped);
    // Compares the host's derivatives at the parameter with finite
    // differences; a disagreement is written into this file.
    void check_derivative(const KSV3_geometry* geometry, double parameter);
    // The ends of the segments between lower and upper: lower and upper
    // themselves unless a discontinuity lies there, and every discontinuity.
    static void determine_curve_segment_bounds(double lower, double upper, const KSV3_discontinuity_data* discontinuities,
                                               Tarvo::ksv3::utility::v1::vector<double, 16>& bounds);
    // Raises a sample count below 2 to 2.
    static void check_minimum_psegs(std::int32_t& count) noexcept;
    // While set, host derivative warnings go into this file.
    void check_derivs_on() noexcept { m_check_derivs = true; }
    void check_derivs_off() noexcept { m_check_derivs = false; }

    // Geometry nodes: the geometry record, a separator, then the node record
    // with the node body and a reference back to the geometry record. The
    // node's debug integer becomes the node record's tag; position advances
    // by one for every node record written.
    void write_g_node(KSV3_g_node* node, std::int32_t& position);
    // The node body shared by every geometry-node record.
    void write_bgeom(KSV3_g_node* node, std::int32_t position, bool with_fixed);
    // "FDEBUG_SET_INT" for a node numbered in a set other than the fixed master set.
    void write_set_instance_int(const KSV3_g_node* node);
    // The resolution biases the host gave the node, strong then weak, each
    // only when it is not 0: the node's own bias, or for a geometry node
    // those of its six components in order.
    void write_resolve_bias(KSV3_basic_g_node* node);
    void write_resolve_bias(KSV3_g_node* node);
    // "POSITION" and "VISIBLE" 2.
    void write_prim(std::int32_t position);
    // "FPATTERN_NODE TAG" and "FMULTIPLIER" of a patterned constraint.
    void write_pattern_node(KSV3_g_node* pattern, std::int32_t multiplier);
    // A blank, the value and a newline.
    void write_discon_entry(double value);
    // A parametric curve, sweep or spin surface as a sampled curve with the
    // records of the node (and surface); the tag of the node record.
    std::int32_t write_parametric(std::int32_t samples, KSV3_g_node* node, std::int32_t position);
    // The sampling block of a curve: discontinuities with both sides, help
    // parameters, then the regular samples of every segment.
    void generate_sample_points(KSV3_g_node* node, std::int32_t samples, double upper, double lower);
    // A spline curve from its spline data: shape, settings, interpolation
    // conditions (a record each), the node record, and a freedom record per
    // fixed control point; the tag of the node record.
    std::int32_t write_spline(KSV3_spline_g_node_data* data, std::int32_t& position);
    // The shape and settings of a spline and its condition records, whose
    // tags go into tags (sized to the number of conditions by the caller).
    void write_spline_properties(KSV3_spline_g_node_data* data, std::int32_t& position,
                                 Tarvo::ksv3::utility::v1::vector<std::int32_t, 16>& tags);
    // A spline surface: shape record, then the node record; its tag.
    std::int32_t write_spline_surface(KSV3_spline_surface_g_node_data* data, std::int32_t& position);
    // Sweep and spin surfaces generated by a spline: the surface record (with
    // the generator's properties when the generator is the surface's own),
    // the node record and the generator's spline tail; the node record's tag.
    std::int32_t write_sweep_spline(KSV3_gen_surf_data* data, std::int32_t& position);
    std::int32_t write_spin_spline(KSV3_gen_surf_data* data, std::int32_t& position);
    // A linear or circular pattern node: its representative value, kind,
    // base and direction (without a reference node), then the node record.
    void write_pattern(KSV3_g_node* node, std::int32_t position);
    // An array pattern: a geometry record at the origin, then the node
    // record with the tags of its pattern nodes.
    void write_array_pattern_g_node(KSV3_array_pattern_g_node* node, std::int32_t position);
    // A set node: its geometry record (placed at the centre of its members),
    // then the node record with its member tags and whether all its freedoms count.
    void write_set_g_node(KSV3_set_g_node* set, std::int32_t position);
    // The member tag lines of a set, eight tags to a line; with a filter
    // only nodes that carry it take part (when the graph is not initialised).
    void write_set_members(KSV3_set_g_node* set, bool flag, const KSV3_flag* filter);
    // A parametric surface as a grid of samples; the tag of the node record.
    std::int32_t write_parasurf(std::int32_t samples, KSV3_g_node* node, std::int32_t position);
    // Sample blocks of the node's surface: at two discontinuities (four
    // sides), at a u discontinuity and a v value, at a u value and a v
    // discontinuity (two sides each), one block of given sides through the
    // discontinuity data, and one plain block.
    void write_parasurf_sample(KSV3_g_node* node, std::int32_t u_index, std::int32_t v_index);
    void write_parasurf_sample(KSV3_g_node* node, std::int32_t u_index, double v);
    void write_parasurf_sample(KSV3_g_node* node, double u, std::int32_t v_index);
    void write_parasurf_sample(KSV3_g_node* node, std::int32_t u_index, std::int32_t v_index, double u, double v,
                               KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side);
    void write_parasurf_sample(KSV3_g_node* node, double u, double v);

    // Exactly length characters, unchanged.
    void write(const char* text, std::size_t length);
    void flush_stream();
    // The message for a writer that finds its output broken.
    void error() const;

    // --- collected nodes ---------------------------------------------------------------
    // For a derived writer that chooses its geometry nodes itself: they are
    // taken in the order pushed, with the host's dimension nodes listed as
    // collect does. Nothing is numbered.
    void new_node_arrays(const Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4>& nodes);
    void delete_node_arrays() noexcept;
    // Each collected node's debug integer becomes its 1-based position in
    // the list that holds it (0 for all when list_order is false), and so do
    // those of the links of every geometry node when the graph is initialised.
    void set_node_ints_as_list_order(bool list_order);
    // The set's instances get their debug integers.
    void number_set_instances(KSV3_set_g_node* set, bool list_order);
    // 1-based index of the node among the collected geometry nodes, 0 if absent.
    std::int32_t basic_g_node_list_pos(const KSV3_basic_g_node* node) const;
    // The variable's number: its 1-based position among the collected
    // variable (number) nodes, 0 if absent.
    std::int32_t var_g_node_list_pos(const KSV3_basic_g_node* node) const;
    // The node belongs to a partition other than the one written.
    bool wrong_partition(const KSV3_d_node* d) const;
    bool wrong_partition(const KSV3_e_node* e) const;
    bool wrong_partition(const KSV3_r_node* r) const;
    std::int32_t n_g_nodes() const noexcept { return m_n_g_nodes; }
    std::int32_t n_d_nodes() const noexcept { return m_n_d_nodes; }
    std::int32_t n_e_nodes() const noexcept { return m_n_e_nodes; }
    std::int32_t n_r_nodes() const noexcept { return m_n_r_nodes; }
    KSV3_basic_g_node* g_node_at(std::int32_t index) const { return m_g_nodes[index]; }
    KSV3_d_node* d_node_at(std::int32_t index) const { return m_d_nodes[index]; }
    KSV3_node_list& spare_list() noexcept { return m_spare_list; }

    // --- constraint and dimension records -------------------------------------------
    // The help-point records of one end: the tag of its data record, -1 when none.
    std::int32_t write_help_point(KSV3_d_node* d, KSV3_g_node* end);
    // A dimension: centre point, constraint group and the dimension's entries.
    void write_dimension(KSV3_d_node* d, std::int32_t position, bool use_original_geometry);
    // "START ANGLE": the angle the host gives an angle dimension's variable to start from.
    void write_start_angle(KSV3_d_node* d);
    // "FHALF_SPACE" with the code of the two ends' half spaces.
    void write_half_space(KSV3_d_node* d);
    // The code written for the half spaces a and b of the two ends
    // (0 not specified, 1 positive, 2 negative).
    static std::int32_t half_space_code(std::int32_t a, std::int32_t b) noexcept;

    // "FEQUAL_DISTANCE_NODE TAG": the equal-distance value a constraint shares.
    void write_eqd_node(KSV3_equal_dimension_value* value);
    // The array pattern and its multipliers of an array-patterned constraint.
    void write_array_pattern_d_node(KSV3_array_pattern_d_node* node);
    // "FRELATIVE_TRANSFORM TAG": the relative transform of a constraint.
    void write_relative_transform_node(KSV3_g_node* node);
    // A radius (r) node: centre point, optional expression, internal
    // dimension and the dimension record, whose tag the node then carries.
    void write_radius(KSV3_r_node* r, std::int32_t position);

    // --- variables, equal distances, equations, relative transforms -------------------
    // Records without a shape of their own, stacked in a display column at
    // the column's index; see KSV3_stacked_record_height.
    void write_variable(KSV3_variable_g_node* variable, std::int32_t position, std::int32_t column);
    void write_eqd_value(KSV3_equal_dimension_value* value, std::int32_t position, std::int32_t column);
    void write_linear_equation(KSV3_e_node* e, std::int32_t position, std::int32_t column);
    void write_linear_inequality(KSV3_e_node* e, std::int32_t position, std::int32_t column);
    void write_non_linear_equation(KSV3_e_node* e, std::int32_t position, std::int32_t column);
    // The "TERMS" and "GIVEN_TERMS" lists of a linear equation or inequality
    // (the caller ends the second); appends the equation's text and answers
    // its constant.
    double get_equation(KSV3_e_node* e, std::string& text);
    double get_inequality(KSV3_e_node* e, std::string& text);
    // The text of a non-linear equation: f(v1,v3)=0.
    void get_nl_equation(KSV3_e_node* e, std::ostream& out);
    // A relative-transform node: its geometry record with the transform,
    // then the node record.
    void write_relative_transform(KSV3_g_node* node, std::int32_t position);

    KSV3_transmit_graph* graph() const noexcept { return m_graph; }
    KSV3_idimension_system* idim_sys() const noexcept { return m_idim_sys; }
    std::ostream& ostream() const noexcept { return m_stream; }
    bool check_derivs() const noexcept { return m_check_derivs; }
    std::int32_t partition_number() const noexcept { return m_partition_number; }
    std::int32_t line_number() const noexcept { return m_line_number; }
    std::int32_t journal_command_number() const noexcept { return m_journal_command_number; }

protected:
    // Lists the model's nodes into the arrays, sorted by creation, numbers
    // them by list order and restarts the tags.
    void collect();
    // Writes every record, then gives the node integers back and frees the arrays.
    void write(std::int32_t samples, bool untransformed);

private:
    void write_records();
    // The equation and radius nodes of every partition, in list order.
    void list_e_and_r_nodes();
    // The expression record naming a dimension's variable (with the
    // variable's labels when asked); its tag.
    std::int32_t write_expression(KSV3_variable_g_node* variable, bool with_details);
    // The entries by which a dimension refers to its expression record.
    void write_expression_references(KSV3_variable_g_node* variable, std::int32_t expression);
    // The shared body of linear equations and inequalities.
    void write_linear(KSV3_e_node* e, std::int32_t position, std::int32_t column, bool inequality);
    // The tag of the record written last.
    std::int32_t last_tag() const noexcept { return m_tag - 1; }
    void write_line(const char* keyword, const std::string& value, const char* end);
    void write_list_item(const std::string& item);
    void write_check_message(const char* file_kind, const char* journal_kind, const char* text);
    bool data_checking_on() const;
    // One sample block of a surface: u, v, the point, then the partials in
    // u, v, uu, uv and vv, then a blank line.
    void write_surface_sample_block(double u, double v, const KSV3_vec_3d& p, const KSV3_vec_3d& pu,
                                    const KSV3_vec_3d& pv, const KSV3_vec_3d& puu, const KSV3_vec_3d& puv,
                                    const KSV3_vec_3d& pvv);
    // The records that follow a spline's node record.
    void write_spline_tail(KSV3_spline_g_node_data* data, std::int32_t node_tag, std::int32_t& position,
                           const Tarvo::ksv3::utility::v1::vector<std::int32_t, 16>& tags);
    // The generated-surface records shared by sweeps and spins.
    std::int32_t write_generated_spline(KSV3_gen_surf_data* data, std::int32_t& position, bool spin);
    // The end of a list whose items share the key's line: a blank and a newline.
    void write_inline_list_end();
    // A list of tags eight to a line, the first line after the key; nothing for no tags.
    void write_tag_lines(const char* key, const std::vector<std::int32_t>& tags);
    // The strong and the weak user bias of one component under their keys.
    void write_biases(const KSV3_res_bias_comp* bias, const char* strong, const char* weak);
    // A line holding only text, with no blank before its newline.
    void write_marker(const char* text);
    // 1 when the node's original set is the host's (its geometry has a host pointer).
    static bool in_host_set(const KSV3_g_node* node);
    // The shape record of an analytic geometry node (types 0 to 8), naming
    // the class of its node record and the key that refers back to it.
    void write_analytic_geometry(KSV3_g_node* node, std::int32_t geometry_tag, const char*& node_class,
                                 const char*& back_reference);

    KSV3_ksv_globals* m_globals;             // resolutions and journaller of the system
    KSV3_transmit_graph* m_graph;            // the graph written
    KSV3_idimension_system* m_idim_sys;      // the internal dimension system
    std::ostream& m_stream;                  // where every line goes
    bool m_host_nodes_only;                  // list only the host's nodes
    std::int32_t m_line_number = 0;          // lines written so far
    std::size_t m_column = 0;                // characters on the current list line
    std::int32_t m_tag = 1;                  // the next record tag
    std::int32_t m_journal_command_number;   // journal call number for the header, 0 or less: none
    bool m_check_derivs = false;             // derivatives are checked while sampling
    std::int32_t m_samples_per_segment = 10; // samples per parametric segment
    std::int32_t m_partition_number;         // 0: every partition
    KSV3_node_list m_spare_list{"", -1};     // member list for derived writers
    // The collected nodes; copies of the writer share them.
    std::shared_ptr<KSV3_basic_g_node*[]> m_g_nodes;
    std::shared_ptr<KSV3_d_node*[]> m_d_nodes;
    std::shared_ptr<KSV3_e_node*[]> m_e_nodes;
    std::shared_ptr<KSV3_r_node*[]> m_r_nodes;
    std::int32_t m_n_g_nodes = 0;
    std::int32_t m_n_d_nodes = 0;
    std::int32_t m_n_e_nodes = 0;
    std::int32_t m_n_r_nodes = 0;
};

// The node is fixed in its own right: host-fixed, or p-fixed or fixed by a
// set copy, and not only preferred fixed.
bool really_fixed(const KSV3_basic_g_node* node);
// The mean of the values of the set's associated geometry nodes; the origin when it has none.
KSV3_vec_3d KSV3_centre_of_set(KSV3_set_g_node* set);

// The mean of the values at both ends of every star (patterned) constraint
// on the node's links; the origin when there is none.
KSV3_vec_3d KSV3_star_ends_mean(const KSV3_g_node* node);

// Ascending order of two parameter values; 0 when they are equal or either is NaN.
std::int32_t compare_parameters(const double* a, const double* b);

// Gives each node its 1-based position in the list that holds it as its
// debug integer (walking each list once), or 0 to every node when list_order is false.
void KSV3_number_nodes_by_list_order(KSV3_ksv_globals* globals, KSV3_node* const* nodes, std::int32_t count,
                                     bool list_order);
