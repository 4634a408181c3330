// The stack instantiations that the library exports with every member, for
// the solver's own passes and for the assembly manager library.

#include "solid/foundation/zq_stl_stack.h"

class KSV3_basic_g_node;
class KSV3_complete_transform;
class KSV3_create_g_node;
class KSV3_d_node;
class KSV3_equal_dimension_value;
class KSV3_g3_globals;
class KSV3_g_node;
class KSV3_h_node;
class KSV3_implied_bond;
class KSV3_implied_equal_size;
class KSV3_node;
class KSV3_resolve_bond_case;
class KSV3_star_node;

namespace Tarvo::ksv3::zq_stl {
inline namespace v1 {
inline namespace X1 {

template class stack<bool, 4>;
template class stack<int, 4>;
template class stack<unsigned long long, 4>;
template class stack<void*, 4>;
template class stack<const void*, 4>;
template class stack<stack<void*, 4>*, 4>;
template class stack<KSV3_basic_g_node*, 4>;
template class stack<KSV3_complete_transform*, 4>;
template class stack<KSV3_create_g_node*, 4>;
template class stack<KSV3_d_node*, 4>;
template class stack<KSV3_equal_dimension_value*, 4>;
template class stack<KSV3_g3_globals*, 4>;
template class stack<KSV3_g_node*, 4>;
template class stack<KSV3_h_node*, 4>;
template class stack<KSV3_implied_bond*, 4>;
template class stack<KSV3_implied_equal_size*, 4>;
template class stack<KSV3_node*, 4>;
template class stack<KSV3_resolve_bond_case*, 4>;
template class stack<KSV3_star_node*, 4>;

} // namespace X1
} // namespace v1
} // namespace Tarvo::ksv3::zq_stl
