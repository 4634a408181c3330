#pragma once
// A QV_stack that knows its element type. It holds the stack as its only
// member and adds no state; each member does what the QV_stack member of the
// same name does.

#include "kernel/foundation/stack.h"

#include <cstdint>

template <class T> class QV_typed_stack {
public:
    QV_typed_stack() = default;
    ~QV_typed_stack() = default; // the stack's destructor clears it
    QV_typed_stack(const QV_typed_stack&) = delete;
    QV_typed_stack& operator=(const QV_typed_stack& other)
    {
        m_stack = other.m_stack;
        return *this;
    }
    QV_typed_stack& operator=(QV_typed_stack&& other)
    {
        m_stack = other.m_stack;
        return *this;
    }

    void clear() { m_stack.clear(); }
    bool empty() const { return m_stack.empty(); }
    std::int32_t size() const { return m_stack.size(); }
    void push(T* value) { m_stack.push(value); }
    bool pop(T** out)
    {
        void* value = nullptr;
        if (!m_stack.pop(&value))
            return false;
        if (out)
            *out = static_cast<T*>(value);
        return true;
    }
    bool examine(T** out, std::int32_t index) const
    {
        void* value = nullptr;
        if (!m_stack.examine(&value, index))
            return false;
        if (out)
            *out = static_cast<T*>(value);
        return true;
    }
    bool replace(T* value, std::int32_t index) { return m_stack.replace(value, index); }
    bool remove(T* value) { return m_stack.remove(value); }
    QV_stack& implementation() { return m_stack; }
    const QV_stack& implementation() const { return m_stack; }

private:
    QV_stack m_stack;
};
