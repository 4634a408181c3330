#pragma once
// KSV3_bs3_work_buffer: scratch room for the B-spline evaluations. It sits
// inside the object (on the caller's stack) while the request fits N
// elements, and takes the heap only beyond, so evaluation at the usual
// degrees and derivative orders never allocates.

#include <cstddef>
#include <memory>

template <class T, int N> class KSV3_bs3_work_buffer {
public:
    // Room for count elements, left unset.
    explicit KSV3_bs3_work_buffer(int count)
        : m_heap(count > N ? new T[static_cast<std::size_t>(count)] : nullptr),
          m_data(count > N ? m_heap.get() : m_inline)
    {
    }
    KSV3_bs3_work_buffer(const KSV3_bs3_work_buffer&) = delete;
    KSV3_bs3_work_buffer& operator=(const KSV3_bs3_work_buffer&) = delete;

    T* data() const noexcept { return m_data; }

private:
    T m_inline[N];
    std::unique_ptr<T[]> m_heap; // only when the request exceeds N
    T* m_data;
};
