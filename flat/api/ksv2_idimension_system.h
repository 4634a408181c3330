#pragma once
// KSV2_idimension_system: a 2D dimension system. Its constructor records the
// manager that built it and builds its working record, which points back at
// the system; both are kept for the system's life.

#include "flat/graph/working_record.h"

class KSV2_idim_sys_manager;

class KSV2_idimension_system {
public:
    explicit KSV2_idimension_system(KSV2_idim_sys_manager* manager);
    KSV2_idimension_system(const KSV2_idimension_system&) = delete;
    KSV2_idimension_system& operator=(const KSV2_idimension_system&) = delete;

    KSV2_idim_sys_manager* manager() const { return m_manager; }
    working_record* record() { return &m_record; }

private:
    KSV2_idim_sys_manager* m_manager;
    working_record m_record;
};
