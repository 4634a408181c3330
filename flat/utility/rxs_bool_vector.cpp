#include "flat/utility/rxs_bool_vector.h"

bool& RXS_bool_vector::operator[](int index)
{
    if (index >= m_array.count())
        resize(index + 1);
    return m_array.items()[index];
}

void RXS_bool_vector::resize(int n)
{
    const bool cleared = false;
    m_array.set_count(n, &cleared);
}
