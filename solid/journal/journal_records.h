#pragma once
// Journal writers of the records that cross the 3D interface: bit masks,
// over-defined region pieces, the version triple, the host's file record, the
// call-back table, and B-spline curve, B-spline surface and generated-surface
// records. Each takes the call record and returns it; with no journal file
// it writes nothing.

#include "solid/api/bs_data.h"
#include "solid/api/generated_surface_data.h"
#include "solid/journal/interface_enums.h"
#include "solid/journal/journalling.h"

#include <cstdint>

class KSV3_g_node;
struct KSV3_file;
struct KSV3_version_info;

// One piece of an over-defined region.
struct KSV3_piece_data {
    const void* node;
    const void* first;
    KSV3_dimension_to first_to;
    const void* second;
    KSV3_dimension_to second_to;
    const void* third;
    KSV3_dimension_to third_to;
    KSV3_piece_type type;
    const void* last;
};
struct KSV3_jarray_piece_data {
    const KSV3_piece_data* data;
    std::int32_t count;
};

// Transforms, each 16 doubles read row after row.
struct KSV3_jarray_jtransform_ptr {
    const double* const* data;
    std::int32_t count;
};

// What the record writers read of a spline node when a record leaves a size out.
class KSV3_spline_node_sizes {
public:
    virtual ~KSV3_spline_node_sizes() = default;
    virtual std::int32_t order() const = 0;
    virtual bool periodic() const = 0;
    virtual std::int32_t n_control_points() const = 0;
    virtual std::int32_t n_interp_conditions() const = 0;
    virtual std::int32_t u_order() const = 0;
    virtual std::int32_t v_order() const = 0;
    virtual std::int32_t u_n_control_points() const = 0;
    virtual std::int32_t v_n_control_points() const = 0;
};

// The degrees of freedom one interpolation condition of the type contributes; 0 for an unknown type.
std::int32_t KSV3_n_dof(KSV3_bs_itype type);

// Entries of the host's main call-back table.
constexpr std::int32_t KSV3_frustum_table_size = 97;

KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_piece_data pieces);
KSV3_journalling& operator<<(KSV3_journalling& j, KSV3_jarray_jtransform_ptr transforms);

// "[", the names of the set bits of a B-spline curve mask, "|" between two, "]".
KSV3_journalling& jnl_mask(KSV3_journalling& j, std::uint32_t mask);
KSV3_journalling& spline_mask(KSV3_journalling& j, std::uint32_t mask);
KSV3_journalling& write_generated_surface_mask(KSV3_journalling& j, std::uint32_t mask);
KSV3_journalling& write_generated_surface_status(KSV3_journalling& j, const std::uint32_t* status);
KSV3_journalling& write_data_checking_mode(KSV3_journalling& j, std::uint32_t mode);
KSV3_journalling& write_journal_options(KSV3_journalling& j, std::uint32_t options);

// "{" and the three ints "}"; contents adds "&" before it, or writes NULL.
KSV3_journalling& write_version(KSV3_journalling& j, const KSV3_version_info& version);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_version_info* version);
KSV3_journalling& contents(KSV3_journalling& j, const KSV3_file* file);
// The host's call-back table seen as its entries' addresses in slot order:
// every entry by name and address, NULL where none is registered.
KSV3_journalling& write_frustum_table(KSV3_journalling& j, const void* const* slots);
KSV3_journalling& contents_frustum_table(KSV3_journalling& j, const void* const* slots);

// A record in the pointer form (contents false: the mask and the addresses of
// its arrays) or the contents form (the present items, the arrays sized from
// the record or else from the node); the second mask only when asked.
KSV3_journalling& write_bs_data(KSV3_journalling& j, const KSV3_bs_data* data, bool contents, bool second_mask,
                                const KSV3_spline_node_sizes* node);
KSV3_journalling& write_bs_surface_data(KSV3_journalling& j, const KSV3_bs_surface_data* data, bool contents,
                                        const KSV3_spline_node_sizes* node);
KSV3_journalling& write_generated_surface_data(KSV3_journalling& j, const KSV3_generated_surface_data* data,
                                               bool contents, bool second_mask, const KSV3_spline_node_sizes* node);
