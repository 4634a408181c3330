#pragma once
// RXS_deb_xmit_file: the sink that the debug transmit writers write their
// model dumps into, a character output stream (not owned) with an optional
// flush.

#include <iosfwd>

class RXS_string;

class RXS_deb_xmit_file {
public:
    RXS_deb_xmit_file(std::ostream& stream, bool flush_enabled) : m_stream(&stream), m_flush_enabled(flush_enabled) {}

    // Writes the texts in order, without separators; null texts are skipped.
    void puts(const char* a, const char* b = nullptr, const char* c = nullptr, const char* d = nullptr,
              const char* e = nullptr, const char* f = nullptr);
    void puts(const RXS_string& text);
    void flush();

private:
    std::ostream* m_stream;
    bool m_flush_enabled;
};
