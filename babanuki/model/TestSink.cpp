/*
 * Turns each event into a short text, so that a test can compare a whole sequence of play as
 * strings, and keeps the event itself for closer checks. The text is built first and the event
 * stored afterwards, because storing gives up ev.
 */
#include "babanuki/model/TestSink.h"

namespace morvane::babanuki::testing {

void TraceSink::EnqueueEvent(std::unique_ptr<ControllerEvent> ev) {
    std::string s;
    // The type tag decides the cast, which is unchecked, so an event must carry the tag of its own
    // class.
    switch (ev->type) {
        case EVENT_TYPE::START_GAME:
            s = "start " + std::to_string(static_cast<EvtStartGame&>(*ev).startPlayerIndex);
            break;
        case EVENT_TYPE::DEAL_CARD:
            s = "deal";
            for (const auto& d : static_cast<EvtDealCard&>(*ev).DealInfoList) {
                s += " " + std::to_string(d.who) + ":" + std::to_string(d.deck.size());
            }
            break;
        case EVENT_TYPE::TURN_PLAYER: {
            const auto& t = static_cast<EvtTurnPlayer&>(*ev);
            // The mark " s" is added only when the turn allows a shuffle: "turn 1<0 s".
            s = "turn " + std::to_string(t.who) + "<" + std::to_string(t.from) + (t.canShuffle ? " s" : "");
            break;
        }
        case EVENT_TYPE::TAKE_CARD: {
            const auto& t = static_cast<EvtTakeCard&>(*ev);
            s = "take " + std::to_string(t.who) + "<" + std::to_string(t.from) + " @" +
                std::to_string(t.cardIndex) + " #" + std::to_string(t.cardId);
            break;
        }
        case EVENT_TYPE::DROP_CARD:
            s = "drop";
            for (const auto& d : static_cast<EvtDropCard&>(*ev).DropInfoList) {
                // A seat without pairs adds nothing, so a drop in which no seat has a pair reads
                // just "drop".
                for (const auto& p : d.pairList) {
                    s += " " + std::to_string(d.who) + ":" + std::to_string(p.cardId0) + "/" +
                         std::to_string(p.cardId1);
                }
            }
            break;
        case EVENT_TYPE::SHUFFLE: {
            const auto& t = static_cast<EvtShuffleCard&>(*ev);
            s = "shuffle " + std::to_string(t.who) + " t" + std::to_string(t.shuffleType);
            for (const auto& i : t.shuffleInfoList)
                s += " " + std::to_string(i.from) + ">" + std::to_string(i.to);
            break;
        }
        case EVENT_TYPE::USE_JOKER_GLASSES: {
            const auto& t = static_cast<EvtUseJokerGlasses&>(*ev);
            s = "glasses " + std::to_string(t.who) + " " + std::to_string(t.remainTurn);
            break;
        }
        case EVENT_TYPE::AGARI:
            s = "agari " + std::to_string(static_cast<EvtAgari&>(*ev).who);
            break;
        case EVENT_TYPE::END_GAME:
            s = static_cast<EvtEndGame&>(*ev).result ? "end result" : "end";
            break;
        default:
            // An unlisted type is still recorded, which keeps the two lists the same length.
            s = "?";
    }
    // Both lists grow together, so trace[i] describes events[i] as long as a test clears them
    // together.
    trace.push_back(s);
    events.push_back(std::move(ev));
}

}  // namespace morvane::babanuki::testing
