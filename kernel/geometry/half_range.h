#pragma once
// Moves a periodic value by whole periods to within half a period of a reference.

void QV_pull_into_half_range(double& value, double reference, double period);
