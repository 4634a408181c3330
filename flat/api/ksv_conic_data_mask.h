#pragma once
// Bits of the mask of the host's conic data record: each tells that a field
// of the record holds a valid value.

enum KSV_conic_data_mask : unsigned {
    KSV_CONIC_AXIS_DIRECTION = 128,
    KSV_CONIC_ECCENTRICITY = 256,
    KSV_CONIC_NEAR_VERTEX = 512,
    KSV_CONIC_NEAR_FOCUS = 1024,
};
