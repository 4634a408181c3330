#pragma once
// working_record: the per-system record built by a 2D dimension system: the
// byte that marks a pass under way, and the holder of the system's pool of
// flag bits, which it builds and owns. It points back at its system.

#include "flat/geometry/flag_pool_holder.h"

#include <memory>

class KSV2_idimension_system;

class working_record {
public:
    explicit working_record(KSV2_idimension_system* system);
    working_record(const working_record&) = delete;
    working_record& operator=(const working_record&) = delete;

    KSV2_idimension_system* system() const { return m_system; }
    flag_pool_holder* flag_pool() const { return m_flag_pool.get(); }

    // A sorting pass marks the record at its start and unmarks it at its end.
    void mark_pass() { m_pass_under_way = 1; }
    void unmark_pass() { m_pass_under_way = 0; }
    bool pass_under_way() const { return m_pass_under_way != 0; }

private:
    KSV2_idimension_system* m_system;
    unsigned char m_pass_under_way = 0;
    std::unique_ptr<flag_pool_holder> m_flag_pool;
};
