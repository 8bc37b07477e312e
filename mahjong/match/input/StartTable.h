#pragma once

#include "mahjong/match/input/InputManager.h"
#include "mahjong/match/state/StartGameInfo.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

// Copies a seat's start data onto its seat: the identity, the favourite member (looked up from the favourite
// card when only the card is known) and the starting score.
void ApplyMemberInfo(Player& seat, const StartGameInfo::MemberInfo& info);

// Starts the match table of the match state from the start data: stores the online flag in the match state,
// then builds the seats in seat order, the local seat a MyPlayer with the given routing, every other seat
// a NetPlayer without routing online and an NpcPlayer with it offline, each with its start data (a seat
// beyond the member list keeps the defaults). False, with no seat built, when the start data names no local
// seat 0-3.
bool StartTable(bool isOnlineMulti, InputManager* inputManager, const StartGameInfo& gameInfo);

}  // namespace morvane::mahjong
