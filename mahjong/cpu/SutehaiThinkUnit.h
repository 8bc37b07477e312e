#pragma once

namespace morvane::mahjong {

class Player;

// One discard unit of a seat's discard chooser: it adds priorities to a hand slot's score (higher keeps
// the tile longer). Every priority is 0 unless a unit says otherwise.
class SutehaiThinkUnit {
public:
    explicit SutehaiThinkUnit(Player* player_) : player(player_) {}
    virtual ~SutehaiThinkUnit() = default;

    virtual void setUp() {}
    virtual void onTeban() {}
    virtual int basePriority(bool kuitan, int haiIndex, bool isDefault);
    virtual int doraPriority(bool kuitan, int haiId);
    virtual int jihaiPriority(bool kuitan, int haiId, bool sutehaiOnly);
    virtual int suhaiPriority(bool kuitan, int haiId);
    virtual int nokorihaiPriority(bool kuitan, int haiId, int remainCount);
    virtual int syojihaiPriority(bool kuitan, int haiId, int haiCount);

    Player* player;
};

inline int SutehaiThinkUnit::basePriority(bool, int, bool) {
    return 0;
}
inline int SutehaiThinkUnit::doraPriority(bool, int) {
    return 0;
}
inline int SutehaiThinkUnit::jihaiPriority(bool, int, bool) {
    return 0;
}
inline int SutehaiThinkUnit::suhaiPriority(bool, int) {
    return 0;
}
inline int SutehaiThinkUnit::nokorihaiPriority(bool, int, int) {
    return 0;
}
inline int SutehaiThinkUnit::syojihaiPriority(bool, int, int) {
    return 0;
}

}  // namespace morvane::mahjong
