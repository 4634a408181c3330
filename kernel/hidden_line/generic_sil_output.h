#pragma once
// QV_generic_sil_output: the silhouette curves traced over generic faces
// that a silhouette run hands out, owned until the record is destroyed.

#include "kernel/foundation/typed_stack.h"

class QV_gensil;

class QV_generic_sil_output {
public:
    QV_generic_sil_output() = default;
    ~QV_generic_sil_output();
    QV_generic_sil_output(const QV_generic_sil_output&) = delete;
    QV_generic_sil_output& operator=(const QV_generic_sil_output&) = delete;

    // Takes ownership of the curve.
    void add(QV_gensil* curve) { m_curves.push(curve); }
    std::int32_t count() const { return m_curves.size(); }

private:
    QV_typed_stack<QV_gensil> m_curves;
};
