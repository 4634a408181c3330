#pragma once
// TPX_collision_info: the world's record of what its last collision run
// found: the faces and the instance sets found in contact, and one record
// per collision for the collision service. The run fills it; the world's
// enquiries read it.

#include "kernel/api/tpx_records.h"
#include "kernel/foundation/core_allocator.h"
#include "kernel/foundation/lnk_records.h"
#include "kernel/foundation/mutex.h"
#include "kernel/proximity/incremental_transforms.h"

class TPX_face;
class TPX_instance_set;

class TPX_collision_info {
public:
    struct face_contact {
        TPX_face* face;
        TPX_instance_set* instance; // null for a face of a set placed as itself
    };

    // Forgets every finding; under the record's own mutex.
    void clear();
    // Forgets the findings about an instance set that is going away, and its
    // moves; under the record's own mutex.
    void forget(const TPX_instance_set* instance);

    // The pairs of instance sets found colliding, in the order found.
    void record_pair(TPX_instance_set* first, TPX_instance_set* second);
    bool contains_pair(const TPX_instance_set* first, const TPX_instance_set* second) const;
    bool no_colliding_pairs() const { return colliding_pairs.is_empty(); }
    int colliding_pair_count() const { return colliding_pairs.first_sets().size(); }
    // The pairs become those of the other record.
    void copy_pairs_from(const TPX_collision_info& other);
    void clear_pairs();

    TPX_vector<face_contact> face_contacts;
    TPX_vector<TPX_instance_set*> set_contacts;
    TPX_vector<TPX_IFR_collision_info> colliding_data;
    TPX_set_pair_record colliding_pairs;
    // Set by the model-definition calls: the findings are out of date.
    bool changed = false;
    // The instance sets moved since the findings were made.
    TPX_incremental_transforms incremental_transforms;

private:
    TPX_mutex m_mutex;
};
