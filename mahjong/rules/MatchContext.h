#pragma once

namespace morvane::mahjong {

class FieldData;

// What the rules read and write of the match being played: its table, whether it is online, and the local
// player's record. The match state implements it (Game): it is current from the program's start and again
// whenever it is reset; tests install their own. The rules reach the match only through here, so they never
// include the match layer.
class MatchContext {
public:
    virtual ~MatchContext() = default;

    // The match being played. Every table read goes through here; it is a fault to ask before a match
    // state exists.
    static MatchContext& Current();
    // Makes context current (null: none) and returns the one it replaces.
    static MatchContext* SetCurrent(MatchContext* context);

    // The table of the match.
    virtual FieldData& Table() = 0;
    virtual bool IsOnlineMulti() const = 0;
    // The local seat opened its hand by a call this hand (its record counts such hands).
    virtual void CountLocalFuro() = 0;
};

}  // namespace morvane::mahjong
