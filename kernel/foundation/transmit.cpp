#include "kernel/foundation/transmit.h"

#include "kernel/api/qv_world.h"
#include "kernel/output/xmit_write.h"

namespace {

QV_xmit_write* writer_of(const TPX_transmit& object)
{
    const QV_world* world = object.get_world();
    return world ? world->xmit_writer : nullptr;
}

} // namespace

void TPX_transmit::xmit()
{
    QV_xmit_write* writer = writer_of(*this);
    const int state = writer ? writer->state() : 0;
    if (state == 1) {
        xmit_dependencies();
        m_transmit_tag = 0;
    } else if (state == 2 && m_transmit_tag == 0) {
        xmit_do_write();
    }
}

void TPX_transmit::xmit_do_write()
{
    xmit_dependencies();
    QV_xmit_write* writer = writer_of(*this);
    if (!writer)
        return;
    m_transmit_tag = writer->next_tag();
    writer->write_separator();
    xmit_header();
    xmit_data();
}
