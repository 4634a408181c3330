#pragma once
// Search data for the walks over geometry nodes: finding the one other
// fixed node connected to a node, and whether a node is reached through
// same-centre bonds.

#include "solid/preprocess/search.h"

class KSV3_g_node;

// Finds the one fixed node other than start: sets and nodes that are not
// fixed are passed over; a second fixed node makes the answer ambiguous and
// stops the walk. Only active bonds are crossed.
class KSV3_find_one_fixed_data : public KSV3_search_data {
public:
    explicit KSV3_find_one_fixed_data(const KSV3_g_node* start) noexcept : m_start(start) {}

    bool accept_node(KSV3_basic_g_node& node) override;
    bool accept_bond(const KSV3_h_node& bond) override;
    bool stop_search() override { return m_ambiguous; }

    bool found() const noexcept { return m_found; }
    bool ambiguous() const noexcept { return m_ambiguous; }
    // The fixed node found; null when none or ambiguous.
    KSV3_g_node* result() const noexcept { return m_result; }

private:
    bool m_found = false;
    bool m_ambiguous = false;
    KSV3_g_node* m_result = nullptr;
    const KSV3_g_node* m_start;
};

// Crosses only same-centre bonds whose far end is active.
class KSV3_same_centre_search_data : public KSV3_search_data {
public:
    bool accept_bond(const KSV3_h_node& bond) override;
};

// Whether target is reached through same-centre bonds; the walk stops once it is.
class KSV3_identical_connected_data : public KSV3_same_centre_search_data {
public:
    explicit KSV3_identical_connected_data(const KSV3_g_node* target) noexcept : m_target(target) {}

    bool accept_node(KSV3_basic_g_node& node) override;
    bool stop_search() override { return m_found; }

    bool found() const noexcept { return m_found; }

private:
    const KSV3_g_node* m_target;
    bool m_found = false;
};
