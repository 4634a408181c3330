#pragma once
// TPX_LNK_interface: the assembly manager's service object on a world. It
// keeps the placements saved between assembly steps and the flags of an
// assembly sequence; the contact, clearance and collision questions it
// answers run the world's computations.

#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/core_allocator.h"
#include "kernel/foundation/lnk_records.h"
#include "kernel/foundation/typed_stacks.h"

#include <cstdint>

class QV_transform3;
class QV_world;
class TPX_collision_info;
class TPX_instance_set;

// How the initial collisions of an assembly are computed: 1 runs the
// alternative mode of the world's collision computation.
enum TPX_LNK_initial_collision_mode : int {
    TPX_LNK_INITIAL_COLLISION_MODE_STANDARD = 0,
    TPX_LNK_INITIAL_COLLISION_MODE_ALTERNATIVE = 1,
};

// One touching contact: its two points, the instance-set pairs its checks
// cover and the kind of contact.
class LNK_TPX_constraint_data {
public:
    LNK_TPX_constraint_data(const TPX_LNK_clap_data& first, const TPX_LNK_clap_data& second, std::int32_t check_type,
                            std::int32_t kind)
        : first(first), second(second), check_type(check_type), kind(kind)
    {
    }

    TPX_LNK_clap_data first;
    TPX_LNK_clap_data second;
    std::int32_t check_type;
    std::int32_t kind;
};

class TPX_LNK_interface {
public:
    explicit TPX_LNK_interface(QV_world* world) : m_world(world) {}
    ~TPX_LNK_interface();
    TPX_LNK_interface(const TPX_LNK_interface&) = delete;
    TPX_LNK_interface& operator=(const TPX_LNK_interface&) = delete;

    QV_world* world() const { return m_world; }
    bool get_high_accuracy() const { return m_high_accuracy; }
    void set_high_accuracy(bool on) { m_high_accuracy = on; }
    // An assembly-manager sequence of calls is running.
    void start_LNK_sequence() { m_in_sequence = true; }
    void stop_LNK_sequence() { m_in_sequence = false; }
    bool in_LNK_sequence() const { return m_in_sequence; }

    // Keeps the instance set's placement (and, for a set placed as itself,
    // the set's, which is the same) to be put back later; OK.
    TPX_OUTCOME save_transforms(TPX_instance_set* instance);
    // Transforms as four rows of three doubles: the rotation's three rows,
    // then the translation. UNEXPECTED_ENTITY when the transform is not
    // rigid within the world's tolerance; otherwise the saved placement (the
    // given transform) goes onto the instance set and the world's results
    // are marked for recomputation.
    TPX_OUTCOME restore_transforms(TPX_instance_set* instance, const double transform[4][3]);
    TPX_OUTCOME transform_instance(TPX_instance_set* instance, const double transform[4][3]);

    // The contact, clearance and collision questions, measured on vertices,
    // straight edges and planar faces placed in the model; penetration and
    // touching are told apart for convex solids. A question on other
    // geometry fails: an OUTCOME of ERROR, or false, its outputs as they
    // were.
    //
    // The initial collisions: the world's collision run over the assembly's
    // instance sets (mode 1 its alternative mode), its colliding pairs kept
    // here; colliding tells whether there were any.
    TPX_OUTCOME compute_initial_collisions(bool* colliding, TPX_LNK_initial_collision_mode mode);
    // Runs the collision computation afresh and keeps its pairs.
    bool update_initial_collisions(bool* colliding, TPX_LNK_initial_collision_mode mode);
    // The kept pairs become the world's colliding pairs; false before any
    // were computed.
    bool restore_initial_collisions();
    // Pushes one contact record per touching contact of the assembly's
    // instance sets; the caller frees them.
    TPX_OUTCOME find_all_touching(LNK_TPX_constraint_data_stack* out, bool all);
    // The least distance between the start pair's primitives, with the
    // nearest points as the result pair; kept as the world's closest
    // approach.
    bool minimum_approach(TPX_LNK_clap_pair* result, double* distance, bool flag, const TPX_LNK_clap_pair* start,
                          const LNK_clap_pair_stack* pairs);
    // The same, the pair's points becoming the nearest points.
    bool unbounded_minimum(TPX_LNK_clap_pair* pair, double* distance, const LNK_clap_pair_stack* pairs);
    // Whether the two points' primitives meet within resabs; point gets the
    // nearest point on the first, out whether one passes through the other.
    bool overlapping(TPX_LNK_clap_data* first, TPX_LNK_clap_data* second, bool flag, TPX_LNK_clap_data* point,
                     int flags, double* distance, LNK_TPX_constraint_data_stack* contacts, bool* first_out, bool* out);
    // How deep the solids of the pair's two points overlap (0 when they do
    // not); when they do, the record gets the pair of instance sets, the
    // pair's points become the deepest corners and results a new record of
    // them that the caller destroys.
    bool penetrating_collision(TPX_LNK_collision_results** results, TPX_set_pair_record* record, double* depth,
                               bool* penetrating, TPX_LNK_clap_pair* pair);

    // An erased instance set leaves the kept initial collisions; the whole
    // model going empties them.
    void forget(const TPX_instance_set* instance);
    void forget_initial_collisions();

private:
    // One saved placement; a null transform is the identity.
    struct saved_placement {
        TPX_instance_set* instance;
        QV_transform3* transform; // owned
    };

    QV_world* m_world;
    bool m_high_accuracy = false;
    bool m_in_sequence = false;
    TPX_vector<saved_placement> m_saved;
    TPX_collision_info* m_initial = nullptr; // owned, made on first use
    bool m_initial_computed = false;
};
