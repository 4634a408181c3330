#pragma once
// TPX_segmentation_cache: an edge of one instance set cut into segments of
// constant kind. The kind of a segment is read from the interval lists that
// a hidden-line run left on the edge: its visibility class and whether it
// lies on a local outline, a global outline or inside regional faces. The
// cache keeps the last edge and instance it cut, so that consecutive
// enquiries on one edge cut it once.

#include <cstdint>

class QV_enter_leave;
class TPX_edge;
class TPX_instance_set;
struct QV_enter_leave_ppair;

// Visibility classes of a segment, tried in this order.
enum TPX_segment_visibility : int {
    TPX_SEGMENT_VISIBLE = 0,      // the visible list holds
    TPX_SEGMENT_OCCLUDED = 1,     // other sets occlude it
    TPX_SEGMENT_OWN_OCCLUDED = 2, // its own set occludes it
    TPX_SEGMENT_OWN_HIDDEN = 3,   // its own set hides it
    TPX_SEGMENT_INVISIBLE = 4,    // none of the lists holds
};

// Outline bits of a segment.
enum : int {
    TPX_SEGMENT_LOCAL_OUTLINE = 1,
    TPX_SEGMENT_GLOBAL_OUTLINE = 2,
    TPX_SEGMENT_REGIONAL = 4,
};

struct TPX_edge_segment {
    double start;
    double end;
    int visibility; // a TPX_segment_visibility
    int outline;    // TPX_SEGMENT_ bits
};

// The lists a segmentation reads; a null list is absent. An absent visible
// list counts as visible everywhere; the others as nowhere.
struct TPX_segment_lists {
    const QV_enter_leave* visible = nullptr;
    const QV_enter_leave* own_hidden = nullptr;
    const QV_enter_leave* other_occluded = nullptr;
    const QV_enter_leave* own_occluded = nullptr;
    const QV_enter_leave* local_outline = nullptr;
    const QV_enter_leave* global_outline = nullptr;
    const QV_enter_leave_ppair* regional[2] = {nullptr, nullptr};
    // Where the edge crosses others in the view: a segment always ends there.
    const double* crossings = nullptr;
    int crossing_count = 0;
};

class TPX_segmentation_cache {
public:
    TPX_segmentation_cache() = default;
    ~TPX_segmentation_cache();
    TPX_segmentation_cache(const TPX_segmentation_cache&) = delete;
    TPX_segmentation_cache& operator=(const TPX_segmentation_cache&) = delete;

    // Forgets the segments and the edge they were cut from.
    void clear();
    // Forgets the edge, so that the next segmentation cuts again (the
    // stored lists may have changed).
    void reset();

    // Cuts the edge's parameter range for the instance, unless it is the
    // edge and instance cut last. With periodic, a closed edge's first and
    // last segments of one kind join across its seam (the joined segment
    // starts before the range). False when the memory functions gave no
    // room; the cache is then empty.
    bool segment(TPX_edge* edge, const TPX_instance_set* instance, const TPX_segment_lists& lists, bool periodic);

    const TPX_edge* last_edge() const { return m_edge; }
    const TPX_instance_set* last_instance() const { return m_instance; }
    int segment_count() const { return m_count; }
    const TPX_edge_segment& segment(int i) const { return m_segments[i]; }
    // How many times an edge was actually cut.
    int cuts() const { return m_cuts; }

private:
    bool push(const TPX_edge_segment& segment);

    const TPX_edge* m_edge = nullptr;
    const TPX_instance_set* m_instance = nullptr;
    TPX_edge_segment* m_segments = nullptr; // count-prefixed, m_capacity long
    int m_count = 0;
    int m_capacity = 0;
    int m_cuts = 0;
};
