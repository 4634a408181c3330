#pragma once
// QV_sarc_uv_data: a surface arc on a host-evaluated surface described in
// the surface's parameter space: the (u, v) of its ends, whether it runs
// along a parameter line and which way, whether the curve parameter maps
// linearly onto (u, v), and its uv box.

class QV_sarc_uv_data {
public:
    // How the arc lies along the parameter lines.
    enum isopar_kind : int { undecided = 0, u_constant = 1, v_constant = 2, neither = 3 };

    QV_sarc_uv_data(double start_u, double start_v, double end_u, double end_v, const double box[4]);
    ~QV_sarc_uv_data();
    // Duplicates the map when there is one.
    QV_sarc_uv_data(const QV_sarc_uv_data& other);
    QV_sarc_uv_data& operator=(const QV_sarc_uv_data&) = delete;

    double start_u = 0.0;
    double start_v = 0.0;
    double end_u = 0.0;
    double end_v = 0.0;
    int kind = undecided;
    // For the constant kinds: the arc runs along the increasing free parameter.
    bool alignment = true;
    bool can_map = false;
    // a_u, b_u, a_v, b_v with u = t a_u + b_u and v = t a_v + b_v; only
    // with can_map. Owned.
    double* map = nullptr;
    // u min, v min, u max, v max; u max below u min is no box.
    double uvbox[4] = {1.0, 1.0, -1.0, -1.0};

    bool has_box() const { return uvbox[2] >= uvbox[0]; }
};
