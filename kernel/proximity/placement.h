#pragma once
// Where a primitive of a set stands in model space, seen through an instance.

class QV_transform3;
class TPX_instance_set;
class TPX_primitive;
struct QV_box3;

// The transform that places an edge, a face, a set or an instance set in
// model space: the holding set's own transform, then the inverse of its host
// transform, then the instance's transform (for an edge, face or set seen
// through one) or the instance set's own. Identities are skipped. False for
// any other primitive, with out the identity.
bool placement_transform(const TPX_primitive* primitive, const TPX_instance_set* instance, QV_transform3* out);

// Replaces the box by the box of its eight corners transformed; nothing for
// the identity.
void transform_box(QV_box3* box, const QV_transform3* transform);
