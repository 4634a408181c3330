#pragma once
// The description of the machine that opens every kernel journal: gathered
// into one record when it is built, turned into a block of "#" comment lines
// by report(). Facts the machine cannot give leave their line out.

#include "kernel/foundation/core_allocator.h"

#include <cstdint>

class TPX_system_info {
public:
    // Gathers every fact; the record is complete when this returns.
    TPX_system_info();

    // Builds the block into `report_text` and answers it; valid while the
    // record lives and until the next call.
    const char* report();

    TPX_string build_maker; // the tool chain that built the library
    TPX_string build_product;
    TPX_string build_version;
    TPX_string platform; // the three build texts joined by blanks
    bool processor_known = false;
    TPX_string processor; // the brand string, untrimmed
    TPX_string operating_system;
    bool operating_system_known = false;
    TPX_string memory; // "Physical Total <n>MB, Free <n>MB"
    bool memory_known = false;
    bool fma3_known = false;
    bool fma3_enabled = false;
    std::uint32_t control_word = 0;
    bool control_word_known = false;
    TPX_string report_text; // the finished block
};
