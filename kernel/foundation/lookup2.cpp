#include "kernel/foundation/lookup2.h"

namespace {

// The reversible mix of three words, with its published shift amounts.
void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c)
{
    a -= b;
    a -= c;
    a ^= (c >> 13);
    b -= c;
    b -= a;
    b ^= (a << 8);
    c -= a;
    c -= b;
    c ^= (b >> 13);
    a -= b;
    a -= c;
    a ^= (c >> 12);
    b -= c;
    b -= a;
    b ^= (a << 16);
    c -= a;
    c -= b;
    c ^= (b >> 5);
    a -= b;
    a -= c;
    a ^= (c >> 3);
    b -= c;
    b -= a;
    b ^= (a << 10);
    c -= a;
    c -= b;
    c ^= (b >> 15);
}

// Four bytes in little-endian order, whatever the machine's order.
std::uint32_t word(const unsigned char* k)
{
    return k[0] | (std::uint32_t(k[1]) << 8) | (std::uint32_t(k[2]) << 16) | (std::uint32_t(k[3]) << 24);
}

} // namespace

std::uint32_t TPX_lookup2(const void* key, std::uint32_t length, std::uint32_t initial)
{
    const auto* k = static_cast<const unsigned char*>(key);
    std::uint32_t a = 0x9e3779b9u; // the golden ratio, an arbitrary start
    std::uint32_t b = 0x9e3779b9u;
    std::uint32_t c = initial;
    std::uint32_t left = length;
    for (; left >= 12; left -= 12, k += 12) {
        a += word(k);
        b += word(k + 4);
        c += word(k + 8);
        mix(a, b, c);
    }
    c += length;
    // The tail: bytes 9 to 11 go into c above its low byte, which holds the length.
    switch (left) {
    case 11:
        c += std::uint32_t(k[10]) << 24;
        [[fallthrough]];
    case 10:
        c += std::uint32_t(k[9]) << 16;
        [[fallthrough]];
    case 9:
        c += std::uint32_t(k[8]) << 8;
        [[fallthrough]];
    case 8:
        b += std::uint32_t(k[7]) << 24;
        [[fallthrough]];
    case 7:
        b += std::uint32_t(k[6]) << 16;
        [[fallthrough]];
    case 6:
        b += std::uint32_t(k[5]) << 8;
        [[fallthrough]];
    case 5:
        b += k[4];
        [[fallthrough]];
    case 4:
        a += std::uint32_t(k[3]) << 24;
        [[fallthrough]];
    case 3:
        a += std::uint32_t(k[2]) << 16;
        [[fallthrough]];
    case 2:
        a += std::uint32_t(k[1]) << 8;
        [[fallthrough]];
    case 1:
        a += k[0];
        break;
    default:
        break;
    }
    mix(a, b, c);
    return c;
}
