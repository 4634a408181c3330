#pragma once
// KSV3_foa_processor: the first-order freedom analysis state the internal
// dimension system keeps between analyses. Only its ownership is settled
// here: the analysis that fills it derives from it.

#include <memory>

class KSV3_foa_processor {
public:
    KSV3_foa_processor() = default;
    KSV3_foa_processor(const KSV3_foa_processor&) = delete;
    KSV3_foa_processor& operator=(const KSV3_foa_processor&) = delete;
    virtual ~KSV3_foa_processor() = default;
};
