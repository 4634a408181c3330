#pragma once
// The API world: the kernel's world object and the four facades through which
// the host reaches it. Owned by the handle that the host holds.

class QV_world;
class TPX_BASE;
class TPX_MD;
class TPX_MISC;
class TPX_GU;
class TPX_DEB;
class TPX_QV;
class TPX_IN;
class TPX_IC;
class TPX_LX;
class TPX_VKT;
class TPX_journal_file;
struct TPX_AP;

class TPX_WORLD {
public:
    // Builds the world object and the facades; a part that cannot be
    // allocated stays null and complete() answers false.
    TPX_WORLD(TPX_AP* application_pointer, TPX_BASE* owner);
    ~TPX_WORLD();
    TPX_WORLD(const TPX_WORLD&) = delete;
    TPX_WORLD& operator=(const TPX_WORLD&) = delete;

    bool complete() const { return qvworld_ && md_ && misc_ && gu_ && deb_; }

    QV_world* qvworld() const { return qvworld_; }
    TPX_BASE* tpx_owner() const { return tpx_owner_; }
    TPX_MD* md() const { return md_; }
    TPX_QV* qv() const { return qv_; }
    TPX_IC* ic() const { return ic_; }
    TPX_MISC* misc() const { return misc_; }
    TPX_GU* gu() const { return gu_; }
    TPX_DEB* deb() const { return deb_; }
    TPX_LX* lx() const { return lx_; }
    TPX_VKT* vkt() const { return vkt_; }
    // No part of the system makes the reserved facades, so this is null.
    TPX_IN* in() const { return nullptr; }
    // The collision service stores itself here while it exists.
    void set_ic(TPX_IC* ic) { ic_ = ic; }

    // The journal file for output of this kind, or null.
    TPX_journal_file* jfile(const int& kind) const;

private:
    QV_world* qvworld_ = nullptr;
    TPX_BASE* tpx_owner_ = nullptr;
    TPX_MD* md_ = nullptr;
    TPX_QV* qv_ = nullptr;
    TPX_IC* ic_ = nullptr;
    TPX_MISC* misc_ = nullptr;
    TPX_GU* gu_ = nullptr;
    TPX_DEB* deb_ = nullptr;
    TPX_LX* lx_ = nullptr;
    TPX_VKT* vkt_ = nullptr;
};
