/*
 * Runs the presentation of a draw from closed tiles to the return to the menu. OnFirstFrame copies
 * the draw out of GameData, lays out the tiles and starts TaskShow, which sets the pace of all
 * that follows by polling the tiles' flags frame by frame. Taps open tiles directly, while the
 * open-all button only raises a flag that TaskShow picks up. The result popup and the bonus popup
 * continue through callbacks, and where one cannot be created the next stage runs at once, so the
 * scene still reaches the menu.
 */
#include "outgame/events/Gacha.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "outgame/cards/CardGet.h"
#include "outgame/events/GachaOmake.h"
#include "outgame/events/GachaPrizeBase.h"
#include "outgame/events/IconGet.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

// The flag is a template argument, so one loop serves the three checks. A Ref whose tile is gone
// is skipped and cannot hold up the sequence.
template <bool GachaPrizeBase::*flag>
bool All(const std::vector<platform::Ref<GachaPrizeBase>>& items) {
    for (const auto& item : items) {
        if (const GachaPrizeBase* tile = item.Get(); tile && !(tile->*flag)) return false;
    }
    return true;
}

}  // namespace

void Gacha::OnFirstFrame() {
    if (obj_3D) obj_3D->SetActive(true);
    if (obj_tx) obj_tx->SetActive(false);
    if (btn_all) btn_all->SetActive(false);
    enableOpen = false;
    forceOpenAll = false;
    const GameData& game = GameData::Instance();
    prizeType = game.gacha_prizeType;
    getKiramekiPt = game.getKiramekiPt;
    winPrizeList = game.gacha_winPrizeList;
    cardLevelUpInfoList = game._cardLevelUpInfoList;
    omakeList = game.gacha_omakeList;
    // CreateItems checks the slots before it makes a tile, so a failure leaves nothing half laid
    // out.
    if (!CreateItems()) {
        Main::LoadMenu();
        return;
    }
    StartRoutine(TaskShow());
}

bool Gacha::CreateItems() {
    // Another kind of prize gets no tiles but counts as success. TaskShow then finds its checks
    // fulfilled at once and ends in the menu.
    if (prizeType != CARD && prizeType != ICON) return true;
    const auto& templates = prizeType == CARD ? cardPrizeTemplates : iconPrizeTemplates;
    if (winPrizeList.size() == 1) {
        if (!position_one) return false;
        CreatePrizeItem(templates, position_one, winPrizeList[0]);
        return true;
    }
    const auto& slots = prizeType == CARD ? gacha_pos_card_list : gacha_pos_icon_list;
    if (winPrizeList.size() > slots.size()) return false;
    for (size_t i = 0; i < winPrizeList.size(); ++i) CreatePrizeItem(templates, slots[i], winPrizeList[i]);
    return true;
}

void Gacha::CreatePrizeItem(const std::array<platform::Template, 3>& templates, platform::SceneObject* parent,
                            const winPrize& prize) {
    // Expectations 1 to 3 map to templates 0 to 2. A prize outside that range gets no tile but
    // stays in winPrizeList, so it still counts when the result popup is chosen.
    const int index = prize.expectationType - 1;
    if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[index].Valid() || !parent)
        return;
    auto* tile = platform::Instantiate<GachaPrizeBase>(templates[index], parent);
    if (!tile) return;
    tile->Init(prize, platform::Guard(RefAs<Gacha>(), [](Gacha& self, GachaPrizeBase& t) { self.OnTap(t); }));
    items.push_back(tile->RefAs<GachaPrizeBase>());
}

bool Gacha::CheckItemReady() const {
    return All<&GachaPrizeBase::isReady>(items);
}
bool Gacha::CheckItemOpen() const {
    return All<&GachaPrizeBase::isOpen>(items);
}
bool Gacha::CheckItemFinish() const {
    return All<&GachaPrizeBase::isFinish>(items);
}

platform::Routine Gacha::TaskShow() {
    const float start = GetRuntime()->Time();
    while (!CheckItemReady() && GetRuntime()->Time() - start < kPictureWait) co_await platform::NextFrame();
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM("BGM_02");
    co_await platform::Wait(0.5f);
    // The pause comes after each tile, so ten tiles take about 0.5 s to appear. Opening stays
    // locked until they are all shown.
    for (size_t i = 0; i < items.size(); ++i) {
        if (GachaPrizeBase* tile = items[i].Get()) tile->Show();
        co_await platform::Wait(0.05f);
    }
    co_await platform::Wait(0.4f);
    enableOpen = true;
    if (btn_all) btn_all->SetActive(true);
    if (obj_tx) obj_tx->SetActive(true);
    // forceOpenAll is never lowered here, so if a tile is still closed after OpenAll the sequence
    // runs again.
    while (!CheckItemOpen()) {
        if (forceOpenAll) {
            if (btn_all) btn_all->SetActive(false);
            if (obj_tx) obj_tx->SetActive(false);
            co_await OpenAll();
            continue;
        }
        co_await platform::NextFrame();
    }
    if (btn_all) btn_all->SetActive(false);
    if (obj_tx) obj_tx->SetActive(false);
    while (!CheckItemFinish()) co_await platform::NextFrame();
    if (prizeType == ICON) {
        ShowGetIconList(getKiramekiPt);
    } else if (prizeType == CARD) {
        ShowGetCardList();
    } else {
        Main::LoadMenu();
    }
}

// Opens the remaining tiles in order, waiting after each for the time its Open returns. Tiles the
// player has already tapped open are passed over without a wait.
platform::Routine Gacha::OpenAll() {
    for (size_t i = 0; i < items.size(); ++i) {
        GachaPrizeBase* tile = items[i].Get();
        if (!tile || tile->isOpen) continue;
        co_await platform::Wait(tile->Open());
    }
    // Gives up at least one frame even when no tile was opened; without it the loop in TaskShow
    // could repeat without ever yielding.
    co_await platform::NextFrame();
}

void Gacha::OnTap(GachaPrizeBase& tile) {
    if (!enableOpen || forceOpenAll || tile.isOpen) return;
    tile.Open();
}

// Clearing enableOpen makes a second press do nothing and stops taps at once, before TaskShow
// reacts to the other flag.
void Gacha::OnOpenAll() {
    if (!enableOpen) return;
    enableOpen = false;
    forceOpenAll = true;
}

void Gacha::Exit() {
    Main::LoadMenu();
}

void Gacha::ShowGetCardList() {
    MenuPopup* popup = MenuPopup::Instance();
    auto* get = popup ? popup->AddChild<CardGet>(winPrizeList.size() == 1 ? cardGetOne : cardGetMany, false)
                      : nullptr;
    if (!get) {
        OnFinish();
        return;
    }
    // The popup stays under the bonus rewards; the menu's scene takes it down.
    get->Show(cardLevelUpInfoList ? *cardLevelUpInfoList : morvane::cardLevelUpInfoList(),
              platform::Guard(RefAs<Gacha>(), [](Gacha& self) { self.OnFinish(); }));
    if (obj_3D) obj_3D->SetActive(false);
}

void Gacha::ShowGetIconList(int pt) {
    MenuPopup* popup = MenuPopup::Instance();
    auto* get = popup ? popup->AddChild<IconGet>(winPrizeList.size() == 1 ? iconGetOne : iconGetMany, false)
                      : nullptr;
    if (!get) {
        OnFinish();
        return;
    }
    get->Show(winPrizeList, pt, platform::Guard(RefAs<Gacha>(), [](Gacha& self) { self.OnFinish(); }));
    if (obj_3D) obj_3D->SetActive(false);
}

// The popup receives a pointer to the member list, not a temporary, so the rewards exist as long
// as this scene object does.
void Gacha::OnFinish() {
    MenuPopup* popup = MenuPopup::Instance();
    auto* bonus = !omakeList.empty() && popup ? popup->AddChild<GachaOmake>(gachaOmake, false) : nullptr;
    if (!bonus) {
        Main::LoadMenu();
        return;
    }
    bonus->ShowOmake(&omakeList, [] { Main::LoadMenu(); });
}

}  // namespace morvane
