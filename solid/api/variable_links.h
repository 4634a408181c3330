#pragma once
// The two-way link between a variable and the dimension or relative
// transform whose value it stands for, undone before either is erased so
// that neither keeps a pointer to a node that is gone.

class KSV3_basic_g_node;
class KSV3_v_node;

// The node's link to its variable goes; the variable stays, free.
void KSV3_release_variable_of(KSV3_v_node& node);
// When node is a variable, the node it stood for is no longer variable.
void KSV3_release_variable_node(KSV3_basic_g_node& node);
