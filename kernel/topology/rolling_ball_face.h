#pragma once
// TPX_rolling_ball_face: a face on a rolling-ball surface. It owns its spine
// edge, which is in no list of the world.

#include "kernel/topology/face.h"

class QV_rolling_ball_surface;

class TPX_rolling_ball_face final : public TPX_face {
public:
    // Takes ownership of the spine edge and the surface; *parameterised is 1
    // when the surface could be parameterised along the spine, else 0.
    TPX_rolling_ball_face(TPX_AG* ag, std::int32_t tag, TPX_edge* spine, QV_rolling_ball_surface* surface,
                          QV_world* world, int* parameterised, TPX_primitive* parent = nullptr);
    ~TPX_rolling_ball_face() override;

    TPX_primitive_type identify() const override { return TPX_ROLLING_BALL_FACE; }
    bool am_i_a(int kind) const override { return kind == TPX_ROLLING_BALL_FACE || TPX_face::am_i_a(kind); }
    TPX_edge* spine_edge() const { return m_spine; }
    QV_rolling_ball_surface* rolling_ball_surface() const;
    void determine_hierarchical_analytic_status() override { set_hierarchically_analytic(false); }

private:
    TPX_edge* m_spine; // owned
};
