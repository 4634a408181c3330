#pragma once
// The notification tables through which the world tells the assembly manager
// (14 slots) and the assembly constraint component (7 slots) about model
// changes. Slots hold functions of different shapes, kept as one generic
// function type; the invokers call a slot in its own shape and never call an
// empty one.

#include "kernel/foundation/timer.h"

struct TPX_AG;
struct TPX_NODE;

constexpr int TPX_LNK_NOTIFICATION_COUNT = 14;
constexpr int TPX_VKT_NOTIFICATION_COUNT = 7;

// The shapes of the slots that the invokers call.
using TPX_erase_notification = int (*)(void* context, TPX_AG* erased);
using TPX_erase_all_notification = int (*)(void* context);
using TPX_set_notification = void (*)(void* context, TPX_NODE* set);
using TPX_transform_notification = void (*)(void* context, TPX_NODE* set, const double* transform);
using TPX_hook = int (*)(void* context);

// The library's defaults, slot by slot.
void TPX_default_lnk_notifications(TPX_lnk_notification* table);
void TPX_default_vkt_notifications(TPX_lnk_notification* table);
int TPX_default_hook(void* context);

// Slot 0: a set or instance was erased; 3 when the slot is empty.
int notify_component_erase(TPX_lnk_notification* table, void* context, TPX_AG* erased);
// Slot 1: everything was erased; 3 when the slot is empty.
int notify_component_erase_all(TPX_lnk_notification* table, void* context);
// Slots 3, 4 and 6: a set unloads, loads or releases its data.
void notify_component_unload(TPX_lnk_notification* table, void* context, TPX_NODE* set);
void notify_component_load(TPX_lnk_notification* table, void* context, TPX_NODE* set);
void notify_component_release(TPX_lnk_notification* table, void* context, TPX_NODE* set);
// Slot 5: a set or instance moved (transform null for none).
void notify_component_transform(TPX_lnk_notification* table, void* context, TPX_NODE* set, const double* transform);
