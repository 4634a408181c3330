#include "solid/foundation/heap.h"

#include <utility>

KSV3_heap_chunk::KSV3_heap_chunk(std::size_t slot_count, int chain_level) : capacity(slot_count), level(chain_level) {}

KSV3_heap::KSV3_heap(void* context, comparison compare)
    : first_(32, 0), current_(&first_), compare_(compare), context_(context)
{
    first_.previous = &first_;
    first_.slots = inline_slots_;
}

void KSV3_heap::clear()
{
    first_.next.reset();
    current_ = &first_;
    last_ = 0;
    capacity_ = 32;
    count_ = 0;
}

void KSV3_heap::insert(void* element)
{
    ++count_;
    expand_heap();
    at({current_, last_}) = element;
    upheap();
}

void* KSV3_heap::remove()
{
    if (count_ == 0)
        return nullptr;
    void* top = inline_slots_[1];
    --count_;
    inline_slots_[1] = at({current_, last_});
    contract_heap();
    downheap();
    return top;
}

void* KSV3_heap::look() const
{
    return count_ == 0 ? nullptr : inline_slots_[1];
}

void KSV3_heap::heapify()
{
    if (count_ == 0)
        return;
    for (KSV3_heap_chunk* chunk = &first_; chunk; chunk = chunk->next.get()) {
        for (std::size_t i = first_slot(chunk); i < used_end(chunk); ++i)
            sift_up(i, chunk);
        if (chunk == current_)
            break;
    }
}

int KSV3_heap::list_elements(int maximum, void** out) const
{
    int written = 0;
    for (const KSV3_heap_chunk* chunk = &first_; chunk && out && count_ > 0; chunk = chunk->next.get()) {
        for (std::size_t i = first_slot(chunk); i < used_end(chunk) && written < maximum; ++i)
            out[written++] = chunk->slots[i];
        if (chunk == current_)
            break;
    }
    return static_cast<int>(count_);
}

KSV3_heap::position KSV3_heap::parent(position p) const
{
    if (p.chunk == &first_)
        return {&first_, p.index / 2};
    if (p.chunk->level == 1)
        return {&first_, (p.index + 32) / 2};
    return {p.chunk->previous, p.index / 2};
}

bool KSV3_heap::left_child(position p, position& child) const
{
    if (p.chunk == &first_ && p.index < 16) {
        child = {&first_, 2 * p.index};
    } else {
        if (p.chunk == current_)
            return false; // children would lie in the chunk after the current one
        const std::size_t index = p.chunk == &first_ ? 2 * p.index - 32 : 2 * p.index;
        child = {p.chunk->next.get(), index};
    }
    return child.chunk != current_ || child.index <= last_;
}

void KSV3_heap::sift_up(std::size_t index, KSV3_heap_chunk* chunk)
{
    position p{chunk, index};
    while (!is_top(p)) {
        const position up = parent(p);
        if (compare(at(up), at(p)) <= 0)
            return;
        std::swap(at(up), at(p));
        p = up;
    }
}

void KSV3_heap::upheap()
{
    sift_up(last_, current_);
}

void KSV3_heap::downheap()
{
    position p{&first_, 1};
    position child{};
    while (count_ > 0 && left_child(p, child)) {
        const position last{current_, last_};
        if (child != last) {
            const position right{child.chunk, child.index + 1};
            if (compare(at(child), at(right)) >= 0)
                child = right; // a tie goes to the right child
        }
        if (compare(at(p), at(child)) <= 0)
            return;
        std::swap(at(p), at(child));
        p = child;
    }
}

void KSV3_heap::expand_heap()
{
    ++last_;
    if (last_ < capacity_)
        return;
    // The second chunk has as many slots as the inline ones; each later
    // chunk twice as many as the one before.
    if (current_ != &first_)
        capacity_ *= 2;
    if (!current_->next) {
        auto chunk = std::make_unique<KSV3_heap_chunk>(capacity_, current_->level + 1);
        chunk->storage = std::make_unique<void*[]>(capacity_);
        chunk->slots = chunk->storage.get();
        chunk->previous = current_;
        current_->next = std::move(chunk);
    }
    current_ = current_->next.get();
    last_ = 0;
}

void KSV3_heap::contract_heap()
{
    if (last_ != 0 || current_ == &first_) {
        --last_;
        return;
    }
    // Keep the chunk being left as a spare, but no more than that one.
    current_->next.reset();
    current_ = current_->previous;
    if (current_ != &first_)
        capacity_ /= 2;
    last_ = capacity_ - 1;
}

bool KSV3_heap::check() const
{
    std::uint64_t slots_up_to_last = 0;
    bool found_current = false;
    for (const KSV3_heap_chunk* chunk = &first_; chunk; chunk = chunk->next.get()) {
        if (chunk->next && chunk->next->previous != chunk)
            return false;
        if (chunk == current_) {
            found_current = true;
            slots_up_to_last += last_ + 1;
            break;
        }
        slots_up_to_last += chunk->capacity;
    }
    if (!found_current || first_.previous != &first_ || slots_up_to_last != count_ + 1)
        return false;
    if (count_ < 2)
        return true;
    for (const KSV3_heap_chunk* chunk = &first_; chunk; chunk = chunk->next.get()) {
        for (std::size_t i = chunk == &first_ ? 2 : 0; i < used_end(chunk); ++i) {
            const position p{chunk, i};
            if (compare(at(parent(p)), at(p)) > 0)
                return false;
        }
        if (chunk == current_)
            break;
    }
    return true;
}

int KSV3_heap::allocated_chunks() const
{
    int chunks = 0;
    for (const KSV3_heap_chunk* chunk = first_.next.get(); chunk; chunk = chunk->next.get())
        ++chunks;
    return chunks;
}

KSV3_simple_heap::KSV3_simple_heap(simple_comparison compare)
    : KSV3_heap(this, &KSV3_simple_heap::my_compare), simple_compare_(compare)
{
}

int KSV3_simple_heap::my_compare(void* a, void* b, void* heap)
{
    return static_cast<KSV3_simple_heap*>(heap)->simple_compare_(a, b);
}

namespace {

void sort_through(KSV3_heap& heap, void** array, int length)
{
    for (int i = 0; i < length; ++i)
        heap.insert(array[i]);
    for (int i = 0; i < length; ++i)
        array[i] = heap.remove();
}

} // namespace

void KSV3_heap_sort(void** array, int length, KSV3_simple_heap::simple_comparison compare)
{
    if (length < 2)
        return;
    KSV3_simple_heap heap(compare);
    sort_through(heap, array, length);
}

void KSV3_heap_sort_with_context(void** array, int length, void* context, KSV3_heap::comparison compare)
{
    if (length < 2)
        return;
    KSV3_heap heap(context, compare);
    sort_through(heap, array, length);
}
