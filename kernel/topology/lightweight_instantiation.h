#pragma once
// TPX_lightweight_instantiation: for the length of a block, places a
// reference set where one of its instance sets puts it, so that the set's
// primitives answer in the instance's position. No replica is made and no
// lock is taken: the reference set itself is moved, and moved back at the
// end of the block.

#include "kernel/geometry/transform3.h"

class TPX_instance_set;
class TPX_set;

class TPX_lightweight_instantiation {
public:
    // A null set stands for the original of the instance's defining set.
    // Nothing is placed for a null instance, for a set placed as itself or
    // while the instance is already instantiated.
    TPX_lightweight_instantiation(TPX_instance_set* instance, TPX_set* reference);
    ~TPX_lightweight_instantiation() { unset(); }
    TPX_lightweight_instantiation(const TPX_lightweight_instantiation&) = delete;
    TPX_lightweight_instantiation& operator=(const TPX_lightweight_instantiation&) = delete;

    bool applied() const { return m_applied; }

private:
    void set();
    void unset();

    TPX_set* m_set;
    TPX_instance_set* m_instance;
    QV_transform3 m_saved_transform; // the set's own placement, identity for none
    bool m_applied = false;
};
