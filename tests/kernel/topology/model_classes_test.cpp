// The header members of the model classes: kind codes and their bases, the
// bit words and small fields, the chain of surface arcs of an edge and the
// placement an element takes from its set.

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/topology/vertex.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <memory>
#include <set>
#include <vector>

namespace {

class model_classes : public geometry_test_world {
protected:
    // Owned here, destroyed before the world.
    template <class T> T* keep(T* primitive)
    {
        owned.emplace_back(primitive, [](TPX_primitive* p) { TPX_delete(p); });
        return primitive;
    }
    TPX_linear_edge* line_edge(int tag)
    {
        auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
        return keep(TPX_new<TPX_linear_edge>(nullptr, tag, line, QV_cvec(line, QV_vec3(0, 0, 0)),
                                             QV_cvec(line, QV_vec3(1, 0, 0)), world, nullptr));
    }
    TPX_planar_face* plane_face(int tag)
    {
        auto* plane = TPX_new<QV_plane>(nullptr, world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
        return keep(TPX_new<TPX_planar_face>(nullptr, tag, plane, world, nullptr));
    }
    void TearDown() override
    {
        owned.clear();
        geometry_test_world::TearDown();
    }

    std::vector<std::unique_ptr<TPX_primitive, void (*)(TPX_primitive*)>> owned;
};

TEST_F(model_classes, kinds_answer_their_code_and_their_bases)
{
    auto* cone = TPX_new<QV_cone>(nullptr, world, QV_vec3(0, 0, 0), 1.0, QV_vec3(0, 0, 1), 0.5, 0.8, QV_vec3(1, 0, 0));
    auto* circle = TPX_new<QV_circle>(world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 1.0);
    auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(0, 1, 0));
    struct kind_case {
        TPX_primitive* primitive;
        int code;
        std::set<int> is_a;
    };
    TPX_set* set = keep(TPX_new<TPX_set>(nullptr, 1, world, nullptr));
    const kind_case cases[] = {
        {keep(TPX_new<TPX_vertex>(nullptr, 2, QV_vec3(1, 2, 3), nullptr, TPX_VERTEX_SITE_NONE, world, nullptr)),
         1,
         {0, 1}},
        {keep(TPX_new<TPX_linear_edge>(nullptr, 3, line, QV_cvec(line), QV_cvec(line), world, nullptr)), 3, {0, 2, 3}},
        {keep(TPX_new<TPX_circular_edge>(nullptr, 4, circle, QV_cvec(circle), QV_cvec(circle), world, nullptr)),
         4,
         {0, 2, 4}},
        {plane_face(5), 9, {0, 8, 9}},
        {keep(TPX_new<TPX_conical_face>(nullptr, 6, cone, world, nullptr)), 12, {0, 8, 12}},
        {set, 17, {0, 17, 18}},
        {keep(TPX_new<TPX_instance_set>(nullptr, 7, set, nullptr, world, nullptr)), 18, {0, 18}},
    };
    for (const kind_case& c : cases) {
        EXPECT_EQ(c.primitive->identify(), c.code);
        for (int kind = 0; kind <= 20; ++kind)
            EXPECT_EQ(c.primitive->am_i_a(kind), c.is_a.count(kind) == 1) << c.code << " as " << kind;
        // Every primitive's handle leads back to it.
        EXPECT_EQ(c.primitive->get_tpx_node_int()->primitive, c.primitive);
        EXPECT_EQ(c.primitive->my_tpx_node(), c.primitive->get_tpx_node_int());
        EXPECT_FALSE(c.primitive->replica_primitive());
    }
}

TEST_F(model_classes, logical_bits_and_box)
{
    TPX_primitive* face = plane_face(1);
    // A face on an analytic surface starts hierarchically analytic.
    EXPECT_TRUE(face->is_hierarchically_analytic());
    face->set_hierarchically_analytic(false);
    EXPECT_EQ(face->get_logicals() & 0x10000u, 0u);
    face->set_has_temporary_transform();
    EXPECT_EQ(face->has_temporary_transform(), 0x400u);
    face->set_box_supplied_by_application();
    EXPECT_EQ(face->get_logicals(), 0x400u | 0x200u);
    face->reset_has_temporary_transform();
    EXPECT_EQ(face->get_logicals(), 0x200u);

    EXPECT_FALSE(face->box_valid());
    EXPECT_EQ(face->my_loaded_box(), nullptr);
    face->set_box(QV_box3(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1)));
    EXPECT_TRUE(face->is_box_set());
    EXPECT_EQ(face->my_loaded_box(), face->my_box());
    face->invalidate_box();
    EXPECT_FALSE(face->is_box_set());
    EXPECT_FALSE(face->box_valid());
}

TEST_F(model_classes, face_attribute_fields_keep_their_neighbours)
{
    TPX_face* face = plane_face(1);
    face->set_attribs(0xFFFFFFFFu);
    struct field_case {
        void (*set)(TPX_face*);
        std::uint32_t cleared; // the bits the setter clears from all ones
    };
    const field_case cases[] = {
        {[](TPX_face* f) { f->set_on_void(0); }, 0x7u},
        {[](TPX_face* f) { f->set_fin_loop_tolerant(false); }, 0x8u},
        {[](TPX_face* f) { f->set_tolerance_type(0); }, 0xF0u},
        {[](TPX_face* f) { f->set_sense(0); }, 0xF00u},
        {[](TPX_face* f) { f->set_tolerant_geometry_set(false); }, 0x1000u},
    };
    for (const field_case& c : cases) {
        face->set_attribs(0xFFFFFFFFu);
        c.set(face);
        EXPECT_EQ(face->get_attribs(), ~c.cleared);
    }
    face->set_attribs(0);
    face->set_sense(5);
    face->set_tolerance_type(9);
    EXPECT_EQ(face->get_attribs(), 0x590u);
    EXPECT_EQ(face->get_sense(), 5);
    EXPECT_EQ(face->get_tolerance_type(), 9);
}

TEST_F(model_classes, replica_edges_share_their_small_fields)
{
    TPX_edge* original = line_edge(1);
    TPX_edge* replica = line_edge(2);
    // The host's answers start unknown, the tolerance type unknown (0).
    EXPECT_EQ(original->is_app_suppressed(), 2);
    EXPECT_EQ(original->is_occludee(), 2);
    EXPECT_EQ(original->is_smooth(), 2);
    EXPECT_EQ(original->get_tolerance_type(), 0);
    replica->set_original_primitive(original);
    EXPECT_TRUE(replica->replica_primitive());
    replica->set_tolerance_type(5);
    replica->set_smooth(3);
    EXPECT_EQ(original->get_tolerance_type(), 5);
    EXPECT_EQ(original->is_smooth(), 3);
    // Values wider than their field keep only the field's bits.
    original->set_occludee(7);
    EXPECT_EQ(replica->is_occludee(), 3);
    EXPECT_EQ(replica->get_tolerance_type(), 5);
    // The interpolation bits stay with each edge.
    replica->set_interp(true);
    EXPECT_FALSE(original->is_interp());
}

TEST_F(model_classes, arcs_chain_round_their_edge)
{
    TPX_edge* edge = line_edge(1);
    TPX_face* a = plane_face(2);
    TPX_face* b = plane_face(3);
    EXPECT_EQ(edge->first_fin(), nullptr);
    EXPECT_EQ(TPX_fin::next_fin(nullptr), nullptr);
    auto* prop = TPX_new<TPX_prop>(a, edge);
    a->add_prop(prop);
    // With only a prop there is no fin, and the prop finds no other prop.
    EXPECT_EQ(edge->first_fin(), nullptr);
    EXPECT_EQ(edge->first_prop(), prop);
    EXPECT_EQ(TPX_prop::next_prop(prop), nullptr);
    EXPECT_FALSE(edge->a_free_edge());
    auto* fin = TPX_new<TPX_fin>(b, edge, 1, 2, 5);
    b->add_fin(fin);
    EXPECT_EQ(edge->first_fin(), fin);
    EXPECT_EQ(TPX_fin::next_fin(fin), nullptr);
    EXPECT_EQ(static_cast<TPX_sarc*>(fin)->next(), prop); // the chain goes on to the prop
    EXPECT_EQ(fin->next(), fin);                           // the only fin of the edge
    EXPECT_EQ(edge->get_fin(b), fin);
    EXPECT_EQ(edge->get_fin(a), nullptr);
    EXPECT_EQ(fin->original_loop_position(), 5);
}

TEST_F(model_classes, elements_take_their_placement_from_their_set)
{
    TPX_set* set = keep(TPX_new<TPX_set>(nullptr, 1, world, nullptr));
    TPX_edge* edge = line_edge(2);
    EXPECT_EQ(edge->my_transform(), nullptr);
    edge->set_set(set);
    EXPECT_EQ(edge->my_transform(), nullptr); // a set at the identity
    const double shift[16] = {1, 0, 0, 4, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 moved;
    moved.set_transform(shift);
    set->replace_transform(&moved);
    ASSERT_NE(edge->my_transform(), nullptr);
    QV_vec3 end = edge->local_end_cvec().pvec();
    edge->my_transform()->apply(end);
    EXPECT_DOUBLE_EQ(end.x, 5.0);
    // Replacing it with the identity removes it.
    set->replace_transform(nullptr);
    EXPECT_EQ(edge->my_transform(), nullptr);
}

} // namespace

namespace {

TEST_F(model_classes, traversal_flags_book_the_lowest_free_bit)
{
    TPX_primitive* edge = line_edge(1);
    {
        TPX_traversal_flag outer(world);
        TPX_traversal_flag inner(world);
        EXPECT_EQ(outer.bit(), 1u);
        EXPECT_EQ(inner.bit(), 2u);
        EXPECT_EQ(static_cast<unsigned>(world->booked_flags[0]), 3u);
        edge->set_flag(inner);
        EXPECT_TRUE(edge->flag(inner));
        EXPECT_FALSE(edge->flag(outer));
        EXPECT_TRUE(edge->flag() == inner);
        EXPECT_TRUE(edge->flag() != outer);
        // A copy passed by value leaves the booking in place.
        EXPECT_EQ(static_cast<unsigned>(world->booked_flags[0]), 3u);
        edge->toggle_flag(outer);
        EXPECT_EQ(edge->flag().bits(), 3u);
        edge->reset_flag(inner);
        EXPECT_EQ(edge->flag().bits(), 1u);
        edge->reset_all_flags();
        EXPECT_TRUE(edge->flag().is_reset());
        outer.release();
        EXPECT_EQ(outer.bit(), 0u);
        // A released bit is booked again first; a zero bit is never set.
        TPX_traversal_flag again(world);
        EXPECT_EQ(again.bit(), 1u);
        EXPECT_FALSE(edge->flag() == outer);
        EXPECT_TRUE(edge->flag() != outer);
    }
    EXPECT_EQ(world->booked_flags[0], 0);
    // With every bit in use a new flag gets none.
    world->booked_flags[0] = -1;
    TPX_traversal_flag none(world);
    EXPECT_EQ(none.bit(), 0u);
    TPX_check_all_flags_released(world);
    EXPECT_EQ(world->booked_flags[0], 0);
}

} // namespace

namespace {

TEST_F(model_classes, arcs_go_with_the_first_of_their_edge_and_face)
{
    TPX_edge* edge = line_edge(1);
    auto* kept = TPX_new<TPX_planar_face>(
        nullptr, 2, TPX_new<QV_plane>(nullptr, world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0)), world,
        nullptr);
    TPX_face* other = plane_face(3);
    auto* fin = TPX_new<TPX_fin>(kept, edge, 1, 0, 0);
    kept->add_fin(fin);
    auto* prop = TPX_new<TPX_prop>(other, edge);
    other->add_prop(prop);
    // The face goes first: the edge no longer reaches its fin.
    TPX_delete(kept);
    EXPECT_EQ(edge->first_fin(), nullptr);
    EXPECT_EQ(edge->first_sarc(), prop);
    EXPECT_EQ(prop->next(), prop);
    // The edge goes first: the face no longer lists its prop.
    TPX_edge* second = line_edge(4);
    auto* second_fin = TPX_new<TPX_fin>(other, second, -1, 0, 1);
    other->add_fin(second_fin);
    owned.erase(owned.end() - 1); // frees the second edge now
    EXPECT_TRUE(other->get_fins().empty());
    EXPECT_EQ(other->get_props().size(), 1);
}

} // namespace
