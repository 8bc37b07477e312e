#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ClientBase.h"
#include "core/Protocol.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class DialogMaintenance;
class MatchingView;
class OchimodoriView;
class InviteFriend;
class gpInfo;
class highLowInfo;
class bingoInfo;
class RouletteInfo;
class jigsawPuzzleInfo;
class userPresentBoxList;
class userFriendPresentBoxList;

// The popup manager of the current scene. Popups are created from templates on one of two layers,
// the top layer drawn above the base layer; each layer keeps the ordered stack of its open popups, of
// which only the newest is visible, and each layer container is visible only while its stack holds a
// popup. Screens open popups only through the typed show operations or AddChild. Main thread only.
class MenuPopup : public platform::SingleInstance<MenuPopup> {
public:
    using OnOkDelegate = std::function<void()>;
    using OnOkCancelDelegate = std::function<void(bool ok)>;
    using OnYesNoDelegate = std::function<void(bool agreed)>;
    // 0 closed, 1 retry, 2 cancel.
    using OnFinishDelegate = std::function<void(int result)>;

    using SingleInstance::SingleInstance;

    // The layer containers; created with the manager when the scene gives none.
    platform::SceneObject* baseLayer = nullptr;
    platform::SceneObject* topLayer = nullptr;
    // The stacks; the last entry is the visible one. Entries are weak, so a popup destroyed behind the
    // manager's back simply drops out.
    std::vector<platform::Ref<AbstractPopup>> baseLayerItems;
    std::vector<platform::Ref<AbstractPopup>> topLayerItems;
    // Start-up notice latch: true while one of the home screen's start-up notices is open.
    bool isShowDispDialog = false;

    // The templates, one per popup kind. When the manager is created each takes the template that the
    // runtime's registry holds under the kind's name; the standard dialogs fall back to the built-in
    // ones. A kind without a template cannot be opened: its show operation does nothing.
    platform::Template dialogOK;
    platform::Template dialogOKCancel;
    platform::Template dialogYesNo;
    platform::Template dialogNetError;
    platform::Template dialogMaintenance;
    platform::Template dialogBan;
    platform::Template dialogDownLoadComf;
    platform::Template dialogReview;
    platform::Template dialogWarningFavoriteDeck;
    platform::Template dialogHeartNothing;
    platform::Template menuOption;
    platform::Template menuMenu;
    platform::Template support;
    platform::Template accountRegistration;
    platform::Template accountChangeName;
    platform::Template ranking;
    platform::Template mission;
    platform::Template syougouSelect;
    platform::Template getSyougou;
    platform::Template iconSelect;
    platform::Template record;
    platform::Template friendMenu;
    platform::Template gachaDiaInfo;
    platform::Template riyoukiyaku;
    platform::Template privacyPolicy;
    platform::Template accountRegistrationEntrance;
    platform::Template accountRegistrationAttention;
    platform::Template accountRegistrationComp;
    platform::Template accountTransferEntrance;
    platform::Template accountTransfer;
    platform::Template accountTransferComp;
    platform::Template dialogAccountClear;
    platform::Template dialogAccountClearConfirm;
    platform::Template dialogAccountClearComp;
    platform::Template ochimodoriView;
    platform::Template changeItem;
    platform::Template profile;
    platform::Template friendRelease;
    platform::Template dialogFriendInvitation;
    platform::Template message;
    platform::Template notice;
    platform::Template eventNotice;
    platform::Template grandPrix;
    platform::Template bingo;
    platform::Template presentBox;
    platform::Template loginBonus;
    platform::Template subscriptionLoginBonus;
    platform::Template speclalLoginBonus;
    platform::Template highAndLow;
    platform::Template matchingView;
    platform::Template roulette;
    platform::Template jigsaw;

    // Adds a popup of kind T to the top layer (topmost) or the base layer; null when it cannot be made.
    template <class T>
    T* AddChild(const platform::Template& tmpl, bool topmost) {
        return AddChild<T>(topmost ? topLayer : baseLayer, tmpl);
    }
    // Adds a popup of kind T under the parent (null: the base layer). Only the two layer containers keep
    // a stack; a popup under any other parent is not tracked. Null, with nothing changed, when the
    // template is missing or does not build a T, or there is no parent.
    template <class T>
    T* AddChild(platform::SceneObject* parent, const platform::Template& tmpl) {
        static_assert(std::is_base_of_v<AbstractPopup, T>, "a popup derives from AbstractPopup");
        if (!parent) parent = baseLayer;
        T* popup = platform::Instantiate<T>(tmpl, parent);
        if (!popup) return nullptr;
        Adopt(*parent, *popup);
        return popup;
    }

    // Closes a popup: it leaves its stack, the stack's new newest popup is shown again, and it is
    // destroyed at the end of the frame. A popup in neither stack is only destroyed; null does nothing.
    void Close(AbstractPopup* child);
    // Destroys every popup of the top layer, then of the base layer, and hides both layers.
    void CloseAll();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    platform::SceneObject* BaseLayerTransform() const { return baseLayer; }
    platform::SceneObject* TopLayerTransform() const { return topLayer; }

    // The maintenance dialog for result code 5 (onFinish is then never called), otherwise the network
    // error dialog on the top layer. Virtual so that the transport does not need the dialogs to link.
    virtual void ShowAPIErrorDialog(ClientBase::RESULTTYPE result, Protocol& protocol,
                                    OnFinishDelegate onFinish);
    void ShowDialogOK(const std::string& title, const std::string& text, OnOkDelegate onOK, bool topmost);
    void ShowDialogOKCancel(const std::string& title, const std::string& text, OnOkCancelDelegate onOkCancel,
                            bool topmost);
    void ShowDialogYesNo(const std::string& title, const std::string& text, OnOkCancelDelegate onYesNo,
                         bool topmost);
    void ShowMaintenanceDialog();
    // The caller sets the finish callback with DialogMaintenance::Show.
    DialogMaintenance* AddMaintenanceDialog();
    void ShowBanErrorDialog(const std::string& message);
    void ShowDialogDownLoadComf(int64_t size, OnOkCancelDelegate onOkCancel);
    // The store-review prompt; its answer goes to SendRegisterReview, whose reply clears the start-up
    // notice latch.
    void ShowReviwe();
    // Sends the review prompt's answer; on the reply the busy overlay goes and the latch is cleared, a
    // failure shows the error dialog and a yes opens the store page. Nothing happens when the request
    // cannot be sent (the latch stays set).
    void SendRegisterReview(bool answer);
    void ShowNoSetCard();
    void ShowNoGbt(OnOkDelegate onOk);
    void ShowOutOfTerm(OnOkDelegate onOk);
    void ShowExtraDeckErrorMsg(const std::string& message, OnOkDelegate onOk);
    // Opens the help address (master URL type 1) in the browser when it is not empty.
    void ShowHelp();
    // Screens whose popups need nothing after they are created.
    void ShowOption() { OpenPlain(menuOption); }
    void ShowMenu() { OpenPlain(menuMenu); }
    void ShowSupport() { OpenPlain(support); }
    void ShowAccountRegistration() { OpenPlain(accountRegistration); }
    void ShowAccountChangeName() { OpenPlain(accountChangeName); }
    void ShowRanking() { OpenPlain(ranking); }
    void ShowMission() { OpenPlain(mission); }
    void ShowSyougouSelect() { OpenPlain(syougouSelect); }
    void ShowIconSelect() { OpenPlain(iconSelect); }
    void ShowRecord() { OpenPlain(record); }
    void ShowFriendMenu() { OpenPlain(friendMenu); }
    void ShowGachaDiaInfo() { OpenPlain(gachaDiaInfo); }

    // The popups of the title, home and account screens, defined beside their classes.
    // The terms of use and the privacy policy, for consent (agree and disagree) or for reading.
    void ShowRiyoukiyaku(bool consent, OnYesNoDelegate onYesNo);
    void ShowPrivacyPolicy(bool consent, OnYesNoDelegate onYesNo);
    void ShowAccountRegistrationEntrance();
    // The notice before the mail registration form; its OK opens the form (at once without a notice).
    void ShowAccountRegistrationAttention();
    // type 0 mail, 1 LINE, 2 Apple; unResgist asks to unlink LINE (the callback answers true then).
    void ShowAccountRegistrationComp(int type, bool unResgist, OnOkCancelDelegate onOkCancel);
    // The callback answers whether an account was taken over.
    void ShowAccountTransferEntrance(std::function<void(bool transferred)> onFinish);
    void ShowAccountTransfer(std::function<void(bool transferred)> onFinish);
    void ShowAccountTransferComp(int type);
    void ShowDialogAccountClear(OnOkCancelDelegate onOkCancel);
    void ShowDialogAccountClearConfirm(OnOkCancelDelegate onOkCancel);
    void ShowDialogAccountClearComp(OnOkDelegate onOk);
    // The item deck editor on the page (0 stamps, 1 glow sticks); null when it cannot be made.
    AbstractPopup* ShowChangeItem(int page);
    // The return-to-match notice on the top layer; null when it cannot be made.
    OchimodoriView* ShowOchimodori();

    // The matchmaking wait view (the standard one when the registry holds none), defined beside it. It is
    // put on the base layer over the popup it was started from but kept out of the stack, so that popup
    // stays shown beneath it and is still there when the view closes itself; null without a base layer.
    MatchingView* ShowMatching();

    // The popups of the friends, message board, rankings, profile and play records, defined beside
    // their classes.
    // The player's profile, filled from the player record.
    AbstractPopup* ShowProfile();
    // The answer to a friend invitation; finishing it forgets the invitation (userData.inviteFriend) and
    // releases the start-up notice latch.
    AbstractPopup* ShowDialogFriendInvitation(const InviteFriend& inviter);
    // Asks whether to remove the named friend; the callback gets the answer.
    AbstractPopup* ShowFriendRelease(const std::string& playerName, OnOkCancelDelegate onOkCancel);
    // The member account's message composer.
    AbstractPopup* ShowMessage();
    // The notice of a newly earned title; closing it releases the start-up notice latch.
    AbstractPopup* ShowGetSyougou();

    // The popups of the events, missions and notices, defined beside their classes.
    // The news and event-notice lists; closing one releases the start-up notice latch.
    AbstractPopup* ShowNotice();
    AbstractPopup* ShowEvent();
    // One article handed in, without a server call.
    AbstractPopup* ShowNoticeDetail(const std::string& title, const std::string& body,
                                    const std::string& imgUrl, const std::string& dispDt);
    AbstractPopup* ShowEventDetail(const std::string& title, const std::string& body,
                                   const std::string& imgUrl, const std::string& dispDt);
    // The grand prix with the player's record of it.
    AbstractPopup* ShowGrandPrix(const std::shared_ptr<gpInfo>& info);
    // The bingo card with the player's record of it.
    AbstractPopup* ShowBingo(const std::shared_ptr<bingoInfo>& info);
    // The high-and-low event with the player's record of it.
    AbstractPopup* ShowHighAndLow(const std::shared_ptr<highLowInfo>& info);
    // The roulette with the player's chips and the event's wheels.
    AbstractPopup* ShowRoulette(const std::shared_ptr<RouletteInfo>& info);
    // The jigsaw with the player's sheet; it reveals the pieces won since the last look.
    AbstractPopup* ShowJigsaw(const std::shared_ptr<jigsawPuzzleInfo>& info);

    // The present box with the two lists of a reply; isChecke warns when the box is nearly full.
    AbstractPopup* ShowPresentBox(const std::shared_ptr<userPresentBoxList>& own,
                                  const std::shared_ptr<userFriendPresentBoxList>& friends, bool isChecke);
    // The login bonuses of the start-up notices, from the lists the login stored. The campaign and the
    // birthday bonuses show entry cnt of their list (null past its end) and, after its OK, the next entry
    // one frame later; the OK of a chain's last popup releases the start-up notice latch.
    AbstractPopup* ShowLoginBonus();
    AbstractPopup* ShowSubscriptionLoginBonus();
    AbstractPopup* ShowSpeclalLoginBonus(int cnt);
    AbstractPopup* ShowBirthDayLoginBonus(int cnt);

    // The registry names of the popup kinds.
    static constexpr const char* kDialogOK = "DialogOK";
    static constexpr const char* kDialogOKCancel = "DialogOKCancel";
    static constexpr const char* kDialogYesNo = "DialogYesNo";
    static constexpr const char* kDialogNetError = "DialogNetError";
    static constexpr const char* kDialogMaintenance = "DialogMaintenance";
    static constexpr const char* kDialogBan = "DialogBan";
    static constexpr const char* kDialogDownLoadComf = "DialogDownLoadComf";
    static constexpr const char* kDialogReview = "DialogReview";
    static constexpr const char* kDialogWarningFavoriteDeck = "DialogWarningFavoriteDeck";
    static constexpr const char* kDialogHeartNothing = "DialogHeartNothing";

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // Shows the popup on the parent's layer; a popup of a layer container enters its stack when stacked.
    void Adopt(platform::SceneObject& parent, AbstractPopup& popup, bool stacked = true);
    void OpenPlain(const platform::Template& tmpl) { AddChild<AbstractPopup>(tmpl, false); }
    // The stack of a layer container, or null for any other parent.
    std::vector<platform::Ref<AbstractPopup>>* StackOf(const platform::SceneObject* parent);
};

}  // namespace morvane
