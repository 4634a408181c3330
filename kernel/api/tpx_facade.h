#pragma once
// The common base of the facades: a facade holds only its world; each member
// journals itself and forwards to the world object.

class TPX_WORLD;
class TPX_journal_file;

class TPX_facade {
public:
    explicit TPX_facade(TPX_WORLD* world) : world(world) {}

protected:
    // The journal file of public calls, or null.
    TPX_journal_file* calls_journal() const;

    TPX_WORLD* world;
};
