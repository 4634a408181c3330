// The regional faces table.

#include "kernel/hidden_line/regional_faces.h"

#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

#include <algorithm>

void TPX_regional_faces::add(TPX_primitive* primitive, std::vector<face_entry> faces)
{
    m_entries.push_back({primitive, std::move(faces)});
}

bool TPX_regional_faces::empty() const
{
    return std::all_of(m_entries.begin(), m_entries.end(), [](const entry& e) { return e.faces.empty(); });
}

template <class Drops> void TPX_regional_faces::forget(Drops drops)
{
    for (entry& e : m_entries)
        std::erase_if(e.faces, drops);
    std::erase_if(m_entries, [](const entry& e) { return e.faces.empty(); });
}

void TPX_regional_faces::forget_set(const TPX_set* set)
{
    std::erase_if(m_entries, [set](const entry& e) { return e.primitive == set; });
    forget([set](const face_entry& f) { return f.face->set() == set || (f.instance && f.instance->set() == set); });
}

void TPX_regional_faces::forget_instance(const TPX_instance_set* instance)
{
    std::erase_if(m_entries, [instance](const entry& e) { return e.primitive == instance; });
    forget([instance](const face_entry& f) { return f.instance == instance || f.face->owning_set() == instance; });
}
