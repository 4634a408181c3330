#pragma once
// KSV3_root3: three packed binary choices, the first joined lowest; the
// layout of every root record.

#include "solid/foundation/root.h"

class KSV3_root3 : public KSV3_root {
public:
    KSV3_root3() noexcept = default;
    explicit KSV3_root3(const KSV3_root& joined) noexcept : KSV3_root(joined) {}
};
