#pragma once
// The record through which freeform-surface and frustum geometry enquiries
// of the world reach the host's geometry-utility call-backs.

class QV_world;

struct QV_guf_wrapper {
    QV_world* world;
};
