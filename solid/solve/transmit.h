#pragma once
// KSV3_transmit: the debug transmit object of one internal dimension system.
// It holds the writer of the debug transmit file while one is being written
// and a back pointer to its system. Writing the file itself is the evaluation
// driver's; until it lands this object only reports whether a writer is open.

class KSV3_debug_xmt;
class KSV3_idimension_system;

class KSV3_transmit {
public:
    explicit KSV3_transmit(KSV3_idimension_system* system) noexcept : m_system(system) {}
    KSV3_transmit(const KSV3_transmit&) noexcept = default;
    KSV3_transmit& operator=(const KSV3_transmit&) noexcept = default;

    // The writer of the file being written, null when none is open.
    KSV3_debug_xmt* writer() const noexcept { return m_writer; }
    void set_writer(KSV3_debug_xmt* writer) noexcept { m_writer = writer; }
    bool doing_debug_xmit() const noexcept { return m_writer != nullptr; }
    KSV3_idimension_system* system() const noexcept { return m_system; }

private:
    KSV3_debug_xmt* m_writer = nullptr; // not owned
    KSV3_idimension_system* m_system;   // not owned
};
