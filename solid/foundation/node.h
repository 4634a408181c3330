#pragma once
// KSV3_node: the base of every object of the constraint graph. A node lives
// in exactly one KSV3_node_list at a time and carries its own ring links, so
// moving, erasing and reordering nodes allocates nothing. Two flag words and
// an integer slot serve graph passes as scratch marks.

#include "solid/foundation/node_flags.h"

#include <cstdint>

class KSV3_ksv_globals;
class KSV3_node_list;

class KSV3_node {
public:
    // Links the node in just before position (joining its list) when one is
    // given, else as the new head of list.
    explicit KSV3_node(KSV3_node_list* list, KSV3_node* position = nullptr);
    KSV3_node(const KSV3_node&) = delete;
    // Copies links, flags and scratch values as they are; links nothing.
    KSV3_node& operator=(const KSV3_node& other) noexcept;

protected:
    // Moves the node before position, or to the head of list; nothing when
    // it would stay where it is in its own list.
    virtual void do_move_to_list(KSV3_node_list* list, KSV3_node* position);

public:
    virtual ~KSV3_node() = default;
    // Links the node just after node, in node's list.
    virtual void insert_after(KSV3_node* node);
    // Unlinks the node and deletes it.
    virtual void erase();
    // Node kinds with a creation number override these.
    virtual std::int32_t creation_number() const { return 0; }
    virtual void set_creation_number(std::int32_t) {}

    // Re-links a node taken out with remove_node: before position, or as the
    // head of its remembered list.
    void insert(KSV3_node* position = nullptr);
    // Unlinks the node; it keeps its list pointer until insert.
    void remove_node();
    void move_to_list(KSV3_node_list* list, KSV3_node* position = nullptr) { do_move_to_list(list, position); }
    void move_to_head();
    void move_to_tail();

    KSV3_node* next() const noexcept { return m_next; }
    KSV3_node* last() const noexcept { return m_prev; }
    KSV3_node_list* owner() const noexcept { return m_list; }
    void set_owner(KSV3_node_list* list) noexcept { m_list = list; }
    // 1-based position counted from the list's head.
    std::int32_t list_index() const;
    std::int32_t list_position() const noexcept { return m_list_position; }
    void set_list_position(std::int32_t position) noexcept { m_list_position = position; }

    void set_flag(const KSV3_flag& flag) noexcept { m_flags.set_flag(flag); }
    void reset_flag(const KSV3_flag& flag) noexcept { m_flags.reset_flag(flag); }
    bool flag(const KSV3_flag& flag) const noexcept { return m_flags.flag(flag); }
    void copy_flags(const KSV3_node& other) noexcept { m_flags.copy_flags(other.m_flags); }
    void reset_default_flags() noexcept { m_flags.reset_default_flags(); }
    void trace_flag(const KSV3_flag&) const noexcept {}

    // The scratch integer; the globals are not used.
    void set_int(KSV3_ksv_globals*, std::int32_t value) noexcept { m_int = value; }
    std::int32_t int_value(KSV3_ksv_globals*) const noexcept { return m_int; }
    void increment_int(KSV3_ksv_globals*) noexcept { ++m_int; }
    void decrement_int(KSV3_ksv_globals*) noexcept { --m_int; }
    void reset_int(KSV3_ksv_globals*) noexcept { m_int = 0; }
    void trace_int(KSV3_ksv_globals*) const noexcept {}

    // Clears flag word 0 and the scratch integer.
    void zero(KSV3_ksv_globals*) noexcept;
    // Whether the node is consistently linked into a list.
    bool check() const noexcept;

private:
    friend class KSV3_node_list;
    // Takes the node out of its ring; the caller adjusts the count.
    void unlink() noexcept;
    // Puts the node into position's ring just before it; sets the list.
    void link_before(KSV3_node* position) noexcept;
    // Makes the node the new head of list; sets the list.
    void link_as_head(KSV3_node_list* list) noexcept;
    // Links as the constructor does and counts the node in.
    void link(KSV3_node_list* list, KSV3_node* position) noexcept;

    KSV3_node_list* m_list = nullptr; // the list the node is in
    KSV3_node* m_next = nullptr;      // next node of the ring
    KSV3_node* m_prev = nullptr;      // previous node of the ring
    KSV3_flaggable m_flags;           // flag words 0 and 1
    std::int32_t m_int = 0;           // scratch integer
    std::int32_t m_list_position = 0; // a number stored by list users
};
