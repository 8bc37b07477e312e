// The data transfer: the entrance with its two ways, the mail form, its confirmation and the completion.
#include "outgame/entry/AccountTransfer.h"
#include "outgame/entry/EntryLayout.h"

namespace morvane {

// The template wraps a builder that creates the popup under the given parent and wires its buttons
// to that instance. Dialog fills body through its reference argument, so it has to run before the
// nodes that are placed on *body.
platform::Template AccountTransferEntrance::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* entrance = entry::Dialog<AccountTransferEntrance>(parent, "AccountTransferEntrance",
                                                                "データ引き継ぎ", {940, 1000}, body);
        Kit::Label(*body, "Body", "引き継ぎ方法を選んでください", Kit::Top(100), Theme::Small());
        entrance->goTransferMail =
            entry::Action(*body, "goTransferMail", "メールアドレスで引き継ぐ", Kit::Top(140, 150), *entrance,
                          &AccountTransferEntrance::OnTransferMail);
        entrance->goTransferLine =
            entry::Action(*body, "goTransferLine", "LINEで引き継ぐ", Kit::Top(140, 330), *entrance,
                          &AccountTransferEntrance::OnTransferLine);
        // Only an empty node: it has no label, picture or handler, so the field is not null but
        // there is nothing to tap. The dialog offers two ways, mail and LINE.
        entrance->goTransferApple = Kit::Node(*body, "goTransferApple", Kit::Top(140, 510));
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *entrance,
                      &AccountTransferEntrance::OnClose, Kit::ButtonStyle::Secondary);
        return entrance;
    });
}

platform::Template AccountTransfer::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* form =
            entry::Dialog<AccountTransfer>(parent, "AccountTransfer", "メールで引き継ぐ", {960, 1100}, body);
        Kit::Label(*body, "MailCaption", "登録メールアドレス", Kit::Top(60), Theme::Caption());
        form->inputMailAdress = entry::Input(*body, "inputMailAdress", "mail@example.jp", Kit::Top(110, 60));
        Kit::Label(*body, "PasswordCaption", "引き継ぎパスワード（8〜16文字）", Kit::Top(60, 200),
                   Theme::Caption());
        // The field and the button beside it share one row. The field is 740 wide around x 370, so
        // it starts at the left edge; the button is 170 wide around -85, so it ends at the right
        // edge. Together they need 910 units, and a narrower body makes them overlap. With height
        // 110 around -315 the row begins at 260, right where the caption above ends (200 + 60).
        form->inputPassword = entry::Input(*body, "inputPassword", "パスワード",
                                           Kit::Anchored({0, 1}, {370, -315}, {740, 110}));
        entry::Action(*body, "Reveal", "表示", Kit::Anchored({1, 1}, {-85, -315}, {170, 110}), *form,
                      &AccountTransfer::OnRevealPassword, Kit::ButtonStyle::Secondary);
        entry::Action(*body, "Support", "パスワードを忘れた方", Kit::Top(100, 430), *form,
                      &AccountTransfer::OnSupport, Kit::ButtonStyle::Secondary);
        form->btn_OK =
            entry::Action(*body, "btn_OK", "確認", entry::BottomButton(200), *form, &AccountTransfer::OnOK);
        entry::Action(*body, "Cancel", "キャンセル", entry::BottomButton(-200), *form,
                      &AccountTransfer::OnCancel, Kit::ButtonStyle::Secondary);
        // Only the template is stored here, so no confirmation popup exists yet. The form carries
        // its own copy of the builder and can create the confirmation later without asking the
        // popup manager for it.
        form->confirmTemplate = AccountTransferConf::Layout();
        return form;
    });
}

platform::Template AccountTransferConf::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* confirm = entry::Dialog<AccountTransferConf>(parent, "AccountTransferConf",
                                                           "引き継ぎ内容の確認", {940, 900}, body);
        // Both value labels start empty, because the builder knows neither the address nor the
        // password.
        confirm->textMailAdress = Kit::Label(*body, "textMailAdress", "", Kit::Top(90, 20), Theme::Small());
        // textPassword is a SecretLabel held by value in the popup; the builder gives it only the
        // label to write to. The reveal button works through it, by way of OnRevealPassword and
        // Toggle.
        confirm->textPassword.text =
            Kit::Label(*body, "textPassword", "", Kit::Anchored({0.5f, 1}, {-100, -190}, {560, 90}));
        // The label spans -380 to 180 from the centre (560 around -100) and the button 205 to 375
        // (170 around 290), which leaves a gap of 25. Change the two rectangles together.
        entry::Action(*body, "Reveal", "表示", Kit::Anchored({0.5f, 1}, {290, -190}, {170, 100}), *confirm,
                      &AccountTransferConf::OnRevealPassword, Kit::ButtonStyle::Secondary);
        entry::Action(*body, "OK", "引き継ぐ", entry::BottomButton(200), *confirm,
                      &AccountTransferConf::OnOK);
        entry::Action(*body, "Cancel", "もどる", entry::BottomButton(-200), *confirm,
                      &AccountTransferConf::OnCancel, Kit::ButtonStyle::Secondary);
        return confirm;
    });
}

platform::Template AccountTransferComp::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* comp = entry::Dialog<AccountTransferComp>(parent, "AccountTransferComp", "データ引き継ぎ",
                                                        Theme::kDialogSize, body);
        // The four messages take the same rectangle and lie on top of each other. None is switched
        // off here, so the one that shows has to be chosen after the build.
        const platform::RectData text = Kit::Inset(0, 140, 0, 0);
        comp->goMail = Kit::Label(*body, "goMail", "メールアドレスで\n引き継ぎが完了しました。", text);
        comp->goLine = Kit::Label(*body, "goLine", "LINEで\n引き継ぎが完了しました。", text);
        comp->goApple = Kit::Label(*body, "goApple", "Appleで\n引き継ぎが完了しました。", text);
        comp->goMember =
            Kit::Label(*body, "goMember", "メンバーアカウントの\n引き継ぎが完了しました。", text);
        entry::Action(*body, "OK", "タイトルへ", entry::BottomButton(0), *comp, &AccountTransferComp::OnOK);
        return comp;
    });
}

}  // namespace morvane
