#include "numeric/atomic_count.h"

namespace Tarvo::ksv3::utility::v1 {

std::atomic<std::size_t>* new_atomic_size_t_ptr(std::size_t value)
{
    return new std::atomic<std::size_t>(value);
}

void delete_atomic_size_t_ptr(std::atomic<std::size_t>* count)
{
    delete count;
}

std::size_t* new_size_t_ptr(std::size_t value)
{
    return new std::size_t(value);
}

void delete_size_t_ptr(std::size_t* count)
{
    delete count;
}

} // namespace Tarvo::ksv3::utility::v1
