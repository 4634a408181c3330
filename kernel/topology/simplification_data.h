#pragma once
// What a primitive kept when its geometry was simplified: the kind it had
// before, and whether the simplified geometry kept its sense.

struct TPX_simplification_data {
    int original_type = 0;
    bool kept_sense = true;
};
