// The face's material sense: asked of the host once, then read from the
// stored sense code.

#include "kernel/api/qv_fqv_manager.h"
#include "kernel/api/qv_journal.h"
#include "kernel/api/qv_world.h"
#include "kernel/topology/face.h"
#include "kernel/topology/primitive_description.h"

#include <string>

int TPX_face::sense() const
{
    // The sense is a lazily settled cache: the first reader asks the host.
    if (get_sense() == 0)
        const_cast<TPX_face*>(this)->settle_sense();
    int answer = 0;
    if (get_sense() == 2)
        answer = 1;
    else if (get_sense() == 3)
        answer = -1;
    return flip_face_sense() ? -answer : answer;
}

void TPX_face::settle_sense()
{
    TPX_mutex_lock_guard<TPX_mutex> guard(&m_lazy_mutex);
    if (get_sense() != 0)
        return;
    QV_world* world = get_world();
    QV_FQV_manager* host = world ? world->callback_manager : nullptr;
    int on_solid = 0;
    if (!host ||
        host->QV_FQV_face_is_boundary_of_solid(world->application_pointer, get_ap(), &on_solid) != TPX_F_OUTCOME_OK ||
        on_solid == 0) {
        set_sense(1);
        return;
    }
    TPX_F_FACE_SENSE answer = TPX_F_FACE_SENSE_UNKNOWN;
    host->QV_FQV_face_sense(world->application_pointer, get_ap(), &answer);
    const bool reversed = world->surface_simplification == TPX_SURFACE_SIMPLIFICATION_ON && get_simp_reversed();
    if (answer == TPX_F_FACE_SENSE_OUT || answer == TPX_F_FACE_SENSE_IN) {
        const bool same = (answer == TPX_F_FACE_SENSE_OUT) != reversed;
        set_sense(same ? 2 : 3);
        return;
    }
    set_sense(1);
    if (world->application_data_checking > 0) {
        if (TPX_journal_file* jfile = world->jfile(0, true)) {
            const std::string text =
                "face " + TPX_primitive_description(*this) + " borders a solid but has unknown face sense";
            QV_JOURNAL entry(jfile, nullptr, nullptr);
            entry.application_error_message(jfile, text.c_str(), 1);
        }
    }
}
