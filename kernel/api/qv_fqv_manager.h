#pragma once
// The world's call-back manager: every call into the host goes through one of
// its wrappers, which finds the function in the world's registry (else the
// library default, else reports it missing), journals the call and the
// answer, presets some answers and checks the geometry the host returns.

#include "kernel/api/tpx_callback_registry.h"

class QV_world;
class QV_JOURNAL;
class TPX_journal_file;

class QV_FQV_manager {
public:
    explicit QV_FQV_manager(QV_world* world) : world(world) {}

    // Model data.
    TPX_F_OUTCOME QV_FQV_edge_type(TPX_AP* ap, TPX_AG* edge, TPX_EDGE_TYPE* type);
    TPX_F_OUTCOME QV_FQV_edge_data(TPX_AP* ap, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME QV_FQV_line_data(TPX_AP* ap, TPX_AG* edge, double* point, double* direction);
    TPX_F_OUTCOME QV_FQV_circle_data(TPX_AP* ap, TPX_AG* edge, double* centre, double* axis, double* radius);
    TPX_F_OUTCOME QV_FQV_edge_parameter_range(TPX_AP* ap, TPX_AG* edge, double* start, double* end);
    TPX_F_OUTCOME QV_FQV_generic_curve_parameter_property(TPX_AP* ap, TPX_AG* edge, double* start, double* end,
                                                          int* flag);
    TPX_F_OUTCOME QV_FQV_face_type(TPX_AP* ap, TPX_AG* face, TPX_FACE_TYPE* type);
    TPX_F_OUTCOME QV_FQV_face_sense(TPX_AP* ap, TPX_AG* face, TPX_F_FACE_SENSE* sense);
    TPX_F_OUTCOME QV_FQV_plane_data(TPX_AP* ap, TPX_AG* face, double* point, double* normal);
    TPX_F_OUTCOME QV_FQV_cylinder_data(TPX_AP* ap, TPX_AG* face, double* axis_point, double* axis, double* radius);
    TPX_F_OUTCOME QV_FQV_sphere_data(TPX_AP* ap, TPX_AG* face, double* centre, double* radius);
    TPX_F_OUTCOME QV_FQV_edge_box(TPX_AP* ap, TPX_AG* edge, double* box);
    TPX_F_OUTCOME QV_FQV_face_box(TPX_AP* ap, TPX_AG* face, double* box);
    TPX_F_OUTCOME QV_FQV_set_box(TPX_AP* ap, TPX_AG* set, double* box);
    TPX_F_OUTCOME QV_FQV_face_edge_uvbox(TPX_AP* ap, TPX_AG* face, TPX_AG* edge, double* uvbox);
    TPX_F_OUTCOME QV_FQV_vertex_data(TPX_AP* ap, TPX_AG* vertex, double* position);
    TPX_F_OUTCOME QV_FQV_set_load(TPX_AP* ap, TPX_AG* set);

    // Miscellaneous.
    TPX_F_OUTCOME QV_FQV_debug_message(TPX_AP* ap, TPX_DEBUG_MESSAGE_TYPE type, const char* title, const char* message);

    // Reports that the required function of this tag is missing.
    void report_unregistered(TPX_AP* ap, const char* tag);
    // Makes a returned direction a unit vector; a vector too short to use
    // becomes (1, 0, 0) and the answer is false.
    bool normalise_direction(double* direction) const;

private:
    template <class Register, class F>
    F resolve(TPX_callback_registry<Register>* registry, F Register::*field, TPX_AP* ap, const char* tag,
              TPX_journal_file*& jfile);
    // The journal file that data-check messages go to, or null when the
    // checks are off.
    TPX_journal_file* check_journal() const;
    // A check message about the call just made.
    void check_failed(QV_JOURNAL& entry, TPX_journal_file* jfile, const char* message) const;
    // The per-axis order check of a box, with its three messages.
    void check_box(QV_JOURNAL& entry, const double* box, const char* const messages[3]) const;
    TPX_F_OUTCOME box(TPX_F_OUTCOME (*TPX_MDF_register::*field)(TPX_AP*, TPX_AG*, double*), const char* tag,
                      const char* const messages[3], TPX_AP* ap, TPX_AG* entity, double* box);

    QV_world* world;
};
