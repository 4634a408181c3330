#pragma once
// KSV3_hr_node: the link of a value node on one geometry (an r node: a
// radius, half angle, pattern value) to the geometry node it sets. It lives
// on that node's relative-transform link list, which owns it.
// Least form: the link and its two ends; moving and relocating links come
// later.

#include "solid/foundation/node.h"

class KSV3_basic_g_node;
class KSV3_r_node;

class KSV3_hr_node : public KSV3_node {
public:
    // Appends the link to end's hr list, made when missing.
    KSV3_hr_node(KSV3_r_node* r, KSV3_basic_g_node* end);

    KSV3_r_node* radius_node() const noexcept { return m_radius_node; }
    KSV3_basic_g_node* original_node() const noexcept { return m_original; }

private:
    KSV3_r_node* m_radius_node;     // not owned
    KSV3_basic_g_node* m_original; // the end the link was built with
};
