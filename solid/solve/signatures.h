#pragma once
// Signatures: a few integers that describe the outcome of an evaluation, so
// that two runs of one model can be compared cheaply. The g and d records
// count the nodes by the status reported to the host; the transform
// signature counts what was reported; the dormant record counts the nodes
// set aside; the transformation achieved signature marks, per transform,
// whether it was achieved.

#include "solid/journal/call_back_enums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class KSV3_ksv3_globals;

// Count records of twelve integers: a version (1) and eleven counts.
class KSV3_g_signature_data {
public:
    static constexpr std::size_t size = 12;
    // The length of the text buffer the journal writes it into.
    static constexpr std::size_t text_length = 300;

    // Adds a node reported with status.
    void add(KSV3_g_node_status status) noexcept;
    // Adds the counts of other; the version stays.
    KSV3_g_signature_data& operator+=(const KSV3_g_signature_data& other) noexcept;
    // The version, then the counts in order of status, joined by commas,
    // cut to fit length characters with its terminator.
    void write(char* buffer, std::size_t length) const;
    const std::array<std::int32_t, size>& values() const noexcept { return m_values; }

private:
    std::array<std::int32_t, size> m_values{1};
};

class KSV3_d_signature_data {
public:
    static constexpr std::size_t size = 12;
    static constexpr std::size_t text_length = 300;

    // Adds a node reported with status; between fixed counts twice,
    // constrains rigid not at all.
    void add(KSV3_d_node_status status) noexcept;
    KSV3_d_signature_data& operator+=(const KSV3_d_signature_data& other) noexcept;
    void write(char* buffer, std::size_t length) const;
    const std::array<std::int32_t, size>& values() const noexcept { return m_values; }

private:
    std::array<std::int32_t, size> m_values{1};
};

// Counts of dormant nodes: 1 geometry, 2 variable g nodes, 3 p nodes,
// 4 d nodes, 5 r nodes, 6 e nodes, 7 geometry whose si node changed.
class KSV3_dormant_signature_data {
public:
    static constexpr std::size_t size = 8;
    void add(std::size_t element) noexcept { ++m_values[element]; }
    const std::array<std::int32_t, size>& values() const noexcept { return m_values; }

private:
    std::array<std::int32_t, size> m_values{};
};

// What a partition reported to the host: version 1, length 9, and seven counts.
class KSV3_transform_signature {
public:
    static constexpr std::size_t size = 9;
    using output_function = void (*)(const int* counters);

    void clear() noexcept;
    void add_g_transform_output() noexcept { ++m_values[2]; }
    void add_set_transform_output() noexcept { ++m_values[3]; }
    void add_intf_change_output() noexcept { ++m_values[4]; }
    void add_intf_changes_output(std::int32_t n) noexcept { m_values[4] += n; }
    void add_variable_change_output() noexcept { ++m_values[5]; }
    void add_equal_distance_change_output() noexcept { ++m_values[6]; }
    void add_help_point_changes_output(std::int32_t n) noexcept { m_values[7] += n; }
    void add_g_transform_within_symmetry() noexcept { ++m_values[8]; }
    KSV3_transform_signature& operator+=(const KSV3_transform_signature& other) noexcept;
    // Hands a copy of the nine integers to function; nothing when it is null.
    void output(output_function function) const;
    const std::array<std::int32_t, size>& values() const noexcept { return m_values; }

private:
    std::array<std::int32_t, size> m_values{1, 9};
};

// One mark per transform, nonzero where the transform was achieved.
class KSV3_transformation_achieved_signature {
public:
    static constexpr std::size_t capacity = 512;
    using output_function = void (*)(int version, int count, bool* achieved);

    explicit KSV3_transformation_achieved_signature(KSV3_ksv3_globals* globals);

    std::int32_t version() const noexcept { return m_version; }
    std::int32_t n_transforms() const noexcept { return m_count; }
    unsigned char* trans_achieved() noexcept { return m_achieved.get(); }
    // Appends one mark; nothing once the array is full.
    void add(bool achieved) noexcept;
    void clear() noexcept;
    // Hands the marks as bools to function when it is given and there are any.
    void output(output_function function) const;
    // "version,count" and, when there are marks, ",m0,m1,...,mlast " with a
    // break after every twentieth mark; cut to fit length characters.
    void write(char* buffer, std::size_t length) const;

private:
    KSV3_ksv3_globals* m_globals; // not owned
    std::int32_t m_version = 1;
    std::int32_t m_count = 0;
    std::unique_ptr<unsigned char[]> m_achieved;
};
