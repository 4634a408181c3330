#pragma once
// KSV3_graph_scope: marks the graph's globals for as long as the graph works
// over its partitions, and puts back the mark found on entry, so nested
// scopes leave the outer one marked.

class KSV3_ksv3_graph_globals;

class KSV3_graph_scope {
public:
    explicit KSV3_graph_scope(KSV3_ksv3_graph_globals& globals) noexcept;
    ~KSV3_graph_scope();
    KSV3_graph_scope(const KSV3_graph_scope&) = delete;
    KSV3_graph_scope& operator=(const KSV3_graph_scope&) = delete;

private:
    KSV3_ksv3_graph_globals& m_globals;
    bool m_remembered;
};
