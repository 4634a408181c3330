#pragma once
// Whether a geometry node is written as fixed into the debug transmit file.

class KSV3_basic_g_node;

// False for a preference-fixed node; else true when the node is fixed
// independently of its set, or its fixed kind (with its set's) is the
// set-copy or p-fixed kind.
bool really_fixed(const KSV3_basic_g_node* node);
