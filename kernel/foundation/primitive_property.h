#pragma once
// TPX_primitive_property: the base of the properties that the host attaches
// to sets of faces (faces excluded from collision detection or from
// assembly contacts, faces taking part in active interpenetration). A
// property lives on the world or on one instance set and lists the
// primitives it applies to; the stack borrows them.

#include "kernel/foundation/typed_stacks.h"

#include <cstdint>

class QV_world;
class TPX_instance_set;
class TPX_primitive;

class TPX_primitive_property {
public:
    // The kinds the subclasses answer from get_type.
    enum type : int {
        ifr_excluded_faces = 0,          // excluded from collision detection
        lnk_excluded_faces = 1,          // excluded from assembly contacts
        active_interpenetration_faces = 2,
    };
    // Where the property was created.
    enum scope_kind : std::int32_t { world_scope = 0, instance_scope = 1 };

    virtual type get_type() const = 0;
    // Writes the property to the interface transmit file.
    virtual void xmit() = 0;
    virtual ~TPX_primitive_property() = default;
    // A new, empty property of the same kind on the instance set (null:
    // on the world).
    virtual TPX_primitive_property* create_primitive_property(TPX_instance_set* instance) const = 0;
    // Applies the property to one primitive (on) or takes it off.
    virtual void set_property(TPX_primitive* primitive, bool on) = 0;
    // Applies the property to every face of the instance set, or takes it off.
    virtual void set_primitive_property_on_whole_set(TPX_instance_set* instance, bool on) = 0;

    // World, scope and instance set, and the primitives (their pointers copied).
    TPX_primitive_property& operator=(const TPX_primitive_property& other);

    TPX_primitive_stack& get_prims() { return m_primitives; }
    const TPX_primitive_stack& get_prims() const { return m_primitives; }
    QV_world* world() const { return m_world; }
    scope_kind scope() const { return m_scope; }
    TPX_instance_set* instance_set() const { return m_instance_set; }

protected:
    // On the world when the instance set is null.
    TPX_primitive_property(QV_world* world, TPX_instance_set* instance)
        : m_world(world), m_scope(instance ? instance_scope : world_scope), m_instance_set(instance)
    {
    }
    TPX_primitive_property(const TPX_primitive_property&) = delete;

private:
    QV_world* m_world;
    scope_kind m_scope;
    TPX_instance_set* m_instance_set;
    TPX_primitive_stack m_primitives;
};
