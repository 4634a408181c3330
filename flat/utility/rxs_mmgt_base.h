#pragma once
// Reference-counted objects: an RXS_MMgt_Base lives as long as
// RXS_MMgt_Base_Handle objects refer to it; when the last handle lets go the
// object's on_delete runs, which by default deletes it. Counting is plain,
// not atomic: handles to one object are used by one thread at a time.

class RXS_MMgt_Base_Handle;

class RXS_MMgt_Base {
public:
    RXS_MMgt_Base() = default;
    // A copy starts unmanaged; the count is never copied.
    RXS_MMgt_Base(const RXS_MMgt_Base&) {}
    RXS_MMgt_Base& operator=(const RXS_MMgt_Base&) { return *this; }

    // A new handle to this object.
    virtual RXS_MMgt_Base_Handle this_handle();
    // Called when the last handle lets go.
    virtual void on_delete() const;
    virtual ~RXS_MMgt_Base() = default;

    int ref_count() const { return m_count; }

private:
    friend class RXS_MMgt_Base_Handle;
    virtual void initialize() { m_count = 0; }

    // Handles to const objects count too.
    mutable int m_count = 0;
};

class RXS_MMgt_Base_Handle {
public:
    RXS_MMgt_Base_Handle() = default;
    RXS_MMgt_Base_Handle(const RXS_MMgt_Base* object);
    RXS_MMgt_Base_Handle(const RXS_MMgt_Base_Handle& other);
    ~RXS_MMgt_Base_Handle() { EndScope(); }

    RXS_MMgt_Base_Handle& operator=(const RXS_MMgt_Base_Handle& other);
    RXS_MMgt_Base_Handle& operator=(const RXS_MMgt_Base* object);

    // Releases the object and becomes null.
    void Nullify();
    bool IsNull() const { return m_object == null_object(); }

    // The stored address: for a null handle a reserved address that is never
    // an object and never null, so callers test IsNull first.
    RXS_MMgt_Base* operator->() const { return m_object; }
    RXS_MMgt_Base& operator*() const { return *m_object; }
    operator RXS_MMgt_Base*() const { return m_object; }
    RXS_MMgt_Base* TransientPtr() const { return m_object; }

    bool operator==(const RXS_MMgt_Base_Handle& other) const { return m_object == other.m_object; }
    bool operator==(const RXS_MMgt_Base* object) const { return m_object == object; }

protected:
    void Assign(const RXS_MMgt_Base* object);
    RXS_MMgt_Base* Access() const { return m_object; }
    RXS_MMgt_Base* ControlAccess() const { return m_object; }

private:
    static RXS_MMgt_Base* null_object();
    void BeginScope();
    void EndScope();

    RXS_MMgt_Base* m_object = null_object();
};
