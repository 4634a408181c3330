#pragma once
// TPX_transmit: the root of every object that can be written to the
// interface transmit file. It keeps the object's transmit tag (0: not yet
// written in the current run) and fixes the virtual protocol by which the
// model is written once, dependencies first.

#include <cstdint>

class QV_world;

class TPX_transmit {
public:
    TPX_transmit() = default;
    TPX_transmit(const TPX_transmit& other) : m_transmit_tag(other.m_transmit_tag) {}
    TPX_transmit& operator=(const TPX_transmit& other)
    {
        m_transmit_tag = other.m_transmit_tag;
        return *this;
    }
    virtual ~TPX_transmit() = default;

    virtual QV_world* get_world() const = 0;
    virtual void xmit_header() {}
    virtual void xmit_dependencies() {}
    virtual void xmit_data() {}
    // One step of the world's transmit run: the first pass visits the
    // object's dependencies and clears its tag; the second writes every
    // object not yet written, after what it refers to.
    void xmit();
    // Writes the object's dependencies, then the object under the writer's
    // next tag.
    void xmit_do_write();

    std::int32_t transmit_tag() const { return m_transmit_tag; }
    void set_transmit_tag(std::int32_t tag) { m_transmit_tag = tag; }

private:
    std::int32_t m_transmit_tag = 0;
};
