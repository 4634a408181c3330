#pragma once
// KSV3_jiggled_parametric: the geometry whose help parameters are being
// jiggled and the parameter set around which it is jiggled.

#include "solid/geometry/parameters.h"

#include <memory>

class KSV3_geometry;

class KSV3_jiggled_parametric {
public:
    // Keeps its own copy of the parameters.
    KSV3_jiggled_parametric(KSV3_geometry* geometry, const KSV3_parameters& parameters)
        : m_geometry(geometry), m_parameters(parameters.clone())
    {
    }

    KSV3_geometry* geometry() const noexcept { return m_geometry; }
    const KSV3_parameters& parameters() const noexcept { return *m_parameters; }

private:
    KSV3_geometry* m_geometry; // not owned
    std::unique_ptr<KSV3_parameters> m_parameters;
};
