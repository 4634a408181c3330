#include "host/library_versions.h"

#include <gqscore.h>
#include <ifrcore.h>
#include <lnkcore.h>

namespace host {

std::vector<library_version> library_versions()
{
    return {{"ksvsolid", KSV3_build_version()}, {"ksvflat", KSV_build_version()}, {"gqscore", GQS_build_version()},
            {"tpxcore", TPX_build_version()},   {"lnkcore", LNK_build_version()}, {"ifrcore", TPX_IC_build_version()}};
}

} // namespace host
