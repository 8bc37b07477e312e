// The account forms: the name change, the mail registration with its notice, confirmation and
// completion, and the account-link entrance.
#include "outgame/entry/AccountChangeName.h"
#include "outgame/entry/AccountRegistration.h"
#include "outgame/entry/AccountRegistrationEntrance.h"
#include "outgame/entry/EntryLayout.h"
#include "platform/ui/Dropdown.h"

namespace morvane {
namespace {

// Size of the mail registration form; its rows reach down to 570 before the bottom buttons.
constexpr platform::Vec2 kForm{960, 1300};

// Gives the copy and reveal buttons of the entrance the secondary style, so that they stand back
// from the main actions. The caller attaches the click handler separately through Kit::OnClick.
platform::Button* Small(platform::SceneObject& parent, const std::string& name, const std::string& label,
                        platform::RectData rect) {
    return Kit::LabelledButton(parent, name, label, rect, Kit::ButtonStyle::Secondary);
}

}  // namespace

// Layout returns a template wrapping a builder, and the widgets are created when that builder runs
// on a parent. The builder stores in the popup the widgets its code uses later; captions and the
// cancel button need no pointer.
platform::Template AccountChangeName::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // Dialog creates the popup and hands back its content node through body, which is null
        // until then. It therefore has to run before the first child is added.
        auto* popup =
            entry::Dialog<AccountChangeName>(parent, "AccountChangeName", "名前変更", {940, 900}, body);
        Kit::Label(*body, "Caption", "現在のプレイヤー名", Kit::Top(60), Theme::Caption());
        popup->oldName = Kit::Label(*body, "oldName", "", Kit::Top(80, 70));
        popup->input = entry::Input(*body, "input", "新しいプレイヤー名", Kit::Top(120, 200));
        // The pair of buttons sits at offsets 200 and -200 around the centre; dialogs with a
        // single button use 0.
        popup->btn_OK = entry::Action(*body, "btn_OK", "変更する", entry::BottomButton(200), *popup,
                                      &AccountChangeName::OnOK);
        entry::Action(*body, "Cancel", "キャンセル", entry::BottomButton(-200), *popup,
                      &AccountChangeName::OnCancel, Kit::ButtonStyle::Secondary);
        return popup;
    });
}

// The rows are stacked by hand, each Top call taking a height and then a distance from the top.
// The mail field, for example, is 110 high at 60 and ends at 170, and the next caption starts at
// 200. Changing one height means moving the rows beneath it.
platform::Template AccountRegistration::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* form =
            entry::Dialog<AccountRegistration>(parent, "AccountRegistration", "メール登録", kForm, body);
        Kit::Label(*body, "MailCaption", "メールアドレス", Kit::Top(60), Theme::Caption());
        form->inputEmail = entry::Input(*body, "inputEmail", "mail@example.jp", Kit::Top(110, 60));
        Kit::Label(*body, "QuestionCaption", "秘密の質問", Kit::Top(60, 200), Theme::Caption());
        form->dropdownQuestion = Kit::Node<platform::Dropdown>(*body, "dropdownQuestion", Kit::Top(110, 260));
        form->dropdownQuestion->SetSprite(Theme::Picture(ThemePicture::Slot));
        form->dropdownQuestion->type = platform::Image::Type::Sliced;
        // The dropdown writes the chosen entry into this label, so it is created as the dropdown's
        // child and handed over as a reference.
        form->dropdownQuestion->captionText =
            Kit::Label(*form->dropdownQuestion, "Label", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0),
                       Theme::Small())
                ->RefAs<platform::Text>();
        // The handler is bound through Guard to a reference to the form, not to a captured raw
        // pointer, because the listener is stored and runs later.
        form->dropdownQuestion->onValueChanged.AddListener(
            platform::Guard(form->RefAs<AccountRegistration>(),
                            [](AccountRegistration& self, int index) { self.OnQuestionSelect(index); }));
        Kit::Label(*body, "AnswerCaption", "秘密の質問の答え（15文字まで）", Kit::Top(60, 400),
                   Theme::Caption());
        // Anchored takes a centre and a size. At -515 with height 110 the field spans 460 to 570,
        // directly below the caption that ends at 400 + 60 = 460. Centred at 370 with width 740,
        // it starts flush with the left edge.
        form->inputAnswer =
            entry::Input(*body, "inputAnswer", "答え", Kit::Anchored({0, 1}, {370, -515}, {740, 110}));
        // Measured from the right edge, -85 with width 170 puts the button flush right on the same
        // row as the answer.
        entry::Action(*body, "Reveal", "表示", Kit::Anchored({1, 1}, {-85, -515}, {170, 110}), *form,
                      &AccountRegistration::OnRevealAnswer, Kit::ButtonStyle::Secondary);
        form->buttonOK = entry::Action(*body, "buttonOK", "確認", entry::BottomButton(200), *form,
                                       &AccountRegistration::OnOK);
        entry::Action(*body, "Cancel", "キャンセル", entry::BottomButton(-200), *form,
                      &AccountRegistration::OnCancel, Kit::ButtonStyle::Secondary);
        // The form carries the template of its confirmation step, so whoever opens that step needs
        // nothing beyond the form.
        form->confirmTemplate = AccountRegistrationConfirm::Layout();
        return form;
    });
}

// A plain notice with one button. It stores no widget pointers because its text is fixed.
platform::Template AccountRegistrationAttention::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* notice = entry::Dialog<AccountRegistrationAttention>(parent, "AccountRegistrationAttention",
                                                                   "ご注意", Theme::kDialogSize, body);
        // The inset of 140 keeps the text clear of the button at the bottom. The line breaks are
        // set by hand for this dialog width, so a longer text needs new ones.
        Kit::Label(
            *body, "Body",
            "登録したメールアドレスと\n発行される引き継ぎパスワードで\n別の端末にデータを引き継げます。",
            Kit::Inset(0, 140, 0, 0), Theme::Small());
        entry::Action(*body, "OK", "OK", entry::BottomButton(0), *notice,
                      &AccountRegistrationAttention::OnOK);
        return notice;
    });
}

// Shows the entered values for a last check. The labels start without content and are stored in
// the popup to be filled per use.
platform::Template AccountRegistrationConfirm::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* confirm = entry::Dialog<AccountRegistrationConfirm>(parent, "AccountRegistrationConfirm",
                                                                  "登録内容の確認", {940, 1000}, body);
        confirm->textEMail = Kit::Label(*body, "textEMail", "", Kit::Top(90), Theme::Small());
        confirm->textQuestion = Kit::Label(*body, "textQuestion", "", Kit::Top(90, 120), Theme::Small());
        // The label goes into the text member of a secret label, so the answer can be masked and
        // revealed, unlike the mail and question above. It spans -380 to 180 around the centre,
        // and the reveal button spans 205 to 375, which leaves a gap of 25.
        confirm->textAnswer.text =
            Kit::Label(*body, "textAnswer", "", Kit::Anchored({0.5f, 1}, {-100, -290}, {560, 90}));
        entry::Action(*body, "Reveal", "表示", Kit::Anchored({0.5f, 1}, {290, -290}, {170, 100}), *confirm,
                      &AccountRegistrationConfirm::OnRevealAnswer, Kit::ButtonStyle::Secondary);
        entry::Action(*body, "OK", "登録する", entry::BottomButton(200), *confirm,
                      &AccountRegistrationConfirm::OnOK);
        entry::Action(*body, "Cancel", "もどる", entry::BottomButton(-200), *confirm,
                      &AccountRegistrationConfirm::OnCancel, Kit::ButtonStyle::Secondary);
        return confirm;
    });
}

// One popup serves several outcomes: a completed mail, LINE or Apple registration, and the
// question before LINE is unlinked. The builder creates the parts for all of them and stores each
// in its own member, so that they can be switched separately.
platform::Template AccountRegistrationComp::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* comp = entry::Dialog<AccountRegistrationComp>(parent, "AccountRegistrationComp",
                                                            "アカウント連携", Theme::kDialogSize, body);
        // The three result texts and the unlink question share this rectangle, so they would
        // overlap if more than one were active.
        const platform::RectData text = Kit::Inset(0, 160, 0, 0);
        comp->registration = Kit::Label(*body, "registration", "登録が完了しました。", Kit::Top(80));
        comp->registrationMail =
            Kit::Label(*body, "registrationMail", "\nメールアドレスを登録しました。", text);
        comp->registrationLine = Kit::Label(*body, "registrationLine", "\nLINEと連携しました。", text);
        comp->registrationApple = Kit::Label(*body, "registrationApple", "\nAppleと連携しました。", text);
        // The question and its button hang under one node, so switching that node shows or hides
        // both together.
        comp->unRegistrationLine = Kit::Node(*body, "unRegistrationLine", Kit::Fill());
        Kit::Label(*comp->unRegistrationLine, "Text", "LINE連携を解除しますか？", text);
        entry::Action(*comp->unRegistrationLine, "Unlink", "解除する", entry::BottomButton(200), *comp,
                      &AccountRegistrationComp::OnUnRegistLine);
        entry::Action(*body, "OK", "閉じる", entry::BottomButton(0), *comp, &AccountRegistrationComp::OnOK,
                      Kit::ButtonStyle::Secondary);
        return comp;
    });
}

// Builds every state of the entrance at once, and AccountRegistrationEntrance::Refresh then
// switches between them. All pointers set here must be in place before ShowEntrance is called,
// since its null checks would silently skip a missing widget.
platform::Template AccountRegistrationEntrance::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* entrance = entry::Dialog<AccountRegistrationEntrance>(parent, "AccountRegistrationEntrance",
                                                                    "アカウント連携", {980, 1560}, body);
        entrance->txtUserId =
            Kit::Label(*body, "txtUserId", "", Kit::Anchored({0.5f, 1}, {-100, -50}, {640, 80}));
        auto* copyId = Small(*body, "CopyUserId", "コピー", Kit::Anchored({1, 1}, {-95, -50}, {190, 90}));
        Kit::OnClick(*copyId, *entrance, &AccountRegistrationEntrance::OnCopyUserId);
        entrance->txtPlayerName = Kit::Label(*body, "txtPlayerName", "", Kit::Top(80, 110), Theme::Small());

        // The panel is 500 high at 220 and ends at 720; the LINE panel starts at 760. The three
        // mail states share this space below one caption.
        auto* mail = Kit::Panel(*body, "Mail", Kit::Top(500, 220), ThemePicture::Slot);
        Kit::Label(*mail, "Caption", "メール連携", Kit::Top(70, 20), Theme::Small());
        // The stored pointer is the button itself, so hiding goActive also removes the way to
        // start a mail registration.
        entrance->goActive =
            entry::Action(*mail, "goActive", "メールを登録する", Kit::Centered(0, -20, 520, 130), *entrance,
                          &AccountRegistrationEntrance::OnMailRegistration);
        entrance->goWait =
            Kit::Label(*mail, "goWait", "メール登録はできません", Kit::Fill(), Theme::Caption());
        auto& registration = entrance->registration;
        // The inset of 100 at the top leaves room for the panel caption, which ends at 20 + 70 =
        // 90.
        registration.goParent =
            Kit::Node(*mail, "Registration", Kit::Inset(Theme::kPad, 20, Theme::kPad, 100));
        registration.txtMail =
            Kit::Label(*registration.goParent, "txtMail", "", Kit::Top(80), Theme::Small());
        // The password label belongs to a secret label, which receives the real value later
        // through Set. Here it just gets its place: 460 wide from the left edge.
        registration.txtPass.text =
            Kit::Label(*registration.goParent, "txtPass", "", Kit::Anchored({0, 1}, {230, -170}, {460, 90}));
        auto* reveal = Small(*registration.goParent, "RevealPassword", "表示",
                             Kit::Anchored({1, 1}, {-300, -170}, {170, 90}));
        Kit::OnClick(*reveal, *entrance, &AccountRegistrationEntrance::OnRevealPassword);
        // The copy button spans 195 to 5 from the right edge and the reveal button 385 to 215, so
        // 20 lies between them. Making either wider has to respect that gap.
        auto* copy = Small(*registration.goParent, "CopyPassword", "コピー",
                           Kit::Anchored({1, 1}, {-100, -170}, {190, 90}));
        Kit::OnClick(*copy, *entrance, &AccountRegistrationEntrance::OnCopyPassword);
        // All three mail states start hidden, so nothing wrong shows before the user data is read;
        // Refresh then activates the one that applies.
        for (platform::SceneObject* part : {entrance->goActive, entrance->goWait, registration.goParent})
            part->SetActive(false);

        auto* line = Kit::Panel(*body, "lineParent", Kit::Top(380, 760), ThemePicture::Slot);
        entrance->lineParent = line;
        Kit::Label(*line, "Caption", "LINE連携", Kit::Top(70, 20), Theme::Small());
        entry::Action(*line, "Link", "LINEと連携する", Kit::Centered(0, -10, 520, 120), *entrance,
                      &AccountRegistrationEntrance::OnLineRegistration);
        // Created after the link button and laid over the panel's lower area, this image covers
        // the button while an account is linked. It starts 100 from the top, which leaves the
        // panel caption visible.
        entrance->lineWait = Kit::Node<platform::Image>(*line, "lineWait", Kit::Inset(10, 10, 10, 100));
        entrance->lineWait->SetActive(false);
        // The member is declared as a plain scene object, but the node was created as an Image
        // just above, so the downcast holds. The opaque role of the cover depends on this colour.
        static_cast<platform::Image*>(entrance->lineWait)->SetColor(Theme::kScreen);
        Kit::Label(*entrance->lineWait, "Text", "LINE連携済み", Kit::Top(80, 10), Theme::Small());
        // The unlink button is a child of the cover, so it appears and disappears with the linked
        // state.
        entry::Action(*entrance->lineWait, "Unlink", "連携を解除する", Kit::Centered(0, -40, 520, 110),
                      *entrance, &AccountRegistrationEntrance::OnUnLineRegistration,
                      Kit::ButtonStyle::Secondary);
        // An empty holder placed below the LINE panel, which ends at 760 + 380 = 1140. OnCreate
        // hides it.
        entrance->goAppleParent = Kit::Node(*body, "goAppleParent", Kit::Top(10, 1160));

        // Kit::Badge returns more than one part, and the badge node is the one to toggle. It is
        // created after the panels and stays off until Copy shows it.
        entrance->goAnimation =
            Kit::Badge(*body, "goAnimation", "コピーしました", Kit::Centered(0, 0, 420, 100)).badge;
        entrance->goAnimation->SetActive(false);
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *entrance,
                      &AccountRegistrationEntrance::OnClose, Kit::ButtonStyle::Secondary);
        return entrance;
    });
}

}  // namespace morvane
