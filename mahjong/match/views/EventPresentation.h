#pragma once

namespace morvane::mahjong {

class FxView;

// How the table presents one event of the round controller: the effect it shows and how long it holds
// the event loop (waitEffect) before play goes on, or, for a hand's end, how long the table is shown
// before the result screen. Seconds of frame time. The member voice is the acting seat's line (0: none).
struct EventPresentation {
    enum class Effect {
        NONE,        // nothing beyond refreshing the table
        DISCARD,     // the discard, then the after-discard step
        DRAW_TILE,   // the drawn tile, then the after-draw step
        CALL,        // a chi, pon or kan: cut-in or text, the meld after half the hold
        REACH,       // the riichi cut-in or text
        WIN,         // a tsumo or the rons of one discard, each in turn
        RYUKYOKU,    // the draw banner, then the tenpai or nagashi marks
        OFFER,       // the local seat's turn or a kan it may rob
        HAND_START,  // effects cleared, the plate refreshed
        NEXT_HAND,   // the next deal
        MATCH_END,   // the end request and the result screens
    };

    // A draw shows its banner for 2 s, then (wall exhausted, nagashi mangan) the marks for 3 s.
    static constexpr float kDrawBanner = 2.0f, kDrawMarks = 3.0f;
    // A win: half a second to the winner's open hand, a second between the wins of one discard, 1.5 s
    // after the last.
    static constexpr float kWinOpen = 0.5f, kWinBetween = 1.0f, kWinAfter = 1.5f;

    Effect effect = Effect::NONE;
    bool holdsLoop = false;
    float hold = 0;
    float toResult = 0;
    int voice = 0;

    // The presentation of an event id; `wins` counts the rons of one discard, `big` a win of mangan or
    // more, `ryukyokuId` the kind of a drawn hand.
    static EventPresentation Of(int eventType, int wins = 1, bool big = false, int ryukyokuId = 0);
    // The local seat's line at a draw's banner.
    static int RyukyokuVoice(int ryukyokuId);

    // Shows the call, riichi or win announcement of `seat` (relative seat `cha`; 0 is the local seat,
    // which gets the cut-in).
    static void ShowAnnouncement(FxView& fx, int eventType, int cha, bool big);
};

}  // namespace morvane::mahjong
