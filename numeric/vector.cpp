#include "numeric/vector.h"

namespace Tarvo::ksv3::utility::v1 {

template class vector<int, 16>;
template class vector<double, 16>;

} // namespace Tarvo::ksv3::utility::v1
