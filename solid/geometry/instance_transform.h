#pragma once
// KSV3_instance_transform: for a rigid set in an instance position, the
// transform the host reported kept beside the transform the solver works
// with. Without a host transform the working one can be neither moved nor
// read.

#include "solid/foundation/ksv_globals.h"
#include "solid/geometry/transform_3d.h"

#include <memory>

class KSV3_instance_transform : public KSV3_G3_GLOBALS_ACCESSOR {
public:
    explicit KSV3_instance_transform(KSV3_g3_globals* g) noexcept : KSV3_G3_GLOBALS_ACCESSOR(g) {}
    // Copies own their own host transform.
    KSV3_instance_transform(const KSV3_instance_transform& other);
    KSV3_instance_transform& operator=(const KSV3_instance_transform& other);
    ~KSV3_instance_transform() = default;

    // Non-null: the host transform becomes (and the working one is set to)
    // the given one. Null: the host transform is dropped, the working one kept.
    void set_frustum_transform(const KSV3_transform_3d* transform);
    // Moves the working transform; only while a host transform exists.
    void set_transform(const KSV3_transform_3d& transform) noexcept;
    // Sets the working transform back to the host's; only while one exists.
    void reset_transform() noexcept;
    // False without a host transform; otherwise writes the working one.
    bool instance_transform(KSV3_transform_3d* transform) const noexcept;
    // The host transform, null when the host reported none.
    const KSV3_transform_3d* frustum_instance_transform() const noexcept { return m_host.get(); }

private:
    std::unique_ptr<KSV3_transform_3d> m_host; // the host's, when reported
    KSV3_transform_3d m_current;               // the working transform
};
