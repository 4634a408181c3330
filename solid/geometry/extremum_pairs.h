#pragma once
// Choosing among candidate point pairs between two values: candidates come
// as two arrays, first[i] on this value and last[i] on the other. They are
// put in order of distance, and the pair the help points move to is chosen:
// the first whose curve tangents are parallel, or among the leading pairs at
// one distance the one whose tangents are closest to parallel. Concentric
// circular features give their four candidates in closed form.

class KSV3_dir_3d;
class KSV3_g3_globals;
class KSV3_geo_3d;
class KSV3_help_point;
class KSV3_vec_3d;

// Sorts the n pairs by |first[i] - last[i]|, ascending and stable, moving
// the producer's per-pair data a and b (either may be null) with them.
void order_by_distance(KSV3_vec_3d* first, KSV3_vec_3d* last, int* a, int* b, int n);

// With p± = c1 ± r1·u and q± = c2 ± r2·u, the pairs (p-, q+), (p-, q-),
// (p+, q+), (p+, q-); answers 4.
int two_radial_extrema(KSV3_vec_3d* first, KSV3_vec_3d* last, const KSV3_vec_3d& c1, const KSV3_vec_3d& c2, double r1,
                       double r2, const KSV3_dir_3d& u);

// Moves h1 and h2 to the pair nearest their current place, measured in the
// parameters of each value where the help points have them (periodic ones
// the short way round), else in space. With flag set, pairs of two curves
// whose tangents there are not parallel are passed over. False, help points
// left, when no pair is taken.
bool best_extrema(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other, const KSV3_vec_3d* first,
                  const KSV3_vec_3d* last, int n, KSV3_help_point* h1, KSV3_help_point* h2, bool flag);

// Moves h1 and h2 to the first pair unless both values are curves whose
// tangents there are not parallel, in which case the next pair is tried;
// false, with the help points left, when every pair is rejected.
bool best_parallel_extrema(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other,
                           const KSV3_vec_3d* first, const KSV3_vec_3d* last, int n, KSV3_help_point* h1,
                           KSV3_help_point* h2);

// Among the leading pairs at the distance of pair 0 (the list sorted by
// distance), moves h1 and h2 to the one whose curve tangents are closest to
// parallel; pair 0 at once unless both values are curves. False, with the
// help points left, when the tangents at pair 0 cannot be had.
bool closest_extrema_dir_corrected(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other,
                                   const KSV3_vec_3d* first, const KSV3_vec_3d* last, int n, KSV3_help_point* h1,
                                   KSV3_help_point* h2);
