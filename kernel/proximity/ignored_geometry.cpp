#include "kernel/proximity/ignored_geometry.h"

void TPX_ignored_geometry::set_list(int count, TPX_instance_set* const* instances)
{
    m_sets.clear();
    for (int i = 0; i < count; ++i)
        m_sets.push(instances[i]);
}

bool TPX_ignored_geometry::is_ignored(const TPX_instance_set* instance) const
{
    for (std::int32_t i = 0; i < m_sets.size(); ++i) {
        TPX_instance_set* listed = nullptr;
        m_sets.examine(&listed, i);
        if (listed == instance)
            return true;
    }
    return false;
}
