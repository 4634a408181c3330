#pragma once
// Prepares a dimension for a jiggled computation (of its value, residual or
// derivatives) for the life of the scope and tidies it on every exit path:
// through the bond data when built from one, else through the dimension
// data. Whether the preparation does anything is the dimension's decision.

class KSV3_bond_data;
class KSV3_d_node;
class KSV3_dimension_data;
class KSV3_geometry;

class KSV3_jiggled_dimensions_compute_scope {
public:
    explicit KSV3_jiggled_dimensions_compute_scope(KSV3_bond_data& bond) noexcept;
    // The node's dimension data, with the geometries of its gact and goth
    // ends.
    explicit KSV3_jiggled_dimensions_compute_scope(const KSV3_d_node* node);
    KSV3_jiggled_dimensions_compute_scope(KSV3_dimension_data* data, KSV3_geometry* first,
                                          KSV3_geometry* second) noexcept;
    ~KSV3_jiggled_dimensions_compute_scope();
    KSV3_jiggled_dimensions_compute_scope(const KSV3_jiggled_dimensions_compute_scope&) = delete;
    KSV3_jiggled_dimensions_compute_scope& operator=(const KSV3_jiggled_dimensions_compute_scope&) = delete;

private:
    KSV3_bond_data* m_bond = nullptr;      // not owned
    KSV3_dimension_data* m_data = nullptr; // not owned
};
