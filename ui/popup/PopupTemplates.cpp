/*
 * Builds the widget trees of the standard dialogs in code, each wrapped in a template whose lambda
 * runs when a popup is instantiated under a parent. Every tree starts with Frame, which makes the
 * root, the touch blocker and the panel; labels and buttons are then added to that panel. Widgets
 * that the dialog must reach later are stored in its fields, and texts that depend on the call
 * start empty. The lambda returns the dialog itself, not the panel, because the manager's AddChild
 * needs an object of the popup's own type.
 */
#include "ui/popup/PopupTemplates.h"

#include <string>

#include "ui/kit/Kit.h"
#include "ui/popup/DialogBan.h"
#include "ui/popup/DialogDownLoadComf.h"
#include "ui/popup/DialogHeartNothing.h"
#include "ui/popup/DialogMaintenance.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/DialogWarningFavoriteDeck.h"

namespace morvane {
namespace {

using platform::SceneObject;
using Style = Kit::ButtonStyle;

// Where a dialog's buttons sit: alone in the middle, or the going-on button left and the going-back
// button right.
constexpr float kButtonY = -250;
constexpr float kAlone = 0, kLeft = -200, kRight = 200;

// Centred on y 80 with a height of 420, the body spans -130 to 290 and so ends 120 units short of
// the button centres at kButtonY.
const platform::RectData kBody = Kit::Centered(0, 80, 820, 420);

// The dialog's root over the whole screen, the blocker that keeps touches from what lies beneath, and
// the panel that holds the dialog's contents.
template <class D>
SceneObject& Frame(SceneObject& parent, const char* name, D*& dialog) {
    // D is deduced from the pointer the caller passes in. The dialog comes back through that
    // pointer and the panel as the return value.
    dialog = Kit::Root<D>(parent, name);
    // The blocker goes in before the panel, so that the panel's buttons lie above it and still
    // receive touches.
    Kit::Blocker(*dialog);
    return *Kit::Panel(*dialog, "Panel", Kit::Centered(0, 0, Theme::kDialogSize));
}

// B is separate from D because a pointer to an inherited method has the base class's type. With a
// single parameter, deduction would fail for a dialog that inherits its handler.
template <class D, class B>
platform::Button* AddButton(SceneObject& panel, D& dialog, const char* name, const char* label, float x,
                            void (B::*handler)(), Style style = Style::Primary) {
    auto* button =
        Kit::LabelledButton(panel, name, label, Kit::Centered(x, kButtonY, Theme::kButtonSize), style);
    // A null handler gives a button that is drawn but has no click action.
    if (handler) Kit::OnClick(*button, dialog, handler);
    return button;
}

// D needs a text_body field and the methods OnOK and OnCancel.
template <class D>
platform::Template TwoButtons(const char* name, const char* ok, const char* cancel) {
    // The lambda runs after this function has returned, so it must capture by value. Only the
    // pointers are copied, not the characters, so the arguments have to outlive the template, as
    // string literals do.
    return platform::Template([=](SceneObject& parent) -> SceneObject* {
        D* dialog = nullptr;
        SceneObject& panel = Frame(parent, name, dialog);
        dialog->text_body = Kit::Label(panel, "Body", "", kBody);
        AddButton(panel, *dialog, "OK", ok, kLeft, &D::OnOK);
        AddButton(panel, *dialog, "Cancel", cancel, kRight, &D::OnCancel, Style::Secondary);
        return dialog;
    });
}

}  // namespace

platform::Template PopupTemplates::DialogOK() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        // The qualification is needed: inside this function the plain name DialogOK finds the
        // function, not the class.
        morvane::DialogOK* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogOK", dialog);
        dialog->text_body = Kit::Label(panel, "Body", "", kBody);
        AddButton(panel, *dialog, "OK", "OK", kAlone, &morvane::DialogOK::OnOK);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogOKCancel() {
    return TwoButtons<morvane::DialogOKCancel>("DialogOKCancel", "OK", "キャンセル");
}

// Shares its class with the OK/Cancel dialog and differs only in root name and labels, so yes
// arrives at OnOK and no at OnCancel.
platform::Template PopupTemplates::DialogYesNo() {
    return TwoButtons<morvane::DialogOKCancel>("DialogYesNo", "はい", "いいえ");
}

platform::Template PopupTemplates::DialogNetError() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogNetError* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogNetError", dialog);
        dialog->msg = Kit::Label(panel, "Message", "", kBody);
        dialog->buttonClose = AddButton(panel, *dialog, "Close", "閉じる", kAlone,
                                        &morvane::DialogNetError::OnClose, Style::Secondary);
        // Retry and cancel are part of the layout but never offered.
        using None = void (morvane::DialogNetError::*)();
        // None{} is a null method pointer that still carries a class type; a bare nullptr would
        // leave AddButton unable to deduce B.
        dialog->buttonRetry = AddButton(panel, *dialog, "Retry", "リトライ", kLeft, None{});
        dialog->buttonCancel =
            AddButton(panel, *dialog, "Cancel", "キャンセル", kRight, None{}, Style::Secondary);
        // Once these two are inactive, Close stands alone at x 0, between their places at -200 and
        // 200.
        dialog->buttonRetry->SetActive(false);
        dialog->buttonCancel->SetActive(false);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogMaintenance() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogMaintenance* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogMaintenance", dialog);
        // The text is fixed, so the label is not stored in the dialog.
        Kit::Label(panel, "Body", "ただいまメンテナンス中です。\nしばらくお待ちください。", kBody);
        // Here the secondary button takes the left place, unlike in the other two-button dialogs.
        AddButton(panel, *dialog, "Close", "閉じる", kLeft, &morvane::DialogMaintenance::OnClose,
                  Style::Secondary);
        AddButton(panel, *dialog, "Twitter", "お知らせ", kRight, &morvane::DialogMaintenance::OnTwitter);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogBan() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogBan* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogBan", dialog);
        // Stays empty until the dialog is given its message.
        dialog->txtMessage = Kit::Label(panel, "Message", "", kBody);
        AddButton(panel, *dialog, "OK", "OK", kLeft, &morvane::DialogBan::OnOk);
        AddButton(panel, *dialog, "Support", "お問い合わせ", kRight, &morvane::DialogBan::OnSupport,
                  Style::Secondary);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogDownLoadComf() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogDownLoadComf* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogDownLoadComf", dialog);
        // Shorter than kBody to make room for the size line: this label spans y 20 to 260 and the
        // capacity label -90 to 10, which leaves a gap of 10.
        Kit::Label(panel, "Body", "追加データをダウンロードします。\nよろしいですか？",
                   Kit::Centered(0, 140, 820, 240));
        dialog->txtCapacity = Kit::Label(panel, "Capacity", "", Kit::Centered(0, -40, 820, 100));
        AddButton(panel, *dialog, "OK", "OK", kLeft, &morvane::DialogDownLoadComf::OnOK);
        AddButton(panel, *dialog, "Cancel", "キャンセル", kRight, &morvane::DialogDownLoadComf::OnCancel,
                  Style::Secondary);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogReview() {
    // Nothing is stored in the dialog's fields; the two click handlers are its only link to the
    // widgets.
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogReview* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogReview", dialog);
        Kit::Label(panel, "Body",
                   "いつも遊んでいただきありがとうございます。\nアプリの評価をお願いできますか？", kBody);
        AddButton(panel, *dialog, "OK", "評価する", kLeft, &morvane::DialogReview::OnOK);
        AddButton(panel, *dialog, "Cancel", "あとで", kRight, &morvane::DialogReview::OnCancel,
                  Style::Secondary);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogHeartNothing() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogHeartNothing* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogHeartNothing", dialog);
        Kit::Label(panel, "Body", "ハートが足りません。\nショップでハート回復アイテムを購入できます。",
                   kBody);
        AddButton(panel, *dialog, "Shop", "ショップへ", kLeft, &morvane::DialogHeartNothing::OnShop);
        AddButton(panel, *dialog, "Close", "閉じる", kRight, &morvane::DialogHeartNothing::OnClose,
                  Style::Secondary);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogWarningFavoriteDeck() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogWarningFavoriteDeck* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogWarningFavoriteDeck", dialog);
        // All four messages occupy the same rectangle and none is hidden here, so the dialog's own
        // code has to choose which one is visible. A message added here needs the same treatment
        // there.
        dialog->noSetCardMsg =
            Kit::Label(panel, "NoSetCard", "デッキにカードがセットされていません。", kBody);
        dialog->noGbtMsg = Kit::Label(panel, "NoGbt", "ゴールデンベットタイムではありません。", kBody);
        dialog->outOfTermMsg = Kit::Label(panel, "OutOfTerm", "使用期間外のカードがあります。", kBody);
        // The variable message is a node with the text inside it. Both are stored, so the node can
        // be switched as a whole while the text is set separately; Fill makes the text take the
        // node's size.
        auto* error = Kit::Node(panel, "ErrorMsg", kBody);
        dialog->errorMsg.node = error;
        dialog->errorMsg.txtMsg = Kit::Label(*error, "Text", "", Kit::Fill());
        AddButton(panel, *dialog, "Collection", "コレクションへ", kLeft,
                  &morvane::DialogWarningFavoriteDeck::OnCollection);
        AddButton(panel, *dialog, "Close", "閉じる", kRight, &morvane::DialogWarningFavoriteDeck::OnClose,
                  Style::Secondary);
        return dialog;
    });
}

}  // namespace morvane
