#pragma once
// TPX_touching_solver: how far an instance set can move along a straight
// path before it first touches another of the collision sets. The solve
// steps along the path by the clearance left, which can never step past a
// first contact, until the clearance is within resabs; its stepper holds the
// current estimate. While it runs the world's unload record is busy, so
// that no set data is dropped under it.

#include "kernel/foundation/vec3.h"
#include "kernel/proximity/brent_stepper.h"

class QV_world;
class TPX_instance_set;

class TPX_touching_solver {
public:
    explicit TPX_touching_solver(QV_world* world) : m_world(world) {}

    // ratio: the part of the path moved at the first touch (touches true),
    // or 1 when the whole path stays clear. False when a pair cannot be
    // measured, when the set penetrates another at the start, or when no
    // touch is settled within the step limit.
    bool solve(TPX_instance_set* moving, const QV_vec3& path, double* ratio, bool* touches);
    const TPX_brent_stepper& stepper() const { return m_stepper; }

private:
    bool advance(TPX_instance_set* moving, const QV_vec3& path, double* ratio, bool* touches);

    QV_world* m_world;
    TPX_brent_stepper m_stepper{0.0};
};
