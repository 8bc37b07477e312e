/*
 * Steps the opening deal as a small state machine and passes win and call effects on to the right
 * hand view. Haipai copies the dealt tiles and arms the machine; OnFrame then counts phaseWait
 * down and runs one step each time it expires, until the phase is NONE again. Rule data is indexed
 * by absolute seat and tehaiViews by relative seat, so ViewOf converts between them. A missing
 * view is skipped and the deal still runs to its end.
 */
#include "mahjong/match/views/TehaiWorld.h"

#include <utility>
#include <vector>

#include "mahjong/match/views/TehaiView.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

}  // namespace

TehaiView* TehaiWorld::ViewOf(int seat) const {
    // A negative result would wrap to a huge index in the cast below, so it becomes null, which
    // the callers test for.
    const int relative = FieldData::Current().Cha(seat);
    return relative < 0 ? nullptr : tehaiViews[static_cast<size_t>(relative)];
}

void TehaiWorld::StartHouraEffect(int who, bool mangan) {
    if (TehaiView* view = ViewOf(who)) view->ShowTumoEffect(mangan);
}

void TehaiWorld::StartChankanRonEffect(int who, bool mangan) {
    if (TehaiView* view = ViewOf(who)) view->ShowChankanRonEffect(mangan);
}

void TehaiWorld::BlinkRonTargetHai(bool b, int who) {
    if (b) {
        if (TehaiView* view = ViewOf(who)) view->BlinkRonTargetHai(true);
        return;
    }
    for (TehaiView* view : tehaiViews) {
        if (view) view->BlinkRonTargetHai(false);
    }
}

void TehaiWorld::Haipai() {
    phase = PHASE::HAIPAI;
    // With no wait set, the first four tiles go out on the next OnFrame.
    phaseWait = 0;
    haipaiIndex = 0;
    for (int seat = 0; seat < 4; ++seat) {
        for (int i = 0; i < 14; ++i) haipai[seat][i] = S::TEHAI[seat][i];
    }
    for (int rel = 0; rel < 4; ++rel) {
        TehaiView* view = tehaiViews[rel];
        if (!view) continue;
        view->Clear();
        view->SetVisible(true);
        if (rel == 0) {
            view->OpenHai(0);
        } else {
            view->CloseHai(0);
        }
    }
    // The local tiles arrive in no order.
    const int me = FieldData::Current().myPlayerIndex;
    // Only the slots that will be dealt are shuffled, and only in this copy, so the engine's hand
    // keeps its order and an undealt fourteenth slot stays out.
    const int n = me == S::OYA ? 14 : 13;
    platform::Random& random = GetRuntime()->GetRandom();
    for (int i = 0; i < n; ++i) std::swap(haipai[me][i], haipai[me][random.Range(0, n)]);
}

void TehaiWorld::OnFrame() {
    if (phase == PHASE::NONE) return;
    phaseWait -= GetRuntime()->DeltaTime();
    // Waits end within 10 us of their time, as every wait of the frame clock does.
    if (phaseWait > 1e-5f) return;
    TehaiView* local = tehaiViews[0];
    switch (phase) {
        case PHASE::HAIPAI: {
            const int s = haipaiIndex++;
            const int seat = (s + S::OYA) % 4;
            // Steps 0-11 hand out four tiles, steps 12-15 the last one or two. With OYA = 2, step
            // 5 serves seat 3 slots 4-7 and step 12 serves seat 2 slots 12 and 13.
            const int count = s < 12 ? 4 : seat == S::OYA ? 2 : 1;
            std::vector<int> tiles;
            for (int i = 4 * (s / 4); i < 4 * (s / 4) + count; ++i) tiles.push_back(haipai[seat][i]);
            if (TehaiView* view = ViewOf(seat)) view->Haipai(tiles);
            if (playHaipai) playHaipai();
            phaseWait = kStep;
            if (haipaiIndex >= 16) phase = PHASE::RIIHAI;
            return;
        }
        case PHASE::RIIHAI:
            if (playHaipai) playHaipai();
            if (local) local->CloseHai(0.1f);
            phase = PHASE::RIIHAI_CLOSE;
            phaseWait = 0.3f;
            return;
        case PHASE::RIIHAI_CLOSE:
            // phaseWait has run out and is not set again, so this is asked every frame until the
            // closing motion ends.
            if (local && local->IsBusy()) return;
            if (playHaipai) playHaipai();
            if (local) {
                local->UpdateAll();
                local->UpdatePai(false, false);
            }
            phase = PHASE::RIIHAI_OPEN;
            return;
        case PHASE::RIIHAI_OPEN:
            if (!local || !local->IsBusy()) phase = PHASE::NONE;
            return;
        case PHASE::NONE:
            return;
    }
}

}  // namespace morvane::mahjong
