#pragma once
// KSV3_temp_resolutions: sets the system's resolutions for the life of a
// scope and restores the saved ones when it ends.

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/resolutions.h"

class KSV3_temp_resolutions {
public:
    KSV3_temp_resolutions(KSV3_ksv_globals* globals, double resabs, double resnor)
        : m_globals(globals), m_saved(globals->resolutions())
    {
        KSV3_resolutions widened;
        widened.resabs = resabs;
        widened.resnor = resnor;
        m_globals->set_resolutions(widened);
    }
    KSV3_temp_resolutions(const KSV3_temp_resolutions&) = delete;
    KSV3_temp_resolutions& operator=(const KSV3_temp_resolutions&) = delete;
    ~KSV3_temp_resolutions() { m_globals->set_resolutions(m_saved); }

private:
    KSV3_ksv_globals* m_globals; // not owned
    KSV3_resolutions m_saved;    // restored at the end
};
