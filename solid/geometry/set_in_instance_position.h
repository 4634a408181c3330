#pragma once
// KSV3_set_in_instance_position: for one scope, sets the partition's
// in-instance-position flag, and puts the saved value back when the scope
// ends.

class KSV3_g3_globals;

class KSV3_set_in_instance_position {
public:
    // Sets the flag to value when apply is set and either force is set or
    // the transform optimisations are not switched off.
    KSV3_set_in_instance_position(KSV3_g3_globals* globals, bool value, bool apply, bool force);
    KSV3_set_in_instance_position(const KSV3_set_in_instance_position&) = delete;
    KSV3_set_in_instance_position& operator=(const KSV3_set_in_instance_position&) = delete;
    ~KSV3_set_in_instance_position();

private:
    KSV3_g3_globals* m_globals; // not owned
    bool m_saved;
};

// Whether the user switched the transform optimisations off.
bool KSV3_transform_optimisations_off(const KSV3_g3_globals* globals);
