#pragma once
// KSV3_transmit: the debug transmit object of one internal dimension system.
// It holds the writer of the debug transmit file while one is being written
// and a back pointer to its system, and writes the system's model as a
// debug transmit file or into a text stream for the journal.

#include <cstdint>
#include <iosfwd>
#include <memory>

class KSV3_debug_xmt;
class KSV3_idimension_system;
class KSV3_transmit_graph;

class KSV3_transmit {
public:
    explicit KSV3_transmit(KSV3_idimension_system* system) noexcept : m_system(system) {}
    KSV3_transmit(const KSV3_transmit&) noexcept = default;
    KSV3_transmit& operator=(const KSV3_transmit&) noexcept = default;
    virtual ~KSV3_transmit() = default;

    // Writes the model into the named file, replacing its content; false,
    // with nothing written, when the file cannot be opened.
    bool debug_xmit(const char* file_name, std::int32_t samples, std::int32_t journal_command_number, bool refresh,
                    bool host_only, std::int32_t partition);
    // Writes the model into the stream. With refresh the graph's caches are
    // brought up to date first and geometry is written as the host gave it.
    bool debug_xmit(std::ostream& stream, std::int32_t samples, std::int32_t journal_command_number, bool refresh,
                    bool host_only, std::int32_t partition);
    // The writer for one file; a derived product writes with its own.
    virtual std::unique_ptr<KSV3_debug_xmt> construct_debug_xmt(KSV3_transmit_graph* graph, std::ostream& stream,
                                                                bool host_only, std::int32_t partition,
                                                                std::int32_t journal_command_number);

    // The writer of the file being written, null when none is open.
    KSV3_debug_xmt* writer() const noexcept { return m_writer; }
    void set_writer(KSV3_debug_xmt* writer) noexcept { m_writer = writer; }
    bool doing_debug_xmit() const noexcept { return m_writer != nullptr; }
    KSV3_idimension_system* system() const noexcept { return m_system; }

private:
    KSV3_debug_xmt* m_writer = nullptr; // not owned
    KSV3_idimension_system* m_system;   // not owned
};
