#pragma once
// The node handles the 3D solver hands out and takes back: opaque to the
// host, each is the address of the solver's node object. A g_node is a
// basic geometry node (an ordinary geometry, a set or another geometry kind).

class g_node;
class d_node;
class e_node;
class p_node;
class r_node;
class v_node;
