#include "numeric/mutex.h"

#include "platform/critical_section.h"

namespace Tarvo::ksv3::common::v1 {

mutex::mutex() : m_section(new platform::critical_section) {}

mutex::~mutex()
{
    delete m_section;
}

void mutex::lock()
{
    m_section->enter();
}

void mutex::unlock()
{
    m_section->leave();
}

} // namespace Tarvo::ksv3::common::v1
