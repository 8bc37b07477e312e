#include "ui/popup/PopupTemplates.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogBan.h"
#include "ui/popup/DialogDownLoadComf.h"
#include "ui/popup/DialogMaintenance.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/DialogWarningFavoriteDeck.h"

namespace morvane {
namespace {

using platform::SceneObject;

constexpr platform::RectData kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// A rect of the given size centred at (x, y) from the centre of its parent.
platform::RectData Centered(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// A text shown exactly as written: messages come from the server and are never markup.
platform::Text* AddText(SceneObject& parent, const char* name, std::string text, platform::RectData rect) {
    auto* label = parent.AddChild<platform::Text>(name, std::move(text));
    label->Rect() = rect;
    label->richText = false;
    label->raycastTarget = false;
    label->fontSize = 40;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->SetColor(platform::Color::Black());
    return label;
}

template <class D, class Handler>
platform::Button* AddButton(SceneObject& panel, D& dialog, const char* name, const char* label, float x,
                            Handler handler) {
    auto* button = panel.AddChild<platform::Button>(name);
    button->Rect() = Centered(x, -250, 340, 120);
    AddText(*button, "Label", label, kFullScreen);
    if (handler) {
        button->onClick.AddListener(
            platform::Guard(dialog.template RefAs<D>(), [handler](D& self) { (self.*handler)(); }));
    }
    return button;
}

// The dialog's root over the whole screen, a blocker that keeps touches from what lies beneath, and
// the panel that holds the dialog's contents.
template <class D>
SceneObject& Frame(SceneObject& parent, const char* name, D*& dialog) {
    dialog = parent.AddChild<D>(name);
    dialog->Rect() = kFullScreen;
    auto* blocker = dialog->template AddChild<platform::Image>("Blocker");
    blocker->Rect() = kFullScreen;
    blocker->SetColor({0, 0, 0, 0.5f});
    auto* panel = dialog->template AddChild<platform::Image>("Panel");
    panel->Rect() = Centered(0, 0, 900, 700);
    return *panel;
}

const platform::RectData kBody = Centered(0, 80, 820, 420);

template <class D>
platform::Template TwoButtons(const char* name, const char* ok, const char* cancel) {
    return platform::Template([=](SceneObject& parent) -> SceneObject* {
        D* dialog = nullptr;
        SceneObject& panel = Frame(parent, name, dialog);
        dialog->text_body = AddText(panel, "Body", "", kBody);
        AddButton(panel, *dialog, "OK", ok, -200, &D::OnOK);
        AddButton(panel, *dialog, "Cancel", cancel, 200, &D::OnCancel);
        return dialog;
    });
}

}  // namespace

platform::Template PopupTemplates::DialogOK() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogOK* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogOK", dialog);
        dialog->text_body = AddText(panel, "Body", "", kBody);
        AddButton(panel, *dialog, "OK", "OK", 0, &morvane::DialogOK::OnOK);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogOKCancel() {
    return TwoButtons<morvane::DialogOKCancel>("DialogOKCancel", "OK", "キャンセル");
}

platform::Template PopupTemplates::DialogYesNo() {
    return TwoButtons<morvane::DialogOKCancel>("DialogYesNo", "はい", "いいえ");
}

platform::Template PopupTemplates::DialogNetError() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogNetError* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogNetError", dialog);
        dialog->msg = AddText(panel, "Message", "", kBody);
        dialog->buttonClose =
            AddButton(panel, *dialog, "Close", "閉じる", 0, &morvane::DialogNetError::OnClose);
        // Retry and cancel are part of the layout but never offered.
        using None = void (morvane::DialogNetError::*)();
        dialog->buttonRetry = AddButton(panel, *dialog, "Retry", "リトライ", -200, None{});
        dialog->buttonCancel = AddButton(panel, *dialog, "Cancel", "キャンセル", 200, None{});
        dialog->buttonRetry->SetActive(false);
        dialog->buttonCancel->SetActive(false);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogMaintenance() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogMaintenance* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogMaintenance", dialog);
        AddText(panel, "Body", "ただいまメンテナンス中です。\nしばらくお待ちください。", kBody);
        AddButton(panel, *dialog, "Close", "閉じる", -200, &morvane::DialogMaintenance::OnClose);
        AddButton(panel, *dialog, "Twitter", "お知らせ", 200, &morvane::DialogMaintenance::OnTwitter);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogBan() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogBan* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogBan", dialog);
        dialog->txtMessage = AddText(panel, "Message", "", kBody);
        AddButton(panel, *dialog, "OK", "OK", 0, &morvane::DialogBan::OnOk);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogDownLoadComf() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogDownLoadComf* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogDownLoadComf", dialog);
        AddText(panel, "Body", "追加データをダウンロードします。\nよろしいですか？",
                Centered(0, 140, 820, 240));
        dialog->txtCapacity = AddText(panel, "Capacity", "", Centered(0, -40, 820, 100));
        AddButton(panel, *dialog, "OK", "OK", -200, &morvane::DialogDownLoadComf::OnOK);
        AddButton(panel, *dialog, "Cancel", "キャンセル", 200, &morvane::DialogDownLoadComf::OnCancel);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogReview() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogReview* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogReview", dialog);
        AddText(panel, "Body", "いつも遊んでいただきありがとうございます。\nアプリの評価をお願いできますか？",
                kBody);
        AddButton(panel, *dialog, "OK", "評価する", -200, &morvane::DialogReview::OnOK);
        AddButton(panel, *dialog, "Cancel", "あとで", 200, &morvane::DialogReview::OnCancel);
        return dialog;
    });
}

platform::Template PopupTemplates::DialogWarningFavoriteDeck() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        morvane::DialogWarningFavoriteDeck* dialog = nullptr;
        SceneObject& panel = Frame(parent, "DialogWarningFavoriteDeck", dialog);
        dialog->noSetCardMsg = AddText(panel, "NoSetCard", "デッキにカードがセットされていません。", kBody);
        dialog->noGbtMsg = AddText(panel, "NoGbt", "ゴールデンベットタイムではありません。", kBody);
        dialog->outOfTermMsg = AddText(panel, "OutOfTerm", "使用期間外のカードがあります。", kBody);
        auto* error = panel.AddChild<SceneObject>("ErrorMsg");
        error->Rect() = kBody;
        dialog->errorMsg.node = error;
        dialog->errorMsg.txtMsg = AddText(*error, "Text", "", kFullScreen);
        AddButton(panel, *dialog, "Collection", "コレクションへ", -200,
                  &morvane::DialogWarningFavoriteDeck::OnCollection);
        AddButton(panel, *dialog, "Close", "閉じる", 200, &morvane::DialogWarningFavoriteDeck::OnClose);
        return dialog;
    });
}

}  // namespace morvane
