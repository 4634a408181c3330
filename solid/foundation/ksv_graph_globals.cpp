#include "solid/foundation/ksv_graph_globals.h"

#include "solid/journal/journaller.h"

// All bits set is not a valid generator state, so the first draw seeds it.
KSV3_ksv_graph_globals::KSV3_ksv_graph_globals()
    : m_journaller(new KSV3_journaller), m_random_state(new std::int32_t(-1))
{
}

KSV3_ksv_graph_globals::~KSV3_ksv_graph_globals()
{
    delete m_journaller;
    delete m_random_state;
}

KSV3_journal_file* KSV3_ksv_graph_globals::jfile(const void* owner) const
{
    return m_journaller->my_jfile(owner);
}

KSV3_journal_file* KSV3_ksv_graph_globals::jfrustfile(const void* owner) const
{
    return m_journaller->frust_journal() ? jfile(owner) : nullptr;
}
