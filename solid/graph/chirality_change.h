#pragma once
// Whether the host may switch a geometry node to another of its discrete
// solutions (its chirality).

class KSV3_g_node;

bool KSV3_allowed_chirality_change(const KSV3_g_node& node);
