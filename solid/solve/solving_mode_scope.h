#pragma once
// KSV3_solving_mode_scope: for the life of an evaluate or re-evaluate
// request, when the process-wide classic assembly-constraint setting is on
// and the system does not solve for the assembly manager, the system solves
// in the classic assembly-constraint mode; the mode it had comes back at the
// end. With both on the scope is inactive; with the setting off it does nothing.

class KSV3_idimension_system;

class KSV3_solving_mode_scope {
public:
    explicit KSV3_solving_mode_scope(KSV3_idimension_system* system);
    KSV3_solving_mode_scope(const KSV3_solving_mode_scope&) = delete;
    KSV3_solving_mode_scope& operator=(const KSV3_solving_mode_scope&) = delete;
    ~KSV3_solving_mode_scope();

    bool inactive() const noexcept { return m_inactive; }
    bool changed_vkt_mode() const noexcept { return m_changed_vkt_mode; }

private:
    KSV3_idimension_system* m_system; // not owned; may be null
    bool m_was_vkt_classic = false;
    bool m_changed_vkt_mode = false;
    bool m_inactive = false;
};
