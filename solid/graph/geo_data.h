#pragma once
// KSV3_geo_data: the geometry-configuration record of one analytic
// placement: the geometry being placed, the root that selects among its
// solutions and up to eleven bonds that tie it to known geometry. Bonds are
// always reached through the bond index, so reordering them swaps index
// entries and never moves a bond record.

#include "solid/foundation/root.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/bond_data.h"

#include <array>
#include <cstdint>
#include <utility>

class KSV3_g3_globals;
class KSV3_h_node;

class KSV3_geo_data {
public:
    static constexpr std::int32_t max_bonds = 11;

    // For the geometry, six freedoms left and no bond yet; the index starts
    // as the identity and every bond names this record as its owner.
    KSV3_geo_data(KSV3_g3_globals* globals, KSV3_geometry* geometry) noexcept;
    // The same under an alias kind, with the root given (zero for none).
    KSV3_geo_data(KSV3_g3_globals* globals, KSV3_geometry* geometry, KSV3_alias_type alias,
                  const KSV3_root* root) noexcept;
    KSV3_geo_data(const KSV3_geo_data& other);
    KSV3_geo_data& operator=(const KSV3_geo_data& other);
    ~KSV3_geo_data() = default;

    // Fields of bond i, read through the index.
    KSV3_geometry_type applies_to(std::int32_t i) const noexcept { return cbond(i).applies_to(); }
    KSV3_geometry_type applies_to_f(std::int32_t i) const noexcept { return cbond(i).applies_to_f(); }
    KSV3_dimension_data* d_data(std::int32_t i) const noexcept { return cbond(i).dim_data(); }
    const KSV3_dir_3d* daxis(std::int32_t i) const noexcept { return cbond(i).daxis(); }
    // The transform of bond i's dimension when a transform defines it.
    const KSV3_transform_3d& defined_by_transform(std::int32_t i) const noexcept
    {
        return cbond(i).positioning_transform();
    }
    KSV3_droot& droot(std::int32_t i) noexcept { return bond(i).droot(); }
    dimension_type dtype(std::int32_t i) const noexcept { return cbond(i).dtype(); }
    bool ftype(std::int32_t i) const noexcept { return cbond(i).ftype(); }
    KSV3_geometry* geom_f(std::int32_t i) const noexcept { return cbond(i).geom_f(); }
    KSV3_geometry_type gtype_f(std::int32_t i) const noexcept { return cbond(i).gtype_f(); }
    std::int32_t list_position_f(std::int32_t i) const noexcept { return cbond(i).list_position(); }
    bool minimum(std::int32_t i) const noexcept { return cbond(i).minimum(); }
    KSV3_vec_3d offset(std::int32_t i) const noexcept { return cbond(i).offset(); }
    bool ord(std::int32_t i) const noexcept { return cbond(i).ord(); }
    bool pattern_value_only(std::int32_t i) const noexcept { return cbond(i).pattern_value_only(); }
    KSV3_geometry* third(std::int32_t i) const noexcept { return cbond(i).third(); }
    KSV3_alias_type to_alias_type(std::int32_t i) const noexcept { return cbond(i).to(); }
    KSV3_alias_type to_alias_type_f(std::int32_t i) const noexcept { return cbond(i).to_f(); }
    double value(std::int32_t i) const noexcept { return cbond(i).value(); }

    // Own fields.
    KSV3_g3_globals* globals() const noexcept { return m_globals; }
    KSV3_geometry* geometry() const noexcept { return m_geometry; }
    KSV3_alias_type alias_type() const noexcept { return m_alias_type; }
    std::int32_t bond_index(std::int32_t i) const noexcept { return m_bond_index[i]; }
    void set_bond_index(std::int32_t i, std::int32_t position) noexcept { m_bond_index[i] = position; }
    bool made_redundants() const noexcept { return m_made_redundants; }
    void set_made_redundants(bool b) noexcept { m_made_redundants = b; }
    std::int32_t numb() const noexcept { return m_numb; }
    std::int32_t freedoms() const noexcept { return m_freedoms; }
    std::int32_t slots() const noexcept { return m_slots; }
    bool radius_free(std::int32_t i) const noexcept { return m_internal_free[i]; }
    void set_internal_freedom_free(bool free, std::int32_t i) noexcept { m_internal_free[i] = free; }
    const KSV3_root& root() const noexcept { return m_root; }
    void set_root(const KSV3_root& root) noexcept { m_root = root; }
    bool dynamic_undo() const noexcept { return m_dynamic_undo; }
    void set_dynamic_undo(bool b) noexcept { m_dynamic_undo = b; }
    bool jiggled_compute() const noexcept { return m_jiggled_compute; }
    void set_jiggled_compute(bool b) noexcept { m_jiggled_compute = b; }
    // The freedoms of the geometry left free by the bonds taken so far.
    std::int32_t free_freedoms() const noexcept { return m_freedoms; }
    void set_free_freedoms(std::int32_t n) noexcept { m_freedoms = n; }
    // Appends a copy of the source's bond i (owned here); false when full.
    bool load(const KSV3_geo_data& source, std::int32_t i);
    // Appends a copy of the bond; false when full.
    bool append(const KSV3_bond_data& bond);
    // Appends the bond of link (its dimension against the geometry at the
    // link's other end); false when full or when the other end has no
    // geometry. Least form: the bond takes the dimension's type, minimum
    // flag and value; the per-kind loading (help points, alias ends) comes
    // with the configuration index.
    bool load(const KSV3_h_node& link);
    void swap_indices(std::int32_t i, std::int32_t j) noexcept { std::swap(m_bond_index[i], m_bond_index[j]); }
    // Sets bond i's dimension type and its original type.
    void set_dtype(std::int32_t i, dimension_type type) noexcept { bond(i).load_dtype(type); }
    // A bond carries the mark that placement for the assembly manager is not singular.
    bool not_singular_for_lnk() const noexcept;
    // Bond i, through the index.
    KSV3_bond_data& bond(std::int32_t i) noexcept { return m_bonds[m_bond_index[i]]; }
    const KSV3_bond_data& cbond(std::int32_t i) const noexcept { return m_bonds[m_bond_index[i]]; }

private:
    // Every field but the bonds.
    void copy_fields(const KSV3_geo_data& other) noexcept;
    // Makes every bond name this record as its owner.
    void own_bonds() noexcept;

    KSV3_g3_globals* m_globals;
    KSV3_geometry* m_geometry;
    KSV3_root m_root;               // zero when none is given
    std::int32_t m_freedoms = 6;    // lowered as bonds are taken into account
    bool m_dynamic_undo = false;    // placement may use the transform's dynamic undo
    bool m_jiggled_compute = false; // placement runs on jiggled values
    KSV3_alias_type m_alias_type = KSV3_ALIAS_SELF;
    std::array<bool, 2> m_internal_free{}; // internal freedom i (a radius, say) is free
    std::int32_t m_slots = 0;              // index entries in use
    std::int32_t m_numb = 0;               // bonds loaded
    std::array<std::int32_t, max_bonds> m_bond_index;
    std::array<KSV3_bond_data, max_bonds> m_bonds;
    bool m_made_redundants = false;
};
