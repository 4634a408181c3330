// Whether two faces may interpenetrate: the pre-test that spares the full
// face-face intersection where the surfaces cannot meet.

#include "kernel/foundation/geometry_base.h"
#include "kernel/topology/face.h"

bool TPX_face::may_penetrate_with(TPX_toroidal_face*, QV_svec&, QV_answer&, QV_svec&, QV_answer&)
{
    return true;
}

bool TPX_face::may_penetrate_with(TPX_spherical_face*, QV_svec&, QV_answer&, QV_svec&, QV_answer&)
{
    return true;
}

bool TPX_face::may_penetrate_with(TPX_planar_face*, QV_svec&, QV_answer&, QV_svec&, QV_answer&)
{
    return true;
}

bool TPX_face::may_penetrate_with(TPX_cylindrical_face*, QV_svec&, QV_answer&, QV_svec&, QV_answer&)
{
    return true;
}

bool TPX_face::may_penetrate_with(TPX_conical_face*, QV_svec&, QV_answer&, QV_svec&, QV_answer&)
{
    return true;
}

bool TPX_face::may_penetrate_with(TPX_face*, QV_svec&, QV_answer&, QV_svec&, QV_answer&)
{
    return true;
}

namespace {

// A sphere, cone or torus asked about a plane or a cylinder hands the
// question to that face, itself as the other face and the sides exchanged.
template <class Face, class Other>
bool ask_other_face(Face* face, Other* other, QV_svec& point, QV_answer& on_face, QV_svec& other_point,
                    QV_answer& other_on_face)
{
    return other->may_penetrate_with(face, other_point, other_on_face, point, on_face);
}

} // namespace

bool TPX_spherical_face::may_penetrate_with(TPX_planar_face* other, QV_svec& point, QV_answer& on_face,
                                            QV_svec& other_point, QV_answer& other_on_face)
{
    return ask_other_face(this, other, point, on_face, other_point, other_on_face);
}

bool TPX_spherical_face::may_penetrate_with(TPX_cylindrical_face* other, QV_svec& point, QV_answer& on_face,
                                            QV_svec& other_point, QV_answer& other_on_face)
{
    return ask_other_face(this, other, point, on_face, other_point, other_on_face);
}

bool TPX_conical_face::may_penetrate_with(TPX_planar_face* other, QV_svec& point, QV_answer& on_face,
                                          QV_svec& other_point, QV_answer& other_on_face)
{
    return ask_other_face(this, other, point, on_face, other_point, other_on_face);
}

bool TPX_conical_face::may_penetrate_with(TPX_cylindrical_face* other, QV_svec& point, QV_answer& on_face,
                                          QV_svec& other_point, QV_answer& other_on_face)
{
    return ask_other_face(this, other, point, on_face, other_point, other_on_face);
}

bool TPX_toroidal_face::may_penetrate_with(TPX_planar_face* other, QV_svec& point, QV_answer& on_face,
                                           QV_svec& other_point, QV_answer& other_on_face)
{
    return ask_other_face(this, other, point, on_face, other_point, other_on_face);
}

bool TPX_toroidal_face::may_penetrate_with(TPX_cylindrical_face* other, QV_svec& point, QV_answer& on_face,
                                           QV_svec& other_point, QV_answer& other_on_face)
{
    return ask_other_face(this, other, point, on_face, other_point, other_on_face);
}
