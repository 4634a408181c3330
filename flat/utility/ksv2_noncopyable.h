#pragma once
// A base for classes whose objects must not be copied.

namespace Tarvo::ksv2::utility::v1 {

class noncopyable {
protected:
    noncopyable() = default;
    ~noncopyable() = default;

public:
    noncopyable(const noncopyable&) = delete;
    noncopyable& operator=(const noncopyable&) = delete;
};

} // namespace Tarvo::ksv2::utility::v1
