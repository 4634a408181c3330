#pragma once
// A base for classes that must not be copied.

namespace Tarvo::ksv3::utility {
inline namespace v1 {

class noncopyable {
protected:
    noncopyable() = default;
    ~noncopyable() = default;

public:
    noncopyable(const noncopyable&) = delete;
    noncopyable& operator=(const noncopyable&) = delete;
};

} // namespace v1
} // namespace Tarvo::ksv3::utility
