#include "kernel/api/tpx_notifications.h"

namespace {

int not_registered_erase(void*, TPX_AG*)
{
    return 3;
}

int not_registered_erase_all(void*)
{
    return 3;
}

int answers_one(void*)
{
    return 1;
}

int answers_zero(void*, TPX_NODE*)
{
    return 0;
}

void ignores(void*, TPX_NODE*) {}

void ignores_transform(void*, TPX_NODE*, const double*) {}

template <class F> TPX_lnk_notification slot(F function)
{
    return reinterpret_cast<TPX_lnk_notification>(function);
}

template <class F> F as(TPX_lnk_notification function)
{
    return reinterpret_cast<F>(function);
}

} // namespace

void TPX_default_lnk_notifications(TPX_lnk_notification* table)
{
    for (int i = 0; i < TPX_LNK_NOTIFICATION_COUNT; ++i)
        table[i] = nullptr;
    table[0] = slot(not_registered_erase);
    table[1] = slot(not_registered_erase_all);
    table[2] = slot(answers_one);
    table[4] = slot(answers_zero);
    table[5] = slot(ignores_transform);
    table[6] = slot(ignores);
    table[7] = slot(ignores);
}

void TPX_default_vkt_notifications(TPX_lnk_notification* table)
{
    for (int i = 0; i < TPX_VKT_NOTIFICATION_COUNT; ++i)
        table[i] = nullptr;
    table[0] = slot(not_registered_erase);
    table[1] = slot(not_registered_erase_all);
    table[2] = slot(ignores);
    table[3] = slot(ignores);
    table[4] = slot(ignores);
    table[5] = slot(ignores_transform);
}

int TPX_default_hook(void* context)
{
    return answers_one(context);
}

int notify_component_erase(TPX_lnk_notification* table, void* context, TPX_AG* erased)
{
    return table[0] ? as<TPX_erase_notification>(table[0])(context, erased) : 3;
}

int notify_component_erase_all(TPX_lnk_notification* table, void* context)
{
    return table[1] ? as<TPX_erase_all_notification>(table[1])(context) : 3;
}

void notify_component_unload(TPX_lnk_notification* table, void* context, TPX_NODE* set)
{
    if (table[3])
        as<TPX_set_notification>(table[3])(context, set);
}

void notify_component_load(TPX_lnk_notification* table, void* context, TPX_NODE* set)
{
    if (table[4])
        as<TPX_set_notification>(table[4])(context, set);
}

void notify_component_transform(TPX_lnk_notification* table, void* context, TPX_NODE* set, const double* transform)
{
    if (table[5])
        as<TPX_transform_notification>(table[5])(context, set, transform);
}

void notify_component_release(TPX_lnk_notification* table, void* context, TPX_NODE* set)
{
    if (table[6])
        as<TPX_set_notification>(table[6])(context, set);
}
