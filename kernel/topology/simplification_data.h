#pragma once
// What a primitive kept when its geometry was simplified: the kind it had
// before, the parameter range of its original curve (unset for faces) and
// whether the simplified geometry kept its sense.

struct TPX_simplification_data {
    int original_type = 0;
    bool kept_sense = true;
    double start_t = -999.0;
    double end_t = -999.0;
};
