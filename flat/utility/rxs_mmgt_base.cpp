#include "flat/utility/rxs_mmgt_base.h"

#include <cstdint>

namespace {

// Never an object address and never the null pointer.
constexpr std::uintptr_t null_handle_address = static_cast<std::uintptr_t>(0xFEFDFEFDFEFD0000ull);

} // namespace

RXS_MMgt_Base_Handle RXS_MMgt_Base::this_handle()
{
    return RXS_MMgt_Base_Handle(this);
}

void RXS_MMgt_Base::on_delete() const
{
    delete this;
}

RXS_MMgt_Base* RXS_MMgt_Base_Handle::null_object()
{
    return reinterpret_cast<RXS_MMgt_Base*>(null_handle_address);
}

RXS_MMgt_Base_Handle::RXS_MMgt_Base_Handle(const RXS_MMgt_Base* object)
{
    Assign(object);
}

RXS_MMgt_Base_Handle::RXS_MMgt_Base_Handle(const RXS_MMgt_Base_Handle& other) : m_object(other.m_object)
{
    BeginScope();
}

RXS_MMgt_Base_Handle& RXS_MMgt_Base_Handle::operator=(const RXS_MMgt_Base_Handle& other)
{
    if (this != &other)
        Assign(other.IsNull() ? nullptr : other.m_object);
    return *this;
}

RXS_MMgt_Base_Handle& RXS_MMgt_Base_Handle::operator=(const RXS_MMgt_Base* object)
{
    Assign(object);
    return *this;
}

void RXS_MMgt_Base_Handle::Assign(const RXS_MMgt_Base* object)
{
    RXS_MMgt_Base* target = object ? const_cast<RXS_MMgt_Base*>(object) : null_object();
    if (target == m_object)
        return;
    // Take the new reference before letting go of the old one, in case the
    // old object owns the new.
    RXS_MMgt_Base_Handle keep;
    keep.m_object = target;
    keep.BeginScope();
    EndScope();
    m_object = keep.m_object;
    keep.m_object = null_object();
}

void RXS_MMgt_Base_Handle::Nullify()
{
    EndScope();
}

void RXS_MMgt_Base_Handle::BeginScope()
{
    if (!IsNull())
        ++m_object->m_count;
}

void RXS_MMgt_Base_Handle::EndScope()
{
    if (IsNull())
        return;
    RXS_MMgt_Base* object = m_object;
    m_object = null_object();
    if (--object->m_count == 0)
        object->on_delete();
}
