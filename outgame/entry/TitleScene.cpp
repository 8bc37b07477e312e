/*
 * Switches the out-game screens and keeps the shared bars, popups and transition mask in step with
 * them. The public Show calls other than ShowTitle end in Switch, which ignores a request for the
 * screen already shown; ShowTitle has its own path and runs each time, as a full reset. Other
 * modules reach the switcher through the hooks registered in OnCreate, with Main going through a
 * small adapter. After the first frame has picked a screen, OnFrame refreshes the header from the
 * player record, and a return to the foreground sends a keep-alive.
 */
#include "outgame/entry/TitleScene.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "outgame/cards/Collection.h"
#include "outgame/entry/Home.h"
#include "outgame/entry/Title.h"
#include "outgame/entry/UseHeartItemConfirm.h"
#include "outgame/events/Exchange.h"
#include "outgame/events/GachaSelect.h"
#include "outgame/events/Shop.h"
#include "outgame/social/MessageInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/UrlOpener.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

// By screen id, TITLE to EXCHANGE.
constexpr TitleScene::Bars kBars[] = {
    {false, false, false, 0, false},  // TITLE
    {true, true, true, 0, true},      // HOME
    {true, false, true, 2, false},    // GACHA
    {true, false, true, 1, false},    // COLLECTION
    {true, false, true, 3, false},    // SHOP
    {true, false, true, 4, false},    // EXCHANGE
};

// A refusal of the keep-alive that means the login is no longer valid.
constexpr int32_t kLoginExpired = 302;

// What Main returns to after a failed match start.
class MenuScreens : public Main::Screens {
public:
    // Main's hook has no scene pointer of its own, so the current instance is looked up per call
    // and the request is dropped when there is none.
    void ShowTitle(bool autoLogin) override {
        if (TitleScene* scene = TitleScene::Instance()) scene->ShowTitle(autoLogin);
    }
    void ShowCollection() override {
        if (TitleScene* scene = TitleScene::Instance()) scene->ShowCollection();
    }
};
// Has no state and lives as long as the program, so the pointer handed to Main outlasts each
// scene.
MenuScreens menuScreens;

}  // namespace

// An id outside the table, such as NONE, gets the title's mode, with both bars hidden.
TitleScene::Bars TitleScene::BarsOf(SCENE scene) {
    return scene >= TITLE && scene <= EXCHANGE ? kBars[scene] : kBars[TITLE];
}

void TitleScene::OnCreate() {
    instance_ = RefAs<TitleScene>();
    Main::RegisterScreens(&menuScreens);
    OutgameScreens::SetCurrent(this);
}

void TitleScene::OnDestroyed() {
    // Clears only hooks that still point to this object, so destroying an old scene does not undo
    // the registration of a newer one.
    if (instance_.Get() == this) Main::RegisterScreens(nullptr);
    if (OutgameScreens::Current() == this) OutgameScreens::SetCurrent(nullptr);
}

void TitleScene::OnFirstFrame() {
    GameData& game = GameData::Instance();
    const userData* data = game._userData.get();
    // A player record that demands a new login wins over selectScene, even while the client counts
    // as logged in.
    if (!ClientBase::IsLogin() || (data && data->needLogin)) {
        ShowTitle(false);
    } else {
        switch (game.selectScene) {
            case NONE:
            case HOME:
                ShowHome();
                break;
            case TITLE:
                ShowTitle(false);
                break;
            case GACHA:
                ShowGacha();
                break;
            case COLLECTION:
                ShowCollection();
                break;
            case SHOP:
                ShowShop();
                break;
            case EXCHANGE:
                // Type 0 makes Switch pick up the type waiting in GameData.
                ShowExchange(0);
                break;
        }
    }
    // The choice serves one load only; the next load falls back to the home screen unless somebody
    // sets it again.
    game.selectScene = NONE;
}

void TitleScene::OnFrame() {
    const double now = GetRuntime()->GetClock().RealTime();
    userData* data = GameData::Instance()._userData.get();
    // The first pass runs even without a player record, so that lastDate has a start value and
    // OnAppPause may begin sending. Later passes wait for the updated flag, which is cleared here;
    // whoever changes the record must set it again.
    if ((data && data->updated) || !isInited) {
        isInited = true;
        if (data) data->updated = false;
        lastDate = now;
        if (header && data) header->SetData(*data);
    }
    if (home) home->UpdateAds(now, lastDate);
    if (header) header->UpdateSubscription(now, lastDate);
}

void TitleScene::OnAppPause(bool paused) {
    // Before the first OnFrame, a resume belongs to the start of the scene and sends nothing.
    if (paused || !isInited) return;
    Client* client = Client::Instance();
    if (!client) return;
    // The handler captures nothing from this scene, so a reply arriving after a scene change does
    // no harm. Success, a failure without a protocol and other result codes stay silent; only the
    // expired login brings up a dialog.
    client->TimeProc([](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (result == ClientBase::SUCCESS || !protocol || protocol->resultCode != kLoginExpired) return;
        if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowAPIErrorDialog(result, *protocol, nullptr);
    });
}

void TitleScene::ApplyBars(const Bars& mode) {
    bars = mode;
    if (header) header->Show(mode.headerActive, mode.headerIsHome);
    if (footer) footer->Show(mode.footerActive, mode.footerTab, mode.footerIsHome);
}

void TitleScene::UpdateFooterClick(bool isClicked) {
    if (footer) footer->UpdateClick(isClicked);
}

bool TitleScene::ShowHeartRecovery(int page, std::function<void(bool yes)> onAnswer) {
    MenuPopup* popup = MenuPopup::Instance();
    auto* confirm =
        popup && home ? popup->AddChild<UseHeartItemConfirm>(home->useHeartItemConfirm, false) : nullptr;
    // On false, onAnswer has been neither moved nor called, so the caller must not wait for an
    // answer.
    if (!confirm) return false;
    confirm->ShowConfirm(static_cast<UseHeartItemConfirm::HEART_RECOVER>(page), std::move(onAnswer));
    return true;
}

void TitleScene::ShowTitle(bool autoLogin) {
    scene = TITLE;
    // Opens the mask at once, without the animated transition that Switch plays.
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(true);
    if (MenuPopup* popup = MenuPopup::Instance()) {
        popup->CloseAll();
        popup->Show();
    }
    if (title) title->Show(true, autoLogin);
    if (home) {
        home->Show(false);
        home->ResetBanner();
    }
    if (collection) collection->Show(false);
    if (gacha) gacha->Show(false);
    if (shop) shop->Show(false);
    if (exchange) exchange->Show(false, 0);
    ApplyBars(BarsOf(TITLE));
}

void TitleScene::ShowHome() {
    // Repeats the test in Switch so that a tap on the current tab does not load the voices again.
    if (scene == HOME) return;
    // The home member's voices: the member of the home card, else the favourite member.
    const userData* data = GameData::Instance()._userData.get();
    AudioManager* audio = AudioManager::Instance();
    if (data && audio) {
        // A missing home card or a card with member id 0 falls back to data->memberId.
        const int homeMember = data->oshiIdolCardHome ? data->oshiIdolCardHome->memberId : 0;
        audio->LoadMemberVoice(homeMember > 0 ? homeMember : data->memberId);
    }
    Switch(HOME, 0);
}
void TitleScene::ShowGacha() {
    Switch(GACHA, 0);
}
void TitleScene::ShowCollection() {
    Switch(COLLECTION, 0);
}
void TitleScene::ShowShop() {
    Switch(SHOP, 0);
}
void TitleScene::ShowExchange(int exchangeType) {
    Switch(EXCHANGE, exchangeType);
}

void TitleScene::Switch(SCENE target, int exchangeType) {
    if (scene == target) return;
    scene = target;
    // Placed after the early return, so the waiting type is used up only by a real switch:
    // ShowExchange(0) on an open exchange screen leaves it in GameData.
    if (target == EXCHANGE && exchangeType == 0) {
        GameData& game = GameData::Instance();
        exchangeType = game.selectExchangeType;
        game.selectExchangeType = 0;
    }
    if (SceneChanger* changer = SceneChanger::Instance()) {
        changer->Close(true);
        changer->Open(false);
    }
    // The fixed order in which the screens hear of the switch; hiding one may send a request of its own.
    if (title) title->Show(false, false);
    if (home) home->Show(target == HOME);
    if (target == HOME) {
        if (gacha) gacha->Show(false);
        if (collection) collection->Show(false);
    } else {
        if (collection) collection->Show(target == COLLECTION);
        if (gacha) gacha->Show(target == GACHA);
    }
    if (shop) shop->Show(target == SHOP);
    if (exchange) exchange->Show(target == EXCHANGE, exchangeType);
    ApplyBars(BarsOf(target));
    // Popups already open are not closed here, unlike in ShowTitle; OpenAdBunner closes them
    // itself before it switches.
    if (MenuPopup* popup = MenuPopup::Instance()) popup->Show();
}

void TitleScene::OpenAdBunner(const AdItemData& banner) {
    MenuPopup* popup = MenuPopup::Instance();
    const int type = banner.bannerType;
    if (type < 1 || type > 12) return;
    // The external link leaves the program's screens alone: no button sound and no closing of
    // popups.
    if (type == 6) {
        platform::UrlOpener::Current().Open(banner.webUrl);
        return;
    }
    AudioManager::PlayButtonSE();
    // Types 3 to 10 replace what is open, while 1, 2, 11 and 12 open over the existing popups. The
    // screen switches 3 to 5 work without a MenuPopup, which is why its null check comes after
    // them.
    if (type >= 3 && type <= 10 && popup) popup->CloseAll();
    switch (type) {
        case 3:
            ShowShop();
            return;
        case 4:
            ShowGacha();
            return;
        case 5:
            ShowExchange(0);
            return;
        default:
            break;
    }
    if (!popup) return;
    switch (type) {
        case 1:
            popup->ShowNotice();
            break;
        case 2:
            popup->ShowEvent();
            break;
        case 7:
            popup->ShowMission();
            break;
        case 8:
            popup->ShowSyougouSelect();
            break;
        case 9:
            popup->ShowIconSelect();
            break;
        case 10:
            popup->ShowChangeItem(0);
            break;
        case 11:
            popup->ShowNoticeDetail(banner.title, banner.body, banner.imageUrl, banner.dispDt);
            break;
        case 12:
            popup->ShowEventDetail(banner.title, banner.body, banner.imageUrl, banner.dispDt);
            break;
        default:
            break;
    }
}

void TitleScene::ShowMessageInfo(platform::SceneObject& messageInfo) {
    auto* panel = messageInfo.FindInChildren<MessageInfo>();
    if (!panel) panel = platform::Instantiate<MessageInfo>(MessageInfo::Layout(), &messageInfo);
    // The panel takes the place of the header's lower line.
    if (panel && header && header->txtOshiMemberName) {
        panel->covered = header->txtOshiMemberName->RefAs<platform::SceneObject>();
        // The name line gives way only when the panel can really be seen; under an inactive parent
        // it stays. Both steps come before ShowMessageInfo, so the panel already knows the line it
        // covers.
        if (panel->ActiveInHierarchy()) header->txtOshiMemberName->SetActive(false);
    }
    if (panel) panel->ShowMessageInfo();
}

void TitleScene::ShowMessage() {
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowMessage();
}

}  // namespace morvane
