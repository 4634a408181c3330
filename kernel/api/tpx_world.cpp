#include "kernel/api/tpx_world.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_facades.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"

TPX_WORLD::TPX_WORLD(TPX_AP* application_pointer, TPX_BASE* owner) : tpx_owner_(owner)
{
    // The world owns the resolution once it exists.
    QV_resolution* resolution = TPX_new<QV_resolution>();
    if (resolution) {
        resolution->reset_defaults();
        qvworld_ = TPX_new<QV_world>(this, resolution);
        if (!qvworld_)
            TPX_delete(resolution);
    }
    // Every call-back receives the host's pointer, or this world when the
    // host gave none.
    if (qvworld_)
        qvworld_->application_pointer = application_pointer ? application_pointer : reinterpret_cast<TPX_AP*>(this);
    md_ = TPX_new<TPX_MD>(this);
    if (md_ && qvworld_)
        md_->set_resolution(1e-6, 1000.0);
    misc_ = TPX_new<TPX_MISC>(this);
    gu_ = TPX_new<TPX_GU>(this);
    deb_ = TPX_new<TPX_DEB>(this);
}

TPX_WORLD::~TPX_WORLD()
{
    TPX_delete(qvworld_);
    TPX_delete(md_);
    qvworld_ = nullptr;
    md_ = nullptr;
    qv_ = nullptr;
    ic_ = nullptr;
    lx_ = nullptr;
    vkt_ = nullptr;
    TPX_delete(misc_);
    TPX_delete(gu_);
    TPX_delete(deb_);
    misc_ = nullptr;
    gu_ = nullptr;
    deb_ = nullptr;
}

TPX_journal_file* TPX_WORLD::jfile(const int& kind) const
{
    return qvworld_ ? qvworld_->jfile(kind, false) : nullptr;
}
