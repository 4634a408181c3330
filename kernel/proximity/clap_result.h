#pragma once
// TPX_clap_result: the world's stored closest approach, the pair of points
// the last minimum approach found with their distance. An erased instance
// set that the pair names makes the world reset it.

#include "kernel/foundation/lnk_records.h"

class TPX_instance_set;

class TPX_clap_result {
public:
    TPX_clap_result() = default;
    ~TPX_clap_result() { reset(); }
    TPX_clap_result(const TPX_clap_result&) = delete;
    TPX_clap_result& operator=(const TPX_clap_result&) = delete;

    // Distance -1 and no pair.
    void reset();
    // Keeps a copy of the pair; false, reset, when no room could be had.
    bool store(const TPX_LNK_clap_pair& pair, double distance);
    double distance() const { return m_distance; }
    const TPX_LNK_clap_pair* pair() const { return m_pair; }
    // Whether either point of the stored pair lies on the instance set.
    bool involves(const TPX_instance_set* instance) const;

private:
    double m_distance = -1.0;
    TPX_LNK_clap_pair* m_pair = nullptr; // owned
};
