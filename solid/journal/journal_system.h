#pragma once
// KSV3_journal_system: what the journal front end reads of its dimension
// system beyond the globals: the product it belongs to, the node counts and
// call-back table for the header, and the model snapshots, signatures and
// checksum embedded in the journal. The internal dimension system answers it.

#include <cstdint>
#include <string>

// Nodes of the graph, summed over its partitions.
struct KSV3_journal_node_counts {
    std::int32_t geometry;  // unknown, unresolvable, resolved and unresolved geometry nodes
    std::int32_t dimension; // dimensions and info dimensions
    std::int32_t radius;
    std::int32_t equation;
};

class KSV3_journal_system {
public:
    virtual ~KSV3_journal_system() = default;

    // The public object the calls are made on, and its product's name ("KSV3" for the 3D solver's own).
    virtual const void* product_pointer() const = 0;
    virtual const char* product_name() const = 0;
    virtual void* application_pointer() const = 0;
    // The backdoor option splines_29 is on.
    virtual bool splines_29() const = 0;
    virtual KSV3_journal_node_counts node_counts() const = 0;
    // The host's current call-back table, one address per slot (KSV3_frustum_table_size of them).
    virtual void enquire_frustum_slots(const void** slots) const = 0;
    // Names the public entry being served.
    virtual void set_entry_function(const char* name) = 0;

    // Writes the model in the debug transmit format into the text.
    virtual void debug_xmit(std::string& text, std::int32_t level, std::int32_t line) = 0;
    // Geometry transforms applied (or not) while a snapshot is written; ended by end_apply_transforms.
    virtual void begin_apply_transforms(bool apply) = 0;
    virtual void end_apply_transforms() = 0;
    // The last computed signatures and checksum texts.
    virtual const char* g_signature_string() const = 0;
    virtual const char* d_signature_string() const = 0;
    virtual const char* solve_signature_string() const = 0;
    virtual const char* checksum_string() const = 0;
    virtual void calculate_checksum(bool print) = 0;
    // Start-of-evaluation checksums are not to be computed.
    virtual bool checksum_frozen() const = 0;
};
