#include "kernel/hidden_line/generic_sil_output.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/hidden_line/gensil.h"

QV_generic_sil_output::~QV_generic_sil_output()
{
    QV_gensil* curve = nullptr;
    while (m_curves.pop(&curve))
        TPX_delete(curve);
}
