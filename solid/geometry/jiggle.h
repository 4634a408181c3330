#pragma once
// Jiggles: the small, reproducible moves by which the solver leaves a
// singular or ambiguous configuration. Every jiggle is a fixed function of
// the resolutions, the model size and the attempt number, with no random
// source, so that a replayed journal jiggles identically.

class KSV3_dir_3d;
class KSV3_g3_globals;
class KSV3_resolutions;
class KSV3_transform_3d;
class KSV3_vec_3d;

// The rotation angle of attempt n, in radians.
double KSV3_find_jiggle_rotation_angle(const KSV3_resolutions& resolutions, double n);
// The length jiggles are scaled by.
double jiggle_scale(const KSV3_g3_globals* globals);
// The radius change of attempt n.
double KSV3_jiggle_radius_value(const KSV3_g3_globals* globals, double n);
// A translation of attempt a at scale s, in no special direction.
void KSV3_random_translation(double a, double s, KSV3_vec_3d* out);
// The jiggle of attempt (or scale) n: a turn about a fixed skew axis through centre +
// shift (or a shift alone), and a radius change when wanted. A shift that
// points away from avoid is turned halfway towards it. Null outputs are
// not computed.
void jiggle_transform(const KSV3_g3_globals* globals, const KSV3_vec_3d* centre, double n, bool want_radius,
                      bool translation_only, KSV3_transform_3d* transform, double* radius, const KSV3_dir_3d* avoid,
                      bool reverse_angle, bool reverse_all);
