#pragma once
// KSV3_search: the depth-first walk over the constraint graph. From a start
// geometry node it crosses bonds to the geometry at their far ends, asking a
// KSV3_search_data at every geometry and every bond whether to go on. Each
// geometry reached is marked with the search's own flag; reaching a marked
// geometry again makes the answer false (the walk met a cycle). The marks
// stay until clear or the search's end, so a second run on the same search
// treats the nodes of the first as reached. KSV3_active_search follows only
// the active bonds of each geometry.

#include "solid/foundation/flagged.h"

class KSV3_basic_g_node;
class KSV3_h_node;
class KSV3_ksv_globals;

class KSV3_search_data {
public:
    KSV3_search_data() = default;
    KSV3_search_data(const KSV3_search_data&) = delete;
    KSV3_search_data& operator=(const KSV3_search_data&) = delete;
    virtual ~KSV3_search_data() = default;

    // False: the search does not enter geometry (it stays unmarked).
    virtual bool accept_node(KSV3_basic_g_node&) { return true; }
    // False: the search does not cross bond.
    virtual bool accept_bond(const KSV3_h_node& bond) = 0;
    // True ends the walk.
    virtual bool stop_search() { return false; }
};

class KSV3_search {
public:
    explicit KSV3_search(KSV3_ksv_globals* globals) : m_visited(globals) {}
    KSV3_search(const KSV3_search&) = delete;
    KSV3_search& operator=(const KSV3_search&) = delete;
    virtual ~KSV3_search() = default;

    // Walks from start with data; true unless a geometry was reached twice.
    bool search(KSV3_basic_g_node* start, KSV3_search_data& data);
    // Takes the marks off every geometry visited so far.
    void clear();
    bool visited(const KSV3_basic_g_node* node) const { return m_visited.contains(node); }

protected:
    // Every bond of g, whatever its state.
    virtual void search_from(KSV3_basic_g_node* g, const KSV3_h_node* arrival);
    // The shared visiting step: whether g is to be expanded.
    bool visit(KSV3_basic_g_node& g);
    // Crosses bond to its far geometry when the data accepts it.
    void cross(const KSV3_h_node& bond, const KSV3_h_node* arrival);
    // Crosses every bond of g in turn, ending once the data stops the walk.
    void cross_all(KSV3_basic_g_node& g, const KSV3_h_node* arrival);
    KSV3_search_data& data() const { return *m_data; }

private:
    KSV3_flagged<KSV3_basic_g_node> m_visited;
    KSV3_search_data* m_data = nullptr; // of the current run; not owned
    bool m_result = true;
};

class KSV3_active_search : public KSV3_search {
public:
    using KSV3_search::KSV3_search;

protected:
    // The active bonds of g only, the stop test made before each.
    void search_from(KSV3_basic_g_node* g, const KSV3_h_node* arrival) override;
};
