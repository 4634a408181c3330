// The two-pass transmit protocol: dependencies are tagged and written
// before what refers to them, each object once, and nothing happens while
// the world is not transmitting.

#include "kernel/foundation/transmit.h"
#include "kernel/output/xmit_write.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <string>
#include <vector>

namespace {

// An object that records the order in which it is written.
class node final : public TPX_transmit {
public:
    node(QV_world* world, std::string name, std::vector<std::string>* log)
        : m_world(world), m_name(std::move(name)), m_log(log)
    {
    }
    QV_world* get_world() const override { return m_world; }
    void xmit_dependencies() override
    {
        for (node* d : dependencies)
            d->xmit();
    }
    void xmit_header() override { m_log->push_back(m_name); }
    std::vector<node*> dependencies;

private:
    QV_world* m_world;
    std::string m_name;
    std::vector<std::string>* m_log;
};

using transmit_protocol = geometry_test_world;

TEST_F(transmit_protocol, dependencies_are_written_first_and_once)
{
    std::vector<std::string> log;
    node point(world, "point", &log), curve(world, "curve", &log), edge(world, "edge", &log);
    curve.dependencies = {&point};
    edge.dependencies = {&curve, &point};
    QV_xmit_write writer;
    world->xmit_writer = &writer;
    point.set_transmit_tag(7); // left from an earlier run

    for (int pass = 1; pass <= 2; ++pass) {
        writer.set_state(pass);
        edge.xmit();
        if (pass == 1) {
            EXPECT_EQ(point.transmit_tag(), 0);
            EXPECT_TRUE(log.empty());
        }
    }
    EXPECT_EQ(log, (std::vector<std::string>{"point", "curve", "edge"}));
    EXPECT_EQ(point.transmit_tag(), 1);
    EXPECT_EQ(curve.transmit_tag(), 2);
    EXPECT_EQ(edge.transmit_tag(), 3);
    EXPECT_EQ(writer.line_count(), 3);
    EXPECT_EQ(writer.buffer(), "# \n# \n# \n");
    // Written objects are not written again in the same pass.
    edge.xmit();
    EXPECT_EQ(log.size(), 3u);

    // Not writing: nothing happens.
    writer.set_state(0);
    edge.set_transmit_tag(0);
    edge.xmit();
    EXPECT_EQ(log.size(), 3u);
    world->xmit_writer = nullptr;
    writer.set_state(2);
    edge.xmit();
    EXPECT_EQ(log.size(), 3u);
}

} // namespace

namespace {

TEST_F(transmit_protocol, tags_travel_with_copies_and_survive_self_assignment)
{
    std::vector<std::string> log;
    node a(world, "a", &log), b(world, "b", &log);
    a.set_transmit_tag(12);
    TPX_transmit& as_root = a;
    as_root = *static_cast<TPX_transmit*>(&a);
    EXPECT_EQ(a.transmit_tag(), 12);
    static_cast<TPX_transmit&>(b) = a;
    EXPECT_EQ(b.transmit_tag(), 12);
}

} // namespace
