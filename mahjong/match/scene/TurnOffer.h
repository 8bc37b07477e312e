#pragma once

#include <vector>

#include "mahjong/rules/GameController.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

// What the local seat is offered on its turn or on another seat's discard or kan: the command buttons,
// whether the hand opens for a discard and which tile kinds the guide marks, the guide member's hint, and
// the action taken without asking (the pass when nothing may be answered, the riichi seat's discard of
// its drawn tile).
struct TurnOffer {
    // The option switches of the match the offering reads.
    struct Switches {
        bool nakiAri = true;
        bool tsumogiri = false;
        bool guideActive = true;
        int takuType = 0;
        // Offline a computer seat's ron on the discard comes first, so no call is offered then.
        bool offline = true;
    };

    enum class Auto { NONE, PASS, DISCARD_DRAWN };

    bool tsumo = false;
    bool ron = false;
    bool reach = false;
    bool kan = false;
    bool pon = false;
    bool chi = false;
    bool nineTerminals = false;
    // A reaction offering: the pass button answers it.
    bool pass = false;
    // The hand opens for a discard.
    bool selectDiscard = false;
    bool afterFuro = false;
    std::vector<int> guideKinds;
    // The kinds whose discard with riichi leaves the hand ready.
    std::vector<int> reachKinds;
    int hint = 0;
    Auto automatic = Auto::NONE;

    bool AnyButton() const { return tsumo || ron || reach || kan || pon || chi || nineTerminals; }

    // The local seat me has drawn (sutehaiOnly: it called and now only discards).
    static TurnOffer ForTeban(GameController& gc, Player& me, bool sutehaiOnly, const Switches& sw);
    // Another seat discarded, or declared a kan that may be robbed (kanOnly: only the ron is possible).
    // me has thought its answer (FuroThink) before.
    static TurnOffer ForDiscard(GameController& gc, Player& me, bool kanOnly, const Switches& sw);
};

}  // namespace morvane::mahjong
