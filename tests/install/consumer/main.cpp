// An outside host: includes the installed umbrella headers and calls into
// every installed library.
#include <gqscore.h>
#include <ifrcore.h>
#include <lnkcore.h>

#include <cstdio>
#include <cstring>

int main()
{
    const char* versions[] = {KSV3_build_version(), KSV_build_version(), GQS_build_version(),
                              TPX_build_version(),  LNK_build_version(), TPX_IC_build_version()};
    for (const char* version : versions) {
        if (version == nullptr || std::strlen(version) == 0)
            return 1;
        std::printf("%s\n", version);
    }
    return 0;
}
