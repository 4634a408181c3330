#include "solid/graph/help_point.h"

KSV3_help_point::KSV3_help_point(const KSV3_help_point& other)
    : KSV3_G3_GLOBALS_ACCESSOR(other), m_help(other.m_help != nullptr ? other.m_help->clone() : nullptr),
      m_lock_state(other.m_lock_state), m_compute_lock_state(other.m_compute_lock_state),
      m_curve_length_refs(other.m_curve_length_refs)
{
}

KSV3_help_point::~KSV3_help_point()
{
    delete m_help;
}

void KSV3_help_point::set_help(KSV3_help_point* kind)
{
    delete m_help;
    m_help = kind;
}

void KSV3_help_point::add_curve_length_ref()
{
    ++m_curve_length_refs;
    if (m_help != nullptr)
        m_help->add_curve_length_ref();
}

void KSV3_help_point::remove_curve_length_ref()
{
    --m_curve_length_refs;
    if (m_help != nullptr)
        m_help->remove_curve_length_ref();
}
