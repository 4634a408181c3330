#include "solid/foundation/behaviour_versioning.h"

namespace {
const KSV3_version library_release(63, 6, 1);
const KSV3_version first_release(1, 1, 1);
} // namespace

// A count and a singly linked chain, newest version first.
struct KSV3_behaviour_versioning::version_list {
    struct node {
        KSV3_version version;
        node* next;
    };
    int count = 0;
    node* head = nullptr;
};

KSV3_behaviour_versioning::KSV3_behaviour_versioning() : m_known(new version_list) {}

KSV3_behaviour_versioning::~KSV3_behaviour_versioning()
{
    for (version_list::node* n = m_known->head; n != nullptr;) {
        version_list::node* next = n->next;
        delete n;
        n = next;
    }
    delete m_known;
}

void KSV3_behaviour_versioning::initialise()
{
    set_library_version();
    m_oldest = first_release;
    m_newest = m_library;
    add_known_versions(m_library.major_vers(), m_library.minor_vers(), m_library.patch_vers());
    m_behaviour = m_known->head->version;
}

void KSV3_behaviour_versioning::set_library_version()
{
    m_library = library_release;
}

void KSV3_behaviour_versioning::add_known_versions(std::int32_t, std::int32_t, std::int32_t)
{
    insert_known(m_oldest);
    insert_known(m_newest);
    insert_known(first_release);
}

void KSV3_behaviour_versioning::insert_known(const KSV3_version& version)
{
    version_list::node** link = &m_known->head;
    for (; *link != nullptr; link = &(*link)->next) {
        if ((*link)->version == version)
            return;
        if (version > (*link)->version)
            break;
    }
    *link = new version_list::node{version, *link};
    ++m_known->count;
}

int KSV3_behaviour_versioning::known_count() const noexcept
{
    return m_known->count;
}

const KSV3_version* KSV3_behaviour_versioning::known_version(int index) const noexcept
{
    version_list::node* n = m_known->head;
    for (int i = 0; n != nullptr && i < index; ++i)
        n = n->next;
    return n != nullptr && index >= 0 ? &n->version : nullptr;
}
