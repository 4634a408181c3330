#include "flat/utility/fixed_geometry_pass_context.h"

#include "flat/api/ksv2_idim_sys_manager.h"
#include "flat/api/ksv2_idimension_system.h"

fixed_geometry_pass_context::fixed_geometry_pass_context(KSV2_idimension_system* system_, unsigned char restricted_)
    : context(system_->manager()->settings_context()), working_record(system_->record()),
      flag_pool_holder(working_record->flag_pool()), system(system_), restricted(restricted_)
{
}
