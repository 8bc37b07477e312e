// The legal text popup: the text in a scrolling view, agree and disagree for a consent, close for reading.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/Terms.h"
#include "platform/net/HttpClient.h"

namespace morvane {
namespace {

constexpr platform::Vec2 kSize{980, 1560};
// Fixed height of the scrolled content; it is not measured from the text.
constexpr float kTextHeight = 4000;

// The list is inset by one button height plus a gap to leave room for the buttons. The scroll node
// is returned as the view's node, so SetView hides the whole list and not just its text.
Terms::TermsView View(platform::SceneObject& body, const std::string& name) {
    auto list = Kit::List(body, name, Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0));
    list.content->Rect().sizeDelta = {0, kTextHeight};
    auto* text = Kit::Label(*list.content, "Body", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, Theme::kGap),
                            {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::UpperLeft});
    return {list.scroll, text};
}

template <class T>
platform::Template Layout(const char* name, const char* title) {
    // Captures by value because the template is run later; the two name pointers refer to string
    // literals, which live as long as the program.
    return platform::Template([=](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* terms = entry::Dialog<T>(parent, name, title, kSize, body);
        // Both views take the same place. ShowTerms hides both and Download turns on one at most.
        terms->termsViewConsent = View(*body, "Consent");
        terms->termsViewConfirmation = View(*body, "Confirmation");
        terms->btnConsent = entry::Action(*body, "btnConsent", "同意する", entry::BottomButton(200), *terms,
                                          &Terms::OnConsent);
        terms->btnDissent = entry::Action(*body, "btnDissent", "同意しない", entry::BottomButton(-200),
                                          *terms, &Terms::OnDissent, Kit::ButtonStyle::Secondary);
        // Sits midway between the other two buttons, which ShowTerms never shows together with it.
        terms->btnClose =
            entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *terms, &Terms::OnClose);
        return terms;
    });
}

}  // namespace

platform::Template Riyoukiyaku::Layout() {
    // The qualifier is needed: inside this member, plain Layout would find the member itself and
    // not the template.
    return morvane::Layout<Riyoukiyaku>("Riyoukiyaku", "利用規約");
}

platform::Template PrivacyPolicy::Layout() {
    return morvane::Layout<PrivacyPolicy>("PrivacyPolicy", "プライバシーポリシー");
}

}  // namespace morvane
