#pragma once
// flag_pool_holder: the member of a system's working record that holds the
// system's pool of flag bits, from which node-marking flags take their bits.
// The flags themselves, and the pool's bookkeeping, come with the node-flag
// code; the working record only builds and keeps the holder.

class flag_pool_holder {
public:
    flag_pool_holder() = default;
    flag_pool_holder(const flag_pool_holder&) = delete;
    flag_pool_holder& operator=(const flag_pool_holder&) = delete;
};
