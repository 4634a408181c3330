#pragma once
// Between the host's handles and the kernel's primitives. The casts accept
// null and answer null; they do not check the primitive's kind.

class TPX_primitive;
struct TPX_NODE;

TPX_NODE* cast_tpx_node(TPX_primitive* primitive);
TPX_primitive* TPX_cast_TPX_primitive(TPX_NODE* node);
TPX_primitive* cast_TPX_primitive(TPX_NODE* node);
