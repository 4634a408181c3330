#pragma once
// KSV3_fixed_parallel_node: a fixed geometry node's membership among the
// fixed members of its parallel class. The membership lasts as long as the
// object: made when the node is fixed, gone when it is unfixed or erased.

class KSV3_g_node;
class KSV3_parallel_class;

class KSV3_fixed_parallel_node {
public:
    // node joins the fixed members of parallel_class.
    KSV3_fixed_parallel_node(KSV3_parallel_class* parallel_class, KSV3_g_node* node);
    // node leaves them.
    ~KSV3_fixed_parallel_node();
    KSV3_fixed_parallel_node(const KSV3_fixed_parallel_node&) = delete;
    KSV3_fixed_parallel_node& operator=(const KSV3_fixed_parallel_node&) = delete;

    KSV3_parallel_class* parallel_class() const noexcept { return m_class; }
    KSV3_g_node* node() const noexcept { return m_node; }

private:
    KSV3_parallel_class* m_class; // not owned: the partition's table owns it
    KSV3_g_node* m_node;          // not owned
};
