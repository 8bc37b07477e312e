/*
 * Creates popups from templates and keeps them on two stacks, a base layer and a top layer drawn
 * above it. OnCreate must run first, since it makes the layers and fills the template fields that
 * the Show methods pass to AddChild. Adopt puts a popup on its layer's stack and tells the one
 * below that it is no longer in front; Close takes it off and tells the new last entry that it is.
 * A Show method whose AddChild returns null does nothing, so its callback never runs.
 */
#include "ui/popup/MenuPopup.h"

#include <algorithm>

#include "core/Client.h"
#include "data/MasterData.h"
#include "platform/services/UrlOpener.h"
#include "ui/popup/DialogBan.h"
#include "ui/popup/DialogDownLoadComf.h"
#include "ui/popup/DialogMaintenance.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/DialogWarningFavoriteDeck.h"
#include "ui/popup/PopupTemplates.h"
#include "ui/services/ReviewManager.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr platform::RectData kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// Ties a registry name to the MenuPopup field it fills. A null builtIn means there is no fallback,
// so the field stays empty unless it was already set or the registry has an entry.
struct Kind {
    const char* name;
    platform::Template MenuPopup::*field;
    platform::Template (*builtIn)();
};

// OnCreate fills only the fields listed here, so a new popup kind needs a row of its own. The name
// is the registry key and may differ from the field, as with ChangeItemSelect and changeItem.
constexpr Kind kKinds[] = {
    {MenuPopup::kDialogOK, &MenuPopup::dialogOK, &PopupTemplates::DialogOK},
    {MenuPopup::kDialogOKCancel, &MenuPopup::dialogOKCancel, &PopupTemplates::DialogOKCancel},
    {MenuPopup::kDialogYesNo, &MenuPopup::dialogYesNo, &PopupTemplates::DialogYesNo},
    {MenuPopup::kDialogNetError, &MenuPopup::dialogNetError, &PopupTemplates::DialogNetError},
    {MenuPopup::kDialogMaintenance, &MenuPopup::dialogMaintenance, &PopupTemplates::DialogMaintenance},
    {MenuPopup::kDialogBan, &MenuPopup::dialogBan, &PopupTemplates::DialogBan},
    {MenuPopup::kDialogDownLoadComf, &MenuPopup::dialogDownLoadComf, &PopupTemplates::DialogDownLoadComf},
    {MenuPopup::kDialogReview, &MenuPopup::dialogReview, &PopupTemplates::DialogReview},
    {MenuPopup::kDialogWarningFavoriteDeck, &MenuPopup::dialogWarningFavoriteDeck,
     &PopupTemplates::DialogWarningFavoriteDeck},
    {MenuPopup::kDialogHeartNothing, &MenuPopup::dialogHeartNothing, &PopupTemplates::DialogHeartNothing},
    {"MenuOption", &MenuPopup::menuOption, nullptr},
    {"MenuMenu", &MenuPopup::menuMenu, nullptr},
    {"Support", &MenuPopup::support, nullptr},
    {"AccountRegistration", &MenuPopup::accountRegistration, nullptr},
    {"AccountChangeName", &MenuPopup::accountChangeName, nullptr},
    {"Ranking", &MenuPopup::ranking, nullptr},
    {"Mission", &MenuPopup::mission, nullptr},
    {"SyougouSelect", &MenuPopup::syougouSelect, nullptr},
    {"GetSyougou", &MenuPopup::getSyougou, nullptr},
    {"IconSelect", &MenuPopup::iconSelect, nullptr},
    {"Record", &MenuPopup::record, nullptr},
    {"FriendMenu", &MenuPopup::friendMenu, nullptr},
    {"GachaDiaInfo", &MenuPopup::gachaDiaInfo, nullptr},
    {"Riyoukiyaku", &MenuPopup::riyoukiyaku, nullptr},
    {"PrivacyPolicy", &MenuPopup::privacyPolicy, nullptr},
    {"AccountRegistrationEntrance", &MenuPopup::accountRegistrationEntrance, nullptr},
    {"AccountRegistrationAttention", &MenuPopup::accountRegistrationAttention, nullptr},
    {"AccountRegistrationComp", &MenuPopup::accountRegistrationComp, nullptr},
    {"AccountTransferEntrance", &MenuPopup::accountTransferEntrance, nullptr},
    {"AccountTransfer", &MenuPopup::accountTransfer, nullptr},
    {"AccountTransferComp", &MenuPopup::accountTransferComp, nullptr},
    {"DialogAccountClear", &MenuPopup::dialogAccountClear, nullptr},
    {"DialogAccountClearConfirm", &MenuPopup::dialogAccountClearConfirm, nullptr},
    {"DialogAccountClearComp", &MenuPopup::dialogAccountClearComp, nullptr},
    {"OchimodoriView", &MenuPopup::ochimodoriView, nullptr},
    {"ChangeItemSelect", &MenuPopup::changeItem, nullptr},
    {"Profile", &MenuPopup::profile, nullptr},
    {"FriendRelease", &MenuPopup::friendRelease, nullptr},
    {"DialogFriendInvitation", &MenuPopup::dialogFriendInvitation, nullptr},
    {"Message", &MenuPopup::message, nullptr},
    {"Notice", &MenuPopup::notice, nullptr},
    {"EventNotice", &MenuPopup::eventNotice, nullptr},
    {"GrandPrix", &MenuPopup::grandPrix, nullptr},
    {"Bingo", &MenuPopup::bingo, nullptr},
    {"PresentBox", &MenuPopup::presentBox, nullptr},
    {"LoginBonus", &MenuPopup::loginBonus, nullptr},
    {"SubscriptionLoginBonus", &MenuPopup::subscriptionLoginBonus, nullptr},
    {"SpeclalLoginBonus", &MenuPopup::speclalLoginBonus, nullptr},
    {"HighAndLow", &MenuPopup::highAndLow, nullptr},
    {"MatchingView", &MenuPopup::matchingView, nullptr},
    {"Roulette", &MenuPopup::roulette, nullptr},
    {"Jigsaw", &MenuPopup::jigsaw, nullptr},
};

// The popup must not be null: Get() gives null for an entry whose popup is gone, which would count
// as a match.
bool Contains(const std::vector<platform::Ref<AbstractPopup>>& stack, const AbstractPopup* popup) {
    return std::any_of(stack.begin(), stack.end(),
                       [popup](const auto& entry) { return entry.Get() == popup; });
}

// Drops the entries whose popup no longer exists.
void Prune(std::vector<platform::Ref<AbstractPopup>>& stack) {
    std::erase_if(stack, [](const auto& entry) { return !entry; });
}

// Hides the layer at once instead of waiting for the next OnFrame. No entry gets OnActivate from
// here, because the whole stack goes and none is left to come to the front.
void DestroyAll(std::vector<platform::Ref<AbstractPopup>>& stack, platform::SceneObject* layer) {
    for (const auto& entry : stack) {
        if (AbstractPopup* popup = entry.Get()) platform::Destroy(popup);
    }
    stack.clear();
    if (layer) layer->SetActive(false);
}

}  // namespace

// Layers and templates that are already set are kept. An empty template field takes the registry's
// entry first and the built-in one only if that is not valid, which lets a scene replace a
// standard dialog by name.
void MenuPopup::OnCreate() {
    // Base first, so the top layer is drawn above it.
    for (platform::SceneObject** layer : {&baseLayer, &topLayer}) {
        if (*layer) continue;
        *layer = SceneObject::AddChild<platform::SceneObject>(layer == &baseLayer ? "BaseLayer" : "TopLayer");
        (*layer)->Rect() = kFullScreen;
        (*layer)->SetActive(false);
    }
    const platform::TemplateRegistry& registry = GetRuntime()->Templates();
    for (const Kind& kind : kKinds) {
        platform::Template& field = this->*kind.field;
        if (field.Valid()) continue;
        field = registry.Find(kind.name);
        if (!field.Valid() && kind.builtIn) field = kind.builtIn();
    }
}

// A popup can be destroyed without passing through Close and then leaves a dead entry behind.
// Pruning before the checks keeps such an entry from holding an empty layer active.
void MenuPopup::OnFrame() {
    Prune(baseLayerItems);
    Prune(topLayerItems);
    if (baseLayer) baseLayer->SetActive(!baseLayerItems.empty());
    if (topLayer) topLayer->SetActive(!topLayerItems.empty());
}

// Returns null for a parent that is neither layer; popups placed there are not tracked. The null
// test matters because a null parent would otherwise equal a layer that was not created.
std::vector<platform::Ref<AbstractPopup>>* MenuPopup::StackOf(const platform::SceneObject* parent) {
    if (parent && parent == topLayer) return &topLayerItems;
    if (parent && parent == baseLayer) return &baseLayerItems;
    return nullptr;
}

// Activates the popup in any case but tracks it only when stacked is true and the parent is one of
// the two layers. Pruning comes before back(), so OnActivate(false) reaches a popup that still
// exists, and the new entry is pushed only after that.
void MenuPopup::Adopt(platform::SceneObject& parent, AbstractPopup& popup, bool stacked) {
    popup.SetLayer(parent.Layer());
    popup.SetActive(true);
    if (auto* stack = stacked ? StackOf(&parent) : nullptr) {
        Prune(*stack);
        if (!stack->empty()) stack->back()->OnActivate(false);
        stack->push_back(popup.RefAs<AbstractPopup>());
    }
    // The layers start out hidden and OnFrame would show this one only on its next run.
    parent.SetActive(true);
}

// Accepts popups on no stack too; those are just destroyed. The entry is removed before the
// destruction, so a second Close for the same popup finds no stack and sends no further
// OnActivate. Pruning again makes sure that back() is a living popup.
void MenuPopup::Close(AbstractPopup* child) {
    if (!child) return;
    std::vector<platform::Ref<AbstractPopup>>* stack = nullptr;
    if (Contains(topLayerItems, child)) {
        stack = &topLayerItems;
    } else if (Contains(baseLayerItems, child)) {
        stack = &baseLayerItems;
    }
    if (stack) {
        std::erase_if(*stack, [child](const auto& entry) { return entry.Get() == child; });
        Prune(*stack);
        if (!stack->empty()) stack->back()->OnActivate(true);
    }
    platform::Destroy(child);
}

void MenuPopup::CloseAll() {
    DestroyAll(topLayerItems, topLayer);
    DestroyAll(baseLayerItems, baseLayer);
}

// Code 5 is tested before anything else and regardless of result. On that path onFinish is
// dropped, so a caller must not count on it to continue.
void MenuPopup::ShowAPIErrorDialog(ClientBase::RESULTTYPE result, Protocol& protocol,
                                   OnFinishDelegate onFinish) {
    if (protocol.resultCode == 5) {
        ShowMaintenanceDialog();
        return;
    }
    if (auto* dialog = AddChild<DialogNetError>(dialogNetError, true)) {
        dialog->ShowgNetError(result, protocol, std::move(onFinish));
    }
}

void MenuPopup::ShowDialogOK(const std::string& title, const std::string& text, OnOkDelegate onOK,
                             bool topmost) {
    if (auto* dialog = AddChild<DialogOK>(dialogOK, topmost)) dialog->Show(title, text, std::move(onOK));
}

void MenuPopup::ShowDialogOKCancel(const std::string& title, const std::string& text,
                                   OnOkCancelDelegate onOkCancel, bool topmost) {
    if (auto* dialog = AddChild<DialogOKCancel>(dialogOKCancel, topmost)) {
        dialog->Show(title, text, std::move(onOkCancel));
    }
}

// Shares the DialogOKCancel class with ShowDialogOKCancel; only the template differs.
void MenuPopup::ShowDialogYesNo(const std::string& title, const std::string& text, OnOkCancelDelegate onYesNo,
                                bool topmost) {
    if (auto* dialog = AddChild<DialogOKCancel>(dialogYesNo, topmost))
        dialog->Show(title, text, std::move(onYesNo));
}

void MenuPopup::ShowMaintenanceDialog() {
    if (auto* dialog = AddMaintenanceDialog()) dialog->Show(nullptr);
}

// Separate from ShowMaintenanceDialog so that a caller can pass its own finish callback to Show.
DialogMaintenance* MenuPopup::AddMaintenanceDialog() {
    return AddChild<DialogMaintenance>(dialogMaintenance, true);
}

void MenuPopup::ShowBanErrorDialog(const std::string& message) {
    if (auto* dialog = AddChild<DialogBan>(dialogBan, false)) dialog->Show(message);
}

void MenuPopup::ShowDialogDownLoadComf(int64_t size, OnOkCancelDelegate onOkCancel) {
    if (auto* dialog = AddChild<DialogDownLoadComf>(dialogDownLoadComf, false)) {
        dialog->Show(size, std::move(onOkCancel));
    }
}

void MenuPopup::ShowReviwe() {
    if (auto* dialog = AddChild<DialogReview>(dialogReview, false)) {
        dialog->Show(platform::Guard(RefAs<MenuPopup>(),
                                     [](MenuPopup& self, bool answer) { self.SendRegisterReview(answer); }));
    }
}

// Sends the answer and finishes in the reply. Any reply clears isShowDispDialog if this manager
// still exists; a failure then opens the error dialog, and a success asks for the store review
// only when the answer was yes. Without a client or a queued request the latch stays as it was.
void MenuPopup::SendRegisterReview(bool answer) {
    Client* client = Client::Instance();
    if (!client) return;
    // The reply may come after this manager is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    const platform::Ref<MenuPopup> self = RefAs<MenuPopup>();
    const bool queued = client->RegisterReview(
        answer, [self, answer](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
            // Done before the manager is checked, so the overlay goes away even if the manager no
            // longer exists.
            if (Indicator* overlay = Indicator::Instance()) overlay->Hide();
            MenuPopup* popups = self.Get();
            if (popups) popups->isShowDispDialog = false;
            if (result != ClientBase::SUCCESS) {
                if (popups && protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            } else if (answer) {
                if (ReviewManager* review = ReviewManager::Instance()) review->RequestReview();
            }
        });
    // Only the reply hides the overlay, so showing it without a queued request would leave it up.
    if (queued) {
        if (Indicator* overlay = Indicator::Instance()) overlay->Show(1.0f);
    }
}

void MenuPopup::ShowNoSetCard() {
    if (auto* dialog = AddChild<DialogWarningFavoriteDeck>(dialogWarningFavoriteDeck, false))
        dialog->ShowNoSetCard();
}

void MenuPopup::ShowNoGbt(OnOkDelegate onOk) {
    if (auto* dialog = AddChild<DialogWarningFavoriteDeck>(dialogWarningFavoriteDeck, false)) {
        dialog->ShowNoGbt(std::move(onOk));
    }
}

void MenuPopup::ShowOutOfTerm(OnOkDelegate onOk) {
    if (auto* dialog = AddChild<DialogWarningFavoriteDeck>(dialogWarningFavoriteDeck, false)) {
        dialog->ShowOutOfTerm(std::move(onOk));
    }
}

void MenuPopup::ShowExtraDeckErrorMsg(const std::string& message, OnOkDelegate onOk) {
    if (auto* dialog = AddChild<DialogWarningFavoriteDeck>(dialogWarningFavoriteDeck, false)) {
        dialog->ShowExtraDeckErrorMsg(message, std::move(onOk));
    }
}

void MenuPopup::ShowHelp() {
    const std::string url = MasterData::Instance().mstUrlList->GetUrl(MstUrl::HELP);
    if (!url.empty()) platform::UrlOpener::Current().Open(url);
}

}  // namespace morvane
