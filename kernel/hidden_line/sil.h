#pragma once
// QV_sil: a silhouette of a face, carried by the edge that traces it. Only
// the face it belongs to is recorded until the silhouette finder exists.

class TPX_face;

class QV_sil {
public:
    explicit QV_sil(TPX_face* face) : m_face(face) {}

    TPX_face* face() const { return m_face; }

private:
    TPX_face* m_face;
};
