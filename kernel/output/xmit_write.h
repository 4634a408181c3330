#pragma once
// The interface transmit writers: QV_xmit keeps the tag counter of a
// transmit run, QV_xmit_write the text it writes.

#include "kernel/foundation/core_allocator.h"

#include <cstdint>

class QV_cvec;
class TPX_primitive;
class TPX_set;

class QV_xmit {
public:
    virtual ~QV_xmit() = default;
    // The tag that next_tag gives next.
    std::int32_t transmit_tag() const { return m_tag; }
    // The current tag; the counter then advances by one.
    std::int32_t next_tag() { return m_tag++; }
    // The pass of a transmit run: 0 not writing, 1 the first pass (which
    // resets the tags), 2 the second pass (which writes).
    int state() const { return m_state; }
    void set_state(int state) { m_state = state; }

private:
    std::int32_t m_tag = 1;
    int m_state = 0;
};

class QV_xmit_write : public QV_xmit {
public:
    TPX_string& buffer() { return m_buffer; }
    // The decimal text of value, read back as one line of the writer's
    // stream into text, which is answered.
    TPX_string& int_text(int value, TPX_string& text);
    // Writes a separator line before each record and counts it.
    void write_separator();
    int line_count() const { return m_lines; }
    // The base writer writes no set geometry.
    virtual void write_set_geom(TPX_set*) {}

protected:
    virtual bool write_vkt_data(TPX_primitive*, QV_cvec*) { return false; }
    virtual bool write_lnk_data(TPX_primitive*, QV_cvec*) { return false; }

private:
    TPX_string m_buffer;
    TPX_stringstream m_stream;
    int m_lines = 0;
};
