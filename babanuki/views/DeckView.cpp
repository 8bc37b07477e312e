/*
 * Runs the table's card pool and hands, and turns match events into card movement. Events name
 * seats by number while views is ordered by position as seen from the local player, whose hand is
 * views[0]; ViewOf translates between them. Dealing, taking and the selection cover run as
 * routines over several frames, with isBusy_ raised before the routine starts and lowered at its
 * end. The cover's fade is driven by maskAlpha_, shared by the showing and hiding routines, so one
 * must finish before the other starts.
 */
#include "babanuki/views/DeckView.h"

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/Game.h"
#include "babanuki/scene/BabanukiScene.h"
#include "babanuki/scene/IngameSound.h"
#include "babanuki/views/DeckLayout.h"
#include "babanuki/views/FieldDeck.h"
#include "platform/render/Material.h"
#include "platform/render/MeshObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace morvane::babanuki {

void DeckView::Init(BabanukiScene* scene) {
    scene_ = scene;
    isBusy_ = false;
    loupeActive_ = false;
    // Both lists are appended to, so this is meant to run once per view. cards_ keeps the whole
    // set, while stackedCards_ holds those not yet handed out.
    for (int i = 0; i < BabanukiConst::ALLCARD_NUM; ++i) {
        auto* card = AddChild<TrumpCard>("TrumpCard" + std::to_string(i));
        card->SetPictures(pictures);
        card->SetActive(false);
        cards_.push_back(card);
        stackedCards_.push_back(card);
    }
    if (dark) SetMask(0);
    if (loupe) loupe->SetActive(false);
    if (loupeTextTurn) loupeTextTurn->SetActive(false);
    const Game& game = Game::Instance();
    for (int32_t p = 0; p < 4; ++p) {
        if (views[p]) views[p]->Init(this, game.players[game.IndexFromMe(p)]);
    }
    if (field) field->deckView = this;
}

// Null for a seat outside 0 to 3 or one without a view; callers test for it before use.
DeckLayout* DeckView::ViewOf(int32_t seat) const {
    if (seat < 0 || seat > 3) return nullptr;
    return views[Game::Instance().SeatIndex(seat)];
}

// Hides the card objects only; the hands and the pool keep their contents.
void DeckView::Clear() {
    for (TrumpCard* card : cards_) card->SetActive(false);
}

void DeckView::Refresh() {
    const Game& game = Game::Instance();
    for (int32_t p = 0; p < 4; ++p) {
        if (views[p]) views[p]->Refresh(game.players[game.IndexFromMe(p)]);
    }
    if (field) field->Refresh();
}

// Takes the next card out of the pool and gives it its code. Null once the pool is empty, which
// the deal and the hands' Refresh both allow for.
TrumpCard* DeckView::GetCard(int32_t cardId) {
    if (stackedCards_.empty()) return nullptr;
    TrumpCard* card = stackedCards_.front();
    stackedCards_.erase(stackedCards_.begin());
    card->cardId = cardId;
    card->UpdateUV();
    card->showOutline = false;
    card->SetActive(true);
    return card;
}

void DeckView::StackCard() {
    for (size_t i = 0; i < stackedCards_.size(); ++i) {
        TrumpCard* card = stackedCards_[i];
        card->SetActive(true);
        const float k = static_cast<float>(i);
        // Each card lies slightly lower and nearer the viewer than the one before, which gives the
        // pile its thickness: card 10 is offset by -0.007 in y and -0.01 in z.
        card->SetPose({positionStock + Vec3{0, -0.0007f * k, -0.001f * k}, 0, scaleStock});
        card->SetUra(true, 0);
        card->selected = false;
        card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
    }
}

void DeckView::StartDealCard(const std::vector<EvtDealCard::DealInfo>& dealInfoList) {
    const Game& game = Game::Instance();
    // After a rejoin the hands are rebuilt from the seats at once, with no dealing to wait for.
    if (game.isOchimodori) {
        for (int32_t s = 0; s < 4; ++s) {
            if (DeckLayout* view = ViewOf(s)) view->Refresh(game.players[s]);
        }
        isBusy_ = false;
        return;
    }
    isBusy_ = true;
    StartRoutine(DealRoutine(dealInfoList));
}

// The list is taken by value because the routine goes on after StartDealCard has returned, when
// the caller's list may be gone.
platform::Routine DeckView::DealRoutine(std::vector<EvtDealCard::DealInfo> dealInfoList) {
    Clear();
    StackCard();
    for (const auto& d : dealInfoList) {
        // Every hand must know its final size before the first card, since DealCard reads the
        // slots laid out here.
        if (DeckLayout* view = ViewOf(d.who)) view->InitDeck(static_cast<int32_t>(d.deck.size()));
    }
    co_await platform::Wait(0.5f);
    // Round k gives one card to each seat whose hand is longer than k. With hands of 14, 13, 13
    // and 13, round 13 serves only the first seat, and round 14 finds nobody and ends the loop.
    for (size_t k = 0;; ++k) {
        bool any = false;
        for (const auto& d : dealInfoList) {
            if (d.deck.size() <= k) continue;
            any = true;
            DeckLayout* view = ViewOf(d.who);
            TrumpCard* card = GetCard(d.deck[k]);
            if (view && card) view->DealCard(card);
            if (d.who == Game::Instance().myPlayerIndex) {
                if (IngameSound* sound = IngameSound::Instance()) sound->PlayDealCard();
            }
            co_await platform::NextFrame();
        }
        if (!any) break;
    }
    co_await platform::Wait(0.5f);
    isBusy_ = false;
}

void DeckView::TakeCard(int32_t who, int32_t from, int32_t cardIndex, int32_t cardId) {
    isBusy_ = true;
    StartRoutine(TakeRoutine(who, from, cardIndex, cardId));
}

platform::Routine DeckView::TakeRoutine(int32_t who, int32_t from, int32_t cardIndex, int32_t cardId) {
    DeckLayout* giver = ViewOf(from);
    DeckLayout* taker = ViewOf(who);
    if (giver && taker) {
        if (TrumpCard* card = giver->GiveCard(cardIndex, cardId)) {
            taker->TakeCard(card);
            // Holds isBusy_ until the taker's hand is at rest. A missing view or an index outside
            // the giver's hand skips the wait and ends the routine directly.
            co_await platform::Until([taker] { return !taker->isBusy(); });
        }
    }
    isBusy_ = false;
}

void DeckView::DropCard(int32_t who, const std::vector<int32_t>& dropCardIdList) {
    DeckLayout* view = ViewOf(who);
    if (!view || !field) return;
    isBusy_ = true;
    view->EndSelect();
    // The field places cards by table position, not seat number, so the position is worked out
    // here and copied into the callback.
    const int32_t position = Game::Instance().SeatIndex(who);
    view->DropCard(dropCardIdList, [this, position](std::vector<TrumpCard*> cards) {
        if (IngameSound* sound = IngameSound::Instance()) sound->PlayDropCard();
        field->DropCard(position, cards, false);
    });
    isBusy_ = false;
}

void DeckView::OpenHand(int32_t who) {
    if (DeckLayout* view = ViewOf(who)) view->OpenHand();
}

void DeckView::SortDeck() {
    if (views[0]) views[0]->SortDeck();
}

void DeckView::SetMask(float alpha) {
    // Stored even when there is no dark object, because the loops in CoverRoutine end on this
    // value. It is a fraction of darkAlpha: 0.5 gives half the full darkness.
    maskAlpha_ = alpha;
    if (!dark) return;
    dark->SetActive(true);
    dark->material->SetColor("_Color", {0, 0, 0, darkAlpha * maskAlpha_});
    dark->enabled = maskAlpha_ > 0;
}

void DeckView::StartSelect(int32_t from, const std::vector<int32_t>* apeelIndexList, bool loupeActive,
                           int32_t loupeRemainTurn) {
    const Game& game = Game::Instance();
    // When the local hand is the one being drawn from, it only enters its selecting state: no
    // cover, no loupe, no appealed cards passed on, and isBusy_ stays unchanged.
    if (game.SeatIndex(from) == 0) {
        if (views[0]) views[0]->StartSelect(nullptr);
        return;
    }
    loupeActive_ = loupeActive;
    UpdateRuoupeRemainTurn(loupeRemainTurn);
    if (DeckLayout* view = ViewOf(from)) view->StartSelect(apeelIndexList);
    isBusy_ = true;
    StartRoutine(CoverRoutine(true));
}

platform::Routine DeckView::CoverRoutine(bool show) {
    if (show) {
        if (loupe) loupe->SetActive(loupeActive_);
        if (loupeTextTurn) loupeTextTurn->SetActive(loupeActive_);
        while (maskAlpha_ < 1) {
            // Full cover takes an eighth of a second, about 8 frames at 60 per second. The clamp
            // makes the value land exactly on 1, which ends the loop.
            SetMask(std::min(maskAlpha_ + GetRuntime()->DeltaTime() * 8, 1.0f));
            co_await platform::NextFrame();
        }
        // The view stays busy until the hands have settled too, not just until the mask is dark.
        co_await platform::Until([this] { return AllViewsIdle(); });
    } else {
        if (loupe) loupe->SetActive(false);
        if (loupeTextTurn) loupeTextTurn->SetActive(false);
        while (maskAlpha_ > 0) {
            SetMask(std::max(maskAlpha_ - GetRuntime()->DeltaTime() * 8, 0.0f));
            co_await platform::NextFrame();
        }
        // The hands leave their selecting state only after the mask has faded out, and all of them
        // are told, whichever one was selected.
        for (DeckLayout* view : views) {
            if (view) view->EndSelect();
        }
        loupeActive_ = false;
    }
    isBusy_ = false;
}

void DeckView::EndSelect() {
    isBusy_ = true;
    StartRoutine(CoverRoutine(false));
}

void DeckView::OnSelectTake(int32_t cardIndex) {
    if (scene_) scene_->OnSelectTake(cardIndex, true);
}

void DeckView::ShuffleDeck(const std::vector<EvtShuffleCard::ShuffleInfo>& shuffleInfoList) {
    // All hands are collected before any is handed on, because TakeDeck overwrites the receiver's
    // cards. If seats 0 and 1 swap, handing seat 0's cards to seat 1 first would lose seat 1's
    // own.
    std::array<std::vector<TrumpCard*>, 4> given;
    for (const auto& info : shuffleInfoList) {
        if (DeckLayout* view = ViewOf(info.from)) given[info.from] = view->GiveDeck();
    }
    for (const auto& info : shuffleInfoList) {
        // The range check on from protects the array index; ViewOf has checked only the receiving
        // seat.
        if (DeckLayout* view = ViewOf(info.to); view && info.from >= 0 && info.from < 4) {
            view->TakeDeck(given[info.from], &info.deck);
        }
    }
}

bool DeckView::AllViewsIdle() const {
    for (const DeckLayout* view : views) {
        if (view && view->isBusy()) return false;
    }
    return true;
}

std::vector<int32_t> DeckView::GetCardIdList() const {
    return views[0] ? views[0]->GetCardIdList() : std::vector<int32_t>{};
}

void DeckView::LockDeck() {
    if (views[0]) views[0]->LockDeck();
}

void DeckView::UnlockDeck() {
    if (views[0]) views[0]->UnlockDeck();
}

Vec3 DeckView::CalcSelectPosition() const {
    return (views[0] ? views[0]->LocalTransform().position : Vec3{}) + offsetSelectPosiotn;
}

void DeckView::UpdateRuoupeRemainTurn(int32_t remain) {
    // A remain of 3 shows as 残り3ターン, three turns left.
    if (loupeTextTurn) loupeTextTurn->SetText("残り" + std::to_string(remain) + "ターン");
}

void DeckView::OnUseJokerGlasses(int32_t /*who*/, int32_t from, int32_t loupeRemainTurn) {
    loupeActive_ = true;
    if (loupe) loupe->SetActive(true);
    UpdateRuoupeRemainTurn(loupeRemainTurn);
    if (loupeTextTurn) loupeTextTurn->SetActive(true);
    if (DeckLayout* view = ViewOf(from)) view->OnUseJokerGlasses();
}

// Gives the pressed pointer's place on the table. On false the point is left untouched, so callers
// must check the result before using it.
bool DeckView::PointerPoint(Vec3& point) const {
    const platform::UiSystem* ui = platform::UiSystem::Of(GetRuntime());
    if (!ui || !camera || !ui->IsPointerPressed()) return false;
    const platform::Vec2 screen = ui->PointerPosition();
    point = camera->ScreenToWorldPoint({screen.x, screen.y, 10}, ui->Screen());
    // Depth is replaced by a fixed value; GetPointedCard compares x and y alone, so it does not
    // affect which card is hit.
    point.z = -1;
    return true;
}

}  // namespace morvane::babanuki
