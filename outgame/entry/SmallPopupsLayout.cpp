// The small popups of the home and title screens: the heart-item confirmation, the return-to-match
// notice, the account deletion dialogs, the rules tutorial and the main menu.
#include "outgame/entry/DialogAccountClear.h"
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/MenuMenu.h"
#include "outgame/entry/OchimodoriView.h"
#include "outgame/entry/Tutorial.h"
#include "outgame/entry/UseHeartItemConfirm.h"

namespace morvane {
namespace {

// The order matters: it becomes the index in goPages, so 0 is full hearts, 1 the question and 2 no
// item. Reordering the texts would change what each index shows.
constexpr const char* kHeartPages[] = {
    "ハートは満タンです。",
    "ハート全回復アイテムを使って\nハートを回復しますか？",
    "ハート全回復アイテムを\n持っていません。",
};

// Builds both deletion dialogs, which differ only in type, name and text. T must offer
// toggleCheck, btnOK and OnChangeCheck, and must work with the handlers of DialogAccountClear.
template <class T>
platform::Template AccountClear(const char* name, const char* text) {
    // The capture copies the two pointers, not the characters, so name and text must outlive the
    // template. String literals do.
    return platform::Template([=](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* dialog = entry::Dialog<T>(parent, name, "アカウント削除", {900, 900}, body);
        Kit::Label(*body, "Body", text, Kit::Top(360), Theme::Small());
        dialog->toggleCheck = entry::Switch(*body, "toggleCheck", "確認しました", Kit::Top(110, 420));
        // The new toggle value is dropped; OnChangeCheck gets no argument and has to read the
        // state itself. The word template is required because dialog's type depends on T.
        dialog->toggleCheck->onValueChanged.AddListener(
            platform::Guard(dialog->template RefAs<T>(), [](T& self, bool) { self.OnChangeCheck(); }));
        // Kept in btnOK so the dialog can change the button later, while the cancel button needs
        // no pointer.
        dialog->btnOK = entry::Action(*body, "btnOK", "削除する", entry::BottomButton(200), *dialog,
                                      &DialogAccountClear::OnOK);
        entry::Action(*body, "Cancel", "キャンセル", entry::BottomButton(-200), *dialog,
                      &DialogAccountClear::OnCancel, Kit::ButtonStyle::Secondary);
        return dialog;
    });
}

}  // namespace

// Builds all the pages and both numbers at once; the popup then picks what to show through the
// stored pointers.
platform::Template UseHeartItemConfirm::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            entry::Dialog<UseHeartItemConfirm>(parent, "UseHeartItemConfirm", "ハート回復", {900, 820}, body);
        for (const char* text : kHeartPages) {
            // All pages take the same 240 high strip, so only one may be active at a time or their
            // texts overlap. None is hidden here.
            auto* page = Kit::Node(*body, "Page", Kit::Top(240));
            Kit::Label(*page, "Text", text, Kit::Fill());
            popup->goPages.push_back(page);
        }
        // Before, arrow and after sit side by side: the offset of 150 is half of a number's 200
        // plus half of the arrow's 100, so they touch without overlapping. Both numbers stay empty
        // until the popup sets them.
        popup->text_num_before = Kit::Label(
            *body, "text_num_before", "", Kit::Anchored({0.5f, 1}, {-150, -320}, {200, 80}), Theme::Number());
        Kit::Label(*body, "Arrow", "→", Kit::Anchored({0.5f, 1}, {0, -320}, {100, 80}), Theme::Number());
        popup->text_num_after = Kit::Label(*body, "text_num_after", "",
                                           Kit::Anchored({0.5f, 1}, {150, -320}, {200, 80}), Theme::Number());
        entry::Action(*body, "OK", "使う", entry::BottomButton(200), *popup, &UseHeartItemConfirm::OnOK);
        entry::Action(*body, "Cancel", "やめる", entry::BottomButton(-200), *popup,
                      &UseHeartItemConfirm::OnCancel, Kit::ButtonStyle::Secondary);
        return popup;
    });
}

platform::Template OchimodoriView::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            entry::Dialog<OchimodoriView>(parent, "OchimodoriView", "対戦に復帰", Theme::kDialogSize, body);
        // kRejoining is just the starting text; the pointer lets the view replace it.
        popup->text_desc = Kit::Label(*body, "text_desc", kRejoining, Kit::Inset(0, 140, 0, 0));
        popup->btn_ok =
            entry::Action(*body, "btn_ok", "OK", entry::BottomButton(0), *popup, &OchimodoriView::OnOK);
        return popup;
    });
}

platform::Template DialogAccountClear::Layout() {
    return AccountClear<DialogAccountClear>(
        "DialogAccountClear", "アカウントを削除すると\nプレイデータは全て失われ\n元に戻すことはできません。");
}

platform::Template DialogAccountClearConfirm::Layout() {
    return AccountClear<DialogAccountClearConfirm>("DialogAccountClearConfirm",
                                                   "本当にアカウントを\n削除してよろしいですか？");
}

// The closing notice has nothing to confirm, so it goes without the toggle and binds its single
// button to OnClose.
platform::Template DialogAccountClearComp::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<DialogAccountClearComp>(parent, "DialogAccountClearComp",
                                                            "アカウント削除", Theme::kDialogSize, body);
        Kit::Label(*body, "Body", "アカウントを削除しました。", Kit::Inset(0, 140, 0, 0));
        entry::Action(*body, "OK", "OK", entry::BottomButton(0), *popup, &DialogAccountClearComp::OnClose);
        return popup;
    });
}

// Prepares the viewport, a page factory, the dots and the buttons. Pages are not made here: the
// popup calls pageTemplate with a type and a page number.
platform::Template Tutorial::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<Tutorial>(parent, "Tutorial", "あそびかた", {1000, 1560}, body);
        // Clips whatever lies outside the view, so pages beside the current one stay hidden while
        // scrollNode moves.
        auto* view = Kit::Node<platform::RectMask>(*body, "View", Kit::Inset(0, 300, 0, 0));
        popup->scrollNode = Kit::Node(*view, "scrollNode", Kit::Fill());
        popup->pageTemplate = [](platform::SceneObject& node, TutorialType type,
                                 int page) -> platform::SceneObject* {
            auto* item = Kit::Panel(node, "TutorialItem", Kit::Anchored({0, 0.5f}, {460, 0}, {880, 1100}),
                                    ThemePicture::Slot);
            // Any type other than tutorial_mahjong gets the second name, so a new type needs its
            // own case here.
            const char* game = type == tutorial_mahjong ? "麻雀" : "ババ抜き";
            Kit::Label(*item, "Text", std::string(game) + "のルール\n" + std::to_string(page) + "ページ",
                       Kit::Fill(), {Theme::kFontLarge, Theme::kInkMuted});
            return item;
        };
        // Fills in entries that tutorialDatas already holds; none is added. The page count of 3
        // has to agree with the three dots made below.
        for (TutorialData& data : popup->tutorialDatas) {
            data.width = 920;
            data.pageCount = 3;
        }
        for (int i = 0; i < 3; ++i) {
            // Centres the dots around the middle: i of 0, 1 and 2 gives x of -60, 0 and 60.
            auto* dot = Kit::Picture(*body, "dot", Theme::Picture(ThemePicture::Badge),
                                     Kit::Anchored({0.5f, 0}, {(i - 1) * 60.0f, 260}, {36, 36}), false);
            popup->dots.push_back(dot);
        }
        popup->btn_left = entry::Action(*body, "btn_left", "◀", Kit::Anchored({0, 0}, {70, 180}, {120, 100}),
                                        *popup, &Tutorial::OnLeft);
        popup->btn_right =
            entry::Action(*body, "btn_right", "▶", Kit::Anchored({1, 0}, {-70, 180}, {120, 100}), *popup,
                          &Tutorial::OnRight);
        popup->btn_help =
            entry::Action(*body, "btn_help", "詳しいルール", Kit::Anchored({0.5f, 0}, {0, 180}, {380, 100}),
                          *popup, &Tutorial::OnWeb, Kit::ButtonStyle::Secondary);
        // Each entry gets a close button of its own, all at the same place and with the same
        // handler, so data.btn never points to a button shared with another entry.
        for (TutorialData& data : popup->tutorialDatas)
            data.btn =
                entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *popup, &Tutorial::OnClose);
        return popup;
    });
}

// Builds the menu from a table, so adding an item takes one more row with a handler of MenuMenu.
platform::Template MenuMenu::Layout() {
    struct Entry {
        const char* name;
        const char* label;
        void (MenuMenu::*handler)();
    };
    // Static storage lets the lambda below read the table without capturing it, and keeps it valid
    // whenever the template is run later.
    static constexpr Entry kEntries[] = {
        {"Option", "オプション", &MenuMenu::OnOptin},
        {"AccountRegistration", "アカウント連携", &MenuMenu::OnAccountRegistration},
        {"AccountTransfer", "データ引き継ぎ", &MenuMenu::OnAccountTransfer},
        {"Help", "ヘルプ", &MenuMenu::OnHelpedia},
        {"Support", "お問い合わせ", &MenuMenu::OnSupport},
        {"Title", "タイトルへ", &MenuMenu::OnTitle},
        {"Twitter", "公式SNS", &MenuMenu::OnTwitter},
        {"Riyoukiyaku", "利用規約", &MenuMenu::OnRiyoukiyaku},
        {"PrivacyPolicy", "プライバシーポリシー", &MenuMenu::OnPrivacyPolicy},
    };
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* menu = entry::Dialog<MenuMenu>(parent, "MenuMenu", "メニュー", {940, 1500}, body);
        for (size_t i = 0; i < std::size(kEntries); ++i) {
            // Even indices go left and odd ones right; i / 2 is a whole-number division that gives
            // the row. Entry 3 lands at x 215, y -230, and the ninth stands alone on the left at y
            // -680. With buttons of 400 by 120 this leaves 30 between columns and between rows.
            const float x = i % 2 == 0 ? -215 : 215;
            const float y = -80 - static_cast<float>(i / 2) * 150;
            entry::Action(*body, kEntries[i].name, kEntries[i].label,
                          Kit::Anchored({0.5f, 1}, {x, y}, {400, 120}), *menu, kEntries[i].handler,
                          Kit::ButtonStyle::Secondary);
        }
        menu->registrationMember = Kit::Label(*body, "registrationMember", "メンバーアカウント",
                                              Kit::Bottom(60, 180), Theme::Caption());
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *menu, &MenuMenu::OnClose);
        return menu;
    });
}

}  // namespace morvane
