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
#include <string>

#include "solid/journal/interface_enums.h"

class KSV3_dir_3d;
class KSV3_discontinuity_data;
class KSV3_geometry;
class KSV3_transform_3d;
class KSV3_transmit_graph;
class KSV3_idimension_system;
class KSV3_ksv_globals;
class KSV3_node;
class KSV3_vec_3d;
class KSV3_basic_g_node;
class KSV3_p_node;
class KSV3_spline_g_node_data;
class KSV3_v_node;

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
    KSV3_debug_xmt(const KSV3_debug_xmt&) = default;
    KSV3_debug_xmt& operator=(const KSV3_debug_xmt&) = delete;

    // Hands out record tags 1, 2, 3, ...
    virtual std::int32_t next_tag();
    // Ends a list line.
    virtual void write_list_end();
    // The block of solver settings flags in the header.
    virtual void write_dis_lis();
    // Called before anything reaches the stream, so that a derived writer can
    // first pour text it keeps in a buffer of its own into the stream.
    virtual void flush_qv_buffer() {}
    virtual bool xmit_for_lnk() const { return false; }
    virtual void finish_lnk_xmit() {}
    virtual bool xmit_for_vkt() const { return false; }
    virtual void finish_vkt_xmit() {}
    virtual bool xmit_for_udm() const { return false; }
    virtual void finish_udm_xmit() {}
    // Called at the end of every record of the node kind; nothing here.
    virtual void write_udm_details(KSV3_v_node*) {}
    virtual void write_udm_details(KSV3_p_node*) {}
    virtual void write_udm_details(KSV3_spline_g_node_data*) {}
    virtual void write_udm_details(KSV3_basic_g_node*) {}
    virtual ~KSV3_debug_xmt() = default;
    // The file's header: notice, version, build, resolutions and settings.
    virtual void write_header();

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

    // Exactly length characters, unchanged.
    void write(const char* text, std::size_t length);
    void flush_stream();
    // The message for a writer that finds its output broken.
    void error() const;

    KSV3_transmit_graph* graph() const noexcept { return m_graph; }
    KSV3_idimension_system* idim_sys() const noexcept { return m_idim_sys; }
    std::ostream& ostream() const noexcept { return m_stream; }
    bool check_derivs() const noexcept { return m_check_derivs; }
    std::int32_t partition_number() const noexcept { return m_partition_number; }
    std::int32_t line_number() const noexcept { return m_line_number; }
    std::int32_t journal_command_number() const noexcept { return m_journal_command_number; }

private:
    void write_line(const char* keyword, const std::string& value, const char* end);
    void write_list_item(const std::string& item);
    void write_check_message(const char* file_kind, const char* journal_kind, const char* text);
    bool data_checking_on() const;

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
};

// Ascending order of two parameter values; 0 when they are equal or either is NaN.
std::int32_t compare_parameters(const double* a, const double* b);

// Gives each node its 1-based position in the list that holds it as its
// debug integer (walking each list once), or 0 to every node when list_order is false.
void KSV3_number_nodes_by_list_order(KSV3_ksv_globals* globals, KSV3_node* const* nodes, std::int32_t count,
                                     bool list_order);
