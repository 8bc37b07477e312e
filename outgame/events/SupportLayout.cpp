// The support popup: the four kinds of inquiry as one choice of switches, the no-reply switch, and the
// send and close buttons.
#include "outgame/entry/EntryLayout.h"
#include "outgame/events/Support.h"
#include "platform/ui/ToggleGroup.h"

namespace morvane {

// Builds the popup and fills the toggle pointers that the class works with. OnCreate attaches
// listeners only to toggles it finds set, so a new switch must be stored in its field here as
// well.
platform::Template Support::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* support = entry::Dialog<Support>(parent, "Support", "お問い合わせ", {960, 1300}, body);
        Kit::Label(*body, "Lead", "お問い合わせの種類を選んでください。\n送信するとメールアプリが開きます。",
                   Kit::Top(120), Theme::Small());
        auto* group = Kit::Node<platform::ToggleGroup>(*body, "InquiryTypes", Kit::Inset(0, 420, 0, 150));
        for (int32_t i = 0; i < kInquiryTypes; ++i) {
            // Row i starts at i times (120 + kGap), leaving one gap between rows. The label comes
            // from InquiryText, so popup and mail name a kind alike.
            auto* toggle = entry::Switch(*group, "Inquiry" + std::to_string(i), InquiryText(i),
                                         Kit::Top(120, static_cast<float>(i) * (120 + Theme::kGap)));
            if (auto* label = toggle->FindInChildren<platform::Text>()) label->fontSize = Theme::kFontSmall;
            toggle->SetGroup(group);
            // The slot number is the kind itself: OnCreate captures it for the listener, and
            // MailBody looks it up in the table.
            support->inquiryToggles[static_cast<size_t>(i)] = toggle;
        }
        // Left out of the group, so it switches independently of the kind.
        support->toggleReply =
            entry::Switch(*body, "toggleReply", "返信不要", Kit::Anchored({0.5f, 0}, {0, 250}, {420, 110}));
        entry::Action(*body, "Send", "送信", entry::BottomButton(-190), *support, &Support::OnSendMail);
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(190), *support, &Support::OnClose,
                      Kit::ButtonStyle::Secondary);
        return support;
    });
}

}  // namespace morvane
