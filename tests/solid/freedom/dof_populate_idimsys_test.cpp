// The degree-of-freedom populator as a populator builder hands it out.
#include "solid/api/dof_interfaces.h"
#include "solid/freedom/dof_populate_idimsys.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A builder whose populators refresh every cache or not, as it is told.
class builder : public KSV3_i_graph_populator_builder {
public:
    explicit builder(bool always_update_cache) : m_always_update_cache(always_update_cache) {}
    KSV3_dof_populate_idimsys* new_populator(KSV3_idimension_system* dof_idim_sys) override
    {
        return new KSV3_dof_populate_idimsys(dof_idim_sys, m_always_update_cache, false);
    }

private:
    bool m_always_update_cache;
};

} // namespace

// Caches are kept to those that need refreshing only while the full-update flag is off.
TEST(dof_populate_idimsys, MinimisesCacheUpdatingUnlessEveryCacheIsRefreshed)
{
    for (const bool always : {false, true}) {
        SCOPED_TRACE(always);
        builder b(always);
        auto* const system = reinterpret_cast<KSV3_idimension_system*>(&b);
        const std::unique_ptr<KSV3_dof_populate_idimsys> populator(b.new_populator(system));
        EXPECT_EQ(populator->dof_idim_sys(), system);
        EXPECT_EQ(populator->always_update_cache(), always);
        EXPECT_EQ(populator->minimise_cache_updating(), !always);
    }
}
