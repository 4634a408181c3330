#pragma once
// TPX_instance_set: a reference set placed in the model by a rigid
// transform. A set placed as itself (TPX_set) is its own set.

#include "kernel/foundation/typed_stack.h"
#include "kernel/topology/primitive.h"

class TPX_set;
class TPX_Demand_unload_manager;
class TPX_face;

class TPX_instance_set : public TPX_primitive {
public:
    // Copies the transform; null places the set at the identity.
    TPX_instance_set(TPX_AG* ag, std::int32_t tag, TPX_set* set, const QV_transform3* transform, QV_world* world,
                     TPX_primitive* parent);
    ~TPX_instance_set() override;

    TPX_primitive_type identify() const override { return TPX_INSTANCE_SET; }
    bool am_i_a(int kind) const override { return kind == TPX_PRIMITIVE || kind == TPX_INSTANCE_SET; }

    TPX_set* set() const { return m_set; }
    // How the instance set stands in the model: 0 a reference set, which is
    // never placed itself; 1 an ordinary set placed as itself; 2 an instance
    // of a reference set; 3 a group.
    virtual int what_type_of_set() const { return 2; }
    // The placement; null at the identity.
    QV_transform3* my_transform() const override { return m_transform; }
    QV_transform3* frustum_transform() const override { return m_transform; }
    // Replaces the placement; null or the identity removes it.
    void replace_transform(const QV_transform3* transform);
    TPX_set* my_group() const { return m_group; }
    void set_my_group(TPX_set* group) { m_group = group; }
    TPX_primitive* parent() const { return m_parent; }
    // The need tracking of demand unloading, made on first use; null when
    // the memory functions gave no block.
    virtual TPX_Demand_unload_manager* get_unload_manager();

    // The instance sets whose faces hidden-line work ignores for this one;
    // a count of 0 forgets them.
    void set_ignored_sets(int count, TPX_instance_set* const* sets);
    bool is_ignored_set(const TPX_instance_set* other) const;
    // The faces (each of an instance set) that hidden-line work ignores for
    // this one; a count of 0 forgets them.
    void set_ignored_faces(int count, TPX_instance_set* const* instances, TPX_face* const* faces);
    bool is_ignored_face(const TPX_instance_set* instance, const TPX_face* face) const;

protected:
    TPX_Demand_unload_manager* m_unload_manager = nullptr; // owned

private:
    TPX_set* m_set;
    QV_transform3* m_transform = nullptr; // owned
    TPX_set* m_group = nullptr;
    TPX_primitive* m_parent;
    QV_typed_stack<TPX_instance_set> m_ignored_sets;
    // Parallel lists: face i of instance i.
    QV_typed_stack<TPX_instance_set> m_ignored_face_instances;
    QV_typed_stack<TPX_face> m_ignored_faces;
};
