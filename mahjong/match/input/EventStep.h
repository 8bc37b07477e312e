#pragma once

#include "mahjong/match/input/InputManager.h"
#include "mahjong/rules/ControllerEvent.h"
#include "mahjong/rules/GameController.h"

namespace morvane::mahjong {

// What follows one round-controller event of an offline match: the turn and pass logic and the computer
// seats' pacing, worked out in one place for every driver. The match scene runs each step inside its
// routines with its waits (a computer seat thinks only after its think delay, a hand's end only after it is
// shown); self-play runs them at once.
//
//     const EventStep step = EventStep::After(ev, gc);
//     if (step.kind == EventStep::Kind::SEAT_TURN && step.computer) co_await platform::Wait(cpuThinkDelay);
//     step.Run(gc, routing);
class EventStep {
public:
    enum class Kind {
        // Nothing follows: the event is only shown.
        NONE,
        // A seat drew and thinks its turn. A computer seat acts at once through the routing (the scene waits
        // its think delay first); the local seat's think leaves the guide's proposal and raises EVENT_TEBAN.
        SEAT_TURN,
        // The local seat's turn: the player (or self-play's guide) acts through the routing.
        LOCAL_TURN,
        // A discard or kan the local seat may answer: ron, a call, or the pass, through the routing.
        LOCAL_REACTION,
        // A discard or kan the local seat cannot answer: the routing passes for it, which lets the computer
        // seats call or the next seat draw.
        PASS,
        // A hand ended (wins or a draw): once it is shown, the next hand or the match end follows, or, for
        // three rons the table rules refuse, the abortive draw.
        HAND_END,
        // The next hand: the per-hand reset, the deal and the dealer's first turn.
        NEXT_HAND,
        // The match is over.
        MATCH_END,
    };

    // The step after ev at the controller's table.
    static EventStep After(const ControllerEvent& ev, GameController& gc);
    // Deals a hand of the match state's table as the match does: the per-hand reset (the table's set-up
    // made the first), a new wall and the deal, and the hand counters. The dealer's first turn follows with
    // the controller's StartGame. Returns the dealer.
    static int Deal(GameController& gc, bool first);

    // Runs the table's part of the step through the match's routing (offline or online), with no wait.
    // LOCAL_TURN and LOCAL_REACTION wait for the local seat and do nothing here; MATCH_END and NONE do
    // nothing.
    void Run(GameController& gc, InputManager& routing) const;

    Kind kind = Kind::NONE;
    // The drawing seat of SEAT_TURN; the local seat of LOCAL_TURN, LOCAL_REACTION and PASS.
    int seat = -1;
    // A SEAT_TURN of a computer seat: a pacing point of the scene.
    bool computer = false;
    // A HAND_END of three rons that the table rules turn into the abortive draw.
    bool tripleRonDraw = false;
};

}  // namespace morvane::mahjong
