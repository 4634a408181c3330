#pragma once
// Numerical rank, row dependence and null spaces of a dense Jacobian, decided
// from a singular value decomposition of its zero-padded N x N copy
// (N = max(rows, columns)) by looking for gaps between neighbouring singular
// values. Nothing here checks for an abort; callers wrap these in phases.

#include "numeric/matrix.h"

#include <memory>

class KSV3_ksv_globals;

// How a row of the matrix relates to the dropped and weak singular directions.
enum KSV3_row_dependence {
    KSV3_ROW_INDEPENDENT = 0,      // no significant component along a dropped or weak direction
    KSV3_ROW_NEARLY_DEPENDENT = 1, // a significant component along a weak direction
    KSV3_ROW_DEPENDENT = 2         // a significant component along a dropped direction
};

// The numerical rank of a (r x c, N = max(r, c)). Every output may be null,
// and outputs that are not produced are left untouched:
// dependence (N entries), conditioning (smallest kept value over the
// largest), weak_offset (0 or below: the weak boundary's offset from the
// rank boundary), null_space (receives N x k), left_null_space (receives
// N x (k - offset)), singular_values (N values, largest first). With
// absolute_only the rank is decided by the absolute test alone.
int KSV3_matrix_rank(const KSV3_ksv_globals& globals, const Tarvo::ksv3::matrix::v1::matrix& a,
                     KSV3_row_dependence* dependence, double* conditioning, int* weak_offset,
                     std::unique_ptr<Tarvo::ksv3::matrix::v1::matrix>* null_space,
                     std::unique_ptr<Tarvo::ksv3::matrix::v1::matrix>* left_null_space, bool absolute_only,
                     Tarvo::ksv3::matrix::v1::vector* singular_values);

// The rank decision given the factors u, w, v of the zero-padded copy of a
// (u is needed for the dependence and the left null space, v for the null
// space); the other arguments as for KSV3_matrix_rank.
int KSV3_determine_rank(const KSV3_ksv_globals& globals, const Tarvo::ksv3::matrix::v1::matrix& a,
                        const Tarvo::ksv3::matrix::v1::matrix& u, const Tarvo::ksv3::matrix::v1::vector& w,
                        const Tarvo::ksv3::matrix::v1::matrix& v, KSV3_row_dependence* dependence, double* conditioning,
                        int* weak_offset, std::unique_ptr<Tarvo::ksv3::matrix::v1::matrix>* null_space,
                        std::unique_ptr<Tarvo::ksv3::matrix::v1::matrix>* left_null_space, bool absolute_only,
                        Tarvo::ksv3::matrix::v1::vector* singular_values);
