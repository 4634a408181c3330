// The header members of primitives, edges and faces: hidden-line data made
// only by the members that ask for it, the view and depth boxes, tangent
// ranges, simplification records, uv boxes and the reflection tests.

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/freeform_surface.h"
#include "kernel/geometry/track.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <memory>
#include <vector>

namespace {

class hidden_line_members : public geometry_test_world {
protected:
    template <class T> T* keep(T* primitive)
    {
        owned.emplace_back(primitive, [](TPX_primitive* p) { TPX_delete(p); });
        return primitive;
    }
    TPX_edge* line_edge()
    {
        auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
        return keep(TPX_new<TPX_linear_edge>(nullptr, 1, line, QV_cvec(line, QV_vec3(0, 0, 0)),
                                             QV_cvec(line, QV_vec3(1, 0, 0)), world, nullptr));
    }
    TPX_face* plane_face()
    {
        auto* plane = TPX_new<QV_plane>(nullptr, world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
        return keep(TPX_new<TPX_planar_face>(nullptr, 2, plane, world, nullptr));
    }
    void TearDown() override
    {
        owned.clear();
        geometry_test_world::TearDown();
    }
    std::vector<std::unique_ptr<TPX_primitive, void (*)(TPX_primitive*)>> owned;
};

TEST_F(hidden_line_members, edge_data_is_made_only_by_the_members_that_ask_for_it)
{
    TPX_edge* edge = line_edge();
    EXPECT_EQ(edge->is_suppressed(), 2);
    EXPECT_EQ(edge->is_voi_computable(), 2);
    EXPECT_FALSE(edge->is_self_hidden());
    EXPECT_FALSE(edge->is_fully_self_occluded());
    using retrieve = QV_enter_leave* (TPX_edge::*)() const;
    const retrieve retrievers[] = {&TPX_edge::retrieve_occluded_data,     &TPX_edge::retrieve_outline_data,
                                   &TPX_edge::retrieve_self_hidden_data,  &TPX_edge::retrieve_own_occluded_data,
                                   &TPX_edge::retrieve_self_occluded_data, &TPX_edge::retrieve_face_outline_left,
                                   &TPX_edge::retrieve_face_outline_right};
    for (retrieve r : retrievers)
        EXPECT_EQ((edge->*r)(), nullptr);
    EXPECT_EQ(edge->get_face_outline_splits(), nullptr);
    EXPECT_EQ(edge->retrieve_local_outline_data(nullptr), nullptr);

    // A get member makes the data and its record; the others stay unmade.
    QV_enter_leave* occluded = edge->get_occluded_data();
    ASSERT_NE(occluded, nullptr);
    EXPECT_EQ(edge->retrieve_occluded_data(), occluded);
    EXPECT_EQ(edge->retrieve_outline_data(), nullptr);
    EXPECT_EQ(edge->is_suppressed(), 2); // the data starts unknown
    struct getter_case {
        QV_enter_leave* (TPX_edge::*get)();
        retrieve again;
    };
    for (const getter_case& c : {getter_case{&TPX_edge::get_self_hidden_data, &TPX_edge::retrieve_self_hidden_data},
                                 getter_case{&TPX_edge::get_face_outline_right, &TPX_edge::retrieve_face_outline_right},
                                 getter_case{&TPX_edge::get_own_occluded_data, &TPX_edge::retrieve_own_occluded_data}}) {
        QV_enter_leave* made = (edge->*c.get)();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ((edge->*c.again)(), made);
    }
    EXPECT_TRUE(edge->is_self_hidden());
    EXPECT_TRUE(edge->is_own_occluded());
    ASSERT_NE(edge->get_local_outline_data(), nullptr);
    EXPECT_EQ(edge->retrieve_local_outline_data(nullptr), nullptr); // kept per instance set

    // Fully self occluded: the list is false all along.
    QV_enter_leave* self_occluded = edge->get_self_occluded_data();
    ASSERT_NE(self_occluded, nullptr);
    EXPECT_FALSE(edge->is_fully_self_occluded()); // a fresh list is true
    self_occluded->set_start_logical(false, 0);
    EXPECT_TRUE(edge->is_fully_self_occluded());
    self_occluded->add_crossing_point(0.5);
    EXPECT_FALSE(edge->is_fully_self_occluded());

    // The two 2-bit answers keep each other.
    edge->set_suppressed(0);
    edge->set_voi_computable(1);
    EXPECT_EQ(edge->is_suppressed(), 0);
    EXPECT_EQ(edge->is_voi_computable(), 1);
    edge->set_suppressed(1);
    EXPECT_EQ(edge->is_voi_computable(), 1);

    edge->get_stitch_data()->second = 7;
    EXPECT_EQ(edge->get_stitch_min(), 7);
    ASSERT_TRUE(edge->add_face_outline_split(QV_cvec(edge->curve(), 0.5, 0)));
    ASSERT_NE(edge->get_face_outline_splits(), nullptr);
    EXPECT_EQ(edge->get_face_outline_splits()->size(), 1);
    edge->erase_face_outline_splits();
    EXPECT_EQ(edge->get_face_outline_splits()->size(), 0);
    EXPECT_NE(edge->get_hidden_data(), nullptr);
}

TEST_F(hidden_line_members, replicas_share_the_data_kept_per_instance_set)
{
    TPX_edge* original = line_edge();
    TPX_edge* replica = line_edge();
    auto* instance = reinterpret_cast<const TPX_instance_set*>(0x70);
    EXPECT_EQ(original->retrieve_table(), nullptr);
    EXPECT_EQ(original->retrieve_stored_qv_data(instance), nullptr);
    QV_edge_data* data = original->provide_qv_data_for_instance(instance);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(original->provide_qv_data_for_instance(instance), data);
    QV_enter_leave* local = data->provide(QV_edge_data::local_outline);
    EXPECT_EQ(original->retrieve_local_outline_data(instance), local);
    replica->synchronise_qv_tables(original);
    EXPECT_EQ(replica->retrieve_table(), original->retrieve_table());
    EXPECT_EQ(replica->retrieve_table()->users(), 2);
    EXPECT_EQ(replica->retrieve_stored_qv_data(instance), data);
    // The table outlives the edge that made it.
    owned.erase(owned.begin());
    EXPECT_EQ(replica->retrieve_table()->users(), 1);
    EXPECT_EQ(replica->retrieve_local_outline_data(instance), local);

    // Faces share theirs the same way; a face synchronised to itself keeps its table.
    TPX_face* face = plane_face();
    TPX_face* other = plane_face();
    face->synchronise_qv_tables(other);
    ASSERT_NE(face->retrieve_table(), nullptr);
    face->synchronise_qv_tables(other);
    EXPECT_EQ(face->retrieve_table()->users(), 2);
    auto* face_data = TPX_new<QV_face_data>();
    ASSERT_TRUE(other->retrieve_table()->insert(instance, face_data));
    EXPECT_EQ(face->retrieve_stored_qv_data(instance), face_data);
}

TEST_F(hidden_line_members, face_data_answers_defaults_until_made)
{
    TPX_face* face = plane_face();
    EXPECT_EQ(face->orientation(), 4);
    EXPECT_EQ(face->is_helical_in_view(), 2);
    EXPECT_EQ(face->visibility_status(), 0);
    EXPECT_EQ(face->visibility_hint(), 0);
    EXPECT_EQ(face->get_sils(), nullptr);
    EXPECT_EQ(face->num_sils(), 0);
    EXPECT_FALSE(face->is_invisible());
    face->lose_interpenetrations(); // nothing to lose

    // Each setter makes the data and changes only its own bits.
    face->set_orientation(9);
    face->set_helical_in_view(1);
    face->set_visibility_status(15);
    face->set_visibility_hint(3);
    face->set_moth_hole(true);
    face->set_outside_voi(true);
    EXPECT_EQ(face->orientation(), 9);
    EXPECT_EQ(face->is_helical_in_view(), 1);
    EXPECT_EQ(face->visibility_status(), 15);
    EXPECT_EQ(face->visibility_hint(), 3);
    EXPECT_TRUE(face->is_moth_hole());
    EXPECT_TRUE(face->is_outside_voi());
    EXPECT_FALSE(face->is_internal_sils());
    EXPECT_FALSE(face->is_active_interpenetration());
    face->set_visibility_status(0);
    face->set_moth_hole(false);
    EXPECT_EQ(face->visibility_hint(), 3);
    EXPECT_EQ(face->orientation(), 9);
    EXPECT_FALSE(face->is_moth_hole());
    EXPECT_TRUE(face->is_outside_voi());
    ASSERT_NE(face->get_sils(), nullptr);

    // Interpenetrations are popped, not freed.
    auto* pair = reinterpret_cast<TPX_penetration_pair*>(0x40);
    face->provide_qv_data()->interpenetrations().push(pair);
    face->provide_qv_data()->interpenetrations().push(pair);
    face->lose_interpenetrations();
    EXPECT_TRUE(face->provide_qv_data()->interpenetrations().empty());
}

// A primitive whose view box is the box of the view's origin.
class boxed final : public TPX_primitive {
public:
    explicit boxed(QV_world* world) : TPX_primitive(nullptr, 3, world) { view_box_for_update().set_rectangular(false); }
    bool set_view_box(const QV_view&) override
    {
        view_box_for_update().set_box(1.0, 1.0);
        return true;
    }
};

TEST_F(hidden_line_members, view_and_depth_boxes)
{
    boxed primitive(world);
    QV_view view(world->res);
    struct pam_case {
        bool perspective;
        bool rectangular;
    };
    // A perspective view keeps the kind the box had; a parallel view makes
    // it rectangular, and a later perspective view keeps that.
    for (const pam_case& c : {pam_case{true, false}, pam_case{false, true}, pam_case{true, true}}) {
        view.set_view(QV_vec3(0, 0, 10), c.perspective);
        EXPECT_TRUE(primitive.set_view_box_for_pam(view));
        EXPECT_EQ(primitive.view_box().is_rectangular(), c.rectangular);
        EXPECT_TRUE(primitive.view_box_valid());
    }
    primitive.invalidate_view_box();
    EXPECT_FALSE(primitive.view_box_valid());

    const double infinity = world->res->infinity();
    EXPECT_FALSE(primitive.depth_box_valid());
    EXPECT_EQ(primitive.depth_box().get_min(), -infinity);
    EXPECT_EQ(primitive.depth_box().get_max(), infinity);
    primitive.set_depth_box(QV_interval(1.0, 2.0));
    EXPECT_TRUE(primitive.depth_box_valid());
    primitive.invalidate_depth_box();
    EXPECT_FALSE(primitive.depth_box_valid());
    EXPECT_EQ(primitive.depth_box().get_max(), infinity);
}

TEST_F(hidden_line_members, tangent_ranges_simplification_and_uv_boxes)
{
    TPX_edge* edge = line_edge();
    TPX_face* face = plane_face();
    for (TPX_primitive* p : {static_cast<TPX_primitive*>(edge), static_cast<TPX_primitive*>(face)}) {
        p->set_tangent_range_full();
        const QV_tangent_range full = p == edge ? edge->tangent_range() : face->tangent_range();
        EXPECT_EQ(full.bits(), 0xffffffffu);
        EXPECT_EQ(full.count(), 32);
        p->reset_tangent_range();
        const QV_tangent_range none = p == edge ? edge->tangent_range() : face->tangent_range();
        EXPECT_EQ(none.count(), 0);
    }
    edge->set_tangent_range(0x0f0u);
    EXPECT_EQ(edge->tangent_range().count(), 4);

    EXPECT_FALSE(face->is_simplified());
    EXPECT_EQ(face->get_original_type(), 0);
    EXPECT_FALSE(face->get_simp_reversed());
    ASSERT_TRUE(face->set_simplification_data(29, false));
    EXPECT_TRUE(face->is_simplified());
    EXPECT_EQ(face->get_original_type(), 29);
    EXPECT_TRUE(face->get_simp_reversed());
    ASSERT_TRUE(edge->set_simplification_data(16, true));
    EXPECT_TRUE(edge->is_simplified());
    EXPECT_EQ(edge->get_original_type(), 16);

    EXPECT_FALSE(face->uvbox_set());
    EXPECT_EQ(&face->uvbox(), &TPX_face::sbox_unset);
    ASSERT_TRUE(face->set_uvbox(QV_box2(0, 0, 1, 2, true)));
    EXPECT_TRUE(face->uvbox_set());
    EXPECT_EQ(face->uvbox().v_max(), 2.0);
    EXPECT_EQ(TPX_face::sbox_unset.v_max(), -999.0); // the shared box is untouched
    ASSERT_TRUE(face->set_uvbox(QV_box2(0, 0, 1, 3, true)));
    EXPECT_EQ(face->uvbox().v_max(), 3.0);
    face->lock_prop_stack();                         // no prop yet: nothing to lock
    face->unlock_prop_stack();
}

TEST_F(hidden_line_members, reflections_change_chirality_or_sense)
{
    TPX_face* plane = plane_face();
    auto* torus_surface =
        TPX_new<QV_torus>(nullptr, world, QV_vec3(), QV_vec3(0, 0, 1), 5.0, 1.0, QV_vec3(1, 0, 0), false);
    auto* toroidal = keep(TPX_new<TPX_toroidal_face>(nullptr, 4, torus_surface, world, nullptr));
    TPX_face* torus = toroidal;
    EXPECT_EQ(toroidal->torus(), torus_surface);
    EXPECT_FALSE(toroidal->apices_set()); // not looked for yet
    toroidal->set_apex_count(0);
    EXPECT_TRUE(toroidal->apices_set());
    TPX_set* set = keep(TPX_new<TPX_set>(nullptr, 5, world, nullptr));
    const double mirror[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double shift[16] = {1, 0, 0, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    struct reflection_case {
        TPX_face* face;
        const double* placement; // null: no set
        bool chirality, flip;
    };
    const reflection_case cases[] = {
        {plane, nullptr, false, false}, {plane, shift, false, false}, {plane, mirror, true, false},
        {torus, mirror, false, true},   {torus, shift, false, false},
    };
    for (const reflection_case& c : cases) {
        c.face->set_set(c.placement ? set : nullptr);
        if (c.placement) {
            QV_transform3 t;
            t.set_transform(c.placement);
            set->replace_transform(&t);
        }
        EXPECT_EQ(c.face->change_fin_chirality(), c.chirality) << c.face->identify();
        EXPECT_EQ(c.face->flip_face_sense(), c.flip) << c.face->identify();
    }
}

TEST_F(hidden_line_members, edge_kinds_and_free_edges)
{
    auto* ellipse = TPX_new<QV_ellipse>(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 2.0, 1.0);
    auto* elliptical = keep(TPX_new<TPX_elliptical_edge>(nullptr, 6, ellipse, QV_cvec(ellipse, 0.0, 0),
                                                         QV_cvec(ellipse, 1.0, 0), world, nullptr));
    EXPECT_EQ(elliptical->identify(), TPX_ELLIPTICAL_EDGE);
    EXPECT_TRUE(elliptical->am_i_a(TPX_EDGE));
    EXPECT_FALSE(elliptical->am_i_a(TPX_GENERIC_EDGE));
    EXPECT_EQ(elliptical->ellipse(), ellipse);
    EXPECT_FALSE(elliptical->concave());

    auto* first = TPX_new<QV_track>(world);
    auto* generic = keep(TPX_new<TPX_generic_edge>(nullptr, 7, first, QV_cvec(first), QV_cvec(first), world, nullptr));
    EXPECT_TRUE(generic->concave());
    EXPECT_TRUE(generic->am_i_a(TPX_GENERIC_EDGE));
    auto* second = TPX_new<QV_track>(world);
    generic->DBG_replace_track(second, QV_cvec(second, QV_vec3(1, 0, 0)), QV_cvec(second, QV_vec3(2, 0, 0)));
    EXPECT_EQ(generic->track(), second);
    EXPECT_EQ(second->edge(), generic);
    EXPECT_EQ(generic->local_end_cvec().pvec(), QV_vec3(2, 0, 0));

    // A vertex is stored by the primitive it is attached to; others by themselves.
    auto* vertex = keep(
        TPX_new<TPX_vertex>(nullptr, 10, QV_vec3(1, 0, 0), generic, TPX_VERTEX_SITE_END, world, nullptr));
    EXPECT_EQ(vertex->stored(), generic);
    EXPECT_EQ(generic->stored(), generic);

    // Without arcs, silhouettes or set an edge is free and an interpenetration edge.
    EXPECT_TRUE(generic->a_free_edge());
    EXPECT_TRUE(generic->is_interpenetration_edge());
    generic->set_first_sil(reinterpret_cast<QV_sil*>(0x50));
    EXPECT_FALSE(generic->is_wire_edge());
    EXPECT_FALSE(generic->is_interpenetration_edge());
    generic->set_first_sil(nullptr);
}

// A host surface that counts the bispan locks taken on it.
class counted_gensurface final : public QV_gensurface {
public:
    using QV_gensurface::QV_gensurface;
    void lock_surface_for_bispan() override { ++locks; }
    void release_surface_for_bispan() override { ++releases; }
    int locks = 0, releases = 0;
};

TEST_F(hidden_line_members, helical_edges_and_generic_faces)
{
    auto* helix = TPX_new<QV_helix>(world, QV_vec3(), QV_vec3(0, 0, 2), QV_vec3(1, 0, 0), 1, 0.5, 0.0);
    EXPECT_EQ(helix->axis().direction, QV_vec3(0, 0, 1));
    EXPECT_TRUE(helix->am_i_a(QV_TRACK));
    helix->set_parameter_map(2.0, 1.0);
    EXPECT_EQ(helix->param_scale(), 2.0);
    auto* helical =
        keep(TPX_new<TPX_helical_edge>(nullptr, 8, helix, QV_cvec(helix), QV_cvec(helix), world, nullptr));
    EXPECT_EQ(helical->identify(), TPX_HELICAL_EDGE);
    EXPECT_TRUE(helical->am_i_a(TPX_EDGE));
    EXPECT_FALSE(helical->am_i_a(TPX_GENERIC_EDGE));
    EXPECT_TRUE(helical->concave());
    EXPECT_EQ(helical->helix(), helix);
    helical->set_tangent_range_in_view();
    EXPECT_EQ(helical->tangent_range().count(), 32);

    auto* surface = TPX_new<counted_gensurface>(nullptr, world);
    auto* generic = keep(TPX_new<TPX_generic_face>(nullptr, 9, surface, world, nullptr));
    EXPECT_EQ(generic->identify(), TPX_GENERIC_FACE);
    EXPECT_TRUE(generic->am_i_a(TPX_FACE));
    EXPECT_EQ(generic->gensurface(), surface);
    EXPECT_EQ(surface->identify(), QV_GENSURFACE);
    EXPECT_FALSE(generic->is_hierarchically_analytic()); // a freeform surface
    generic->set_hierarchically_analytic(true);
    generic->determine_hierarchical_analytic_status();
    EXPECT_FALSE(generic->is_hierarchically_analytic());
    TPX_face* as_face = generic;
    as_face->lock_uv_box();
    as_face->unlock_uv_box();
    EXPECT_EQ(surface->locks, 1);
    EXPECT_EQ(surface->releases, 1);
    EXPECT_FALSE(generic->apices_set());
    // Faces on non-analytic surfaces flip their sense under a reflection.
    EXPECT_FALSE(generic->flip_face_sense()); // no placement
}

} // namespace
