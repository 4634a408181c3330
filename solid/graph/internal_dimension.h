#pragma once
// KSV3_internal_dimension: base of the dimensions the solver makes for
// itself rather than reading from the host. A kind is assembled from small
// parts (type and value, geometries, help points, multipliers...) that all
// derive virtually from this base, so an object holds one globals pointer
// and one persistent flag however many parts it combines. Each operation
// answers neutrally here; the parts override what they hold. A persistent
// dimension survives a solve and counts as the user's.

#include "solid/foundation/ksv_globals.h"
#include "solid/graph/dimension_type.h"

class KSV3_geometry;
class KSV3_help_point;

class KSV3_internal_dimension : public KSV3_G3_GLOBALS_ACCESSOR {
public:
    explicit KSV3_internal_dimension(KSV3_g3_globals* globals) noexcept : KSV3_G3_GLOBALS_ACCESSOR(globals) {}
    KSV3_internal_dimension(const KSV3_internal_dimension&) noexcept = default;
    KSV3_internal_dimension& operator=(const KSV3_internal_dimension&) noexcept = default;
    virtual ~KSV3_internal_dimension() = default;

    // A new object of the same kind made by copy construction; the caller
    // owns it and deletes it through this base.
    virtual KSV3_internal_dimension* copy() const = 0;

    // The dimension stands for a contact between parts of an assembly.
    virtual bool contact_constraint() const { return false; }
    virtual bool has_type() const { return false; }
    virtual bool has_value() const { return false; }
    // DISTANCE (code 0) for a kind without a type.
    virtual dimension_type type() const { return DISTANCE; }
    // 0 for a kind without a value.
    virtual double value() const { return 0.0; }
    // Takes a solved value; false for a kind without a value.
    virtual bool set_value(double /*value*/) { return false; }
    virtual bool dimension_rigid() const { return true; }
    // The two geometries; null for a kind without them.
    virtual KSV3_geometry* geom1() const { return nullptr; }
    virtual KSV3_geometry* geom2() const { return nullptr; }
    // Sets point to the help point of an end (first: the first end); false,
    // leaving point alone, when the end holds none.
    virtual bool enquire_help_point(bool /*first*/, KSV3_help_point& /*point*/) const { return false; }

    bool persistent() const noexcept { return m_persistent; }
    // Nothing clears the flag again.
    void set_persistent() noexcept { m_persistent = true; }

private:
    bool m_persistent = false;
};
