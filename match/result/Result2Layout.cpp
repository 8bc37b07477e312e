// The standard second result screen: a titled panel with the scrolling stage list and the OK button, the
// card-deck element (the experience number, the bonus captions, the detail button), the favourite-member
// element with three events, and the experience breakdown popup.
#include "match/result/CardDeckResult.h"
#include "match/result/Result2.h"
#include "ui/kit/Kit.h"
#include "ui/popup/CardEvolution.h"

namespace morvane {
namespace {

using platform::SceneObject;

// Shared by three places that must agree: the deck element's height, the start of the
// favourite-member element (800 + 20 = 820) and the list content's height (800 + 680 = 1480). The
// second element is 600 high and ends at 1420, which leaves 60 spare at the bottom.
constexpr float kCardDeckHeight = 800;

platform::Template CardDeckElement(bool extra) {
    // The flag is captured by value because the lambda runs later, when the template is
    // instantiated and this function has long returned. The two variants differ in nothing but the
    // caption.
    return platform::Template([extra](SceneObject& parent) -> SceneObject* {
        auto* e = Kit::Node<Result2_CardDeck>(parent, "Element_CardDeck", Kit::Top(kCardDeckHeight));
        Kit::Panel(*e, "Frame", Kit::Fill(), ThemePicture::Slot);
        // The experience and its bonuses over the deck's cards.
        auto* summary = Kit::Node(*e, "Summary", Kit::Top(420));
        Kit::Label(*summary, "Caption", extra ? "エクストラデッキ経験値" : "カード経験値", Kit::Top(80, 20),
                   Theme::Small());
        // Starts at "0" and is kept in a field because the number changes while the bonuses are
        // counted in.
        e->number_get_pt =
            Kit::Label(*summary, "number_get_pt", "0", Kit::Centered(0, 40, 600, 120), Theme::Number());
        // Paired by index with slots below: captions[0] goes to tx_bonustime, captions[6] to
        // tx_campaign. Add, remove or move entries in both arrays together; the loop takes its
        // length from captions, so a shorter slots would be read past its end.
        const char* captions[] = {"ボーナスタイム", "育成チケット x2", "育成チケット x3", "育成チケット x10",
                                  "本人ボーナス",   "ランクボーナス",  "キャンペーン"};
        SceneObject** slots[] = {&e->tx_bonustime, &e->tx_ikusei1,   &e->tx_ikusei2, &e->tx_ikusei3,
                                 &e->tx_honnin,    &e->tx_rankbonus, &e->tx_campaign};
        for (size_t i = 0; i < std::size(captions); ++i) {
            // The badges all get the same rectangle, so they cover one another whenever more than
            // one is active.
            auto badge =
                Kit::Badge(*summary, "tx_" + std::to_string(i), captions[i], Kit::Centered(0, -60, 420, 64));
            *slots[i] = badge.badge;
        }
        e->btn_detail = Kit::LabelledButton(*summary, "btn_detail", "詳細",
                                            Kit::Anchored({1, 0}, {-150, 80}, Theme::kSmallButtonSize),
                                            Kit::ButtonStyle::Secondary);
        Kit::OnClick(*e->btn_detail, *e, &Result2_CardDeck::OnDetail);
        e->templateResultDetail = Result2::StandardDetail();
        // Starts at 420, right under the summary of that height, and ends at 780 of the element's
        // 800.
        e->cardDeckResult = CardDeckResult::Build(*e, Kit::Top(360, 420));
        e->templateCardEvolution = CardEvolution::Layout();
        return e;
    });
}

// Builds one event row and fills the fields that receive its numbers later. Rows are 150 high and
// 160 apart: i = 0, 1, 2 start at 90, 250 and 410, so the last one ends at 560 inside the 600 high
// element. More rows need a taller element and taller list content.
Result2_Oshimen_mid* AddEvent(SceneObject& parent, int i) {
    auto* mid = Kit::Node<Result2_Oshimen_mid>(parent, "Oshimen_mid" + std::to_string(i),
                                               Kit::Top(150, 90 + 160 * static_cast<float>(i)));
    Kit::Panel(*mid, "Frame", Kit::Fill(), ThemePicture::Slot);
    mid->text_event_title =
        Kit::Label(*mid, "text_event_title", "", Kit::Inset(30, 80, 300, 10), Theme::Small());
    Kit::Label(*mid, "getpt_caption", "獲得pt", Kit::Anchored({0, 0}, {30, 15}, {110, 50}), Theme::Caption());
    mid->text_getpt_value =
        Kit::Label(*mid, "text_getpt_value", "", Kit::Anchored({0, 0}, {140, 15}, {140, 50}), Theme::Small());
    Kit::Label(*mid, "totalpt_caption", "累計pt", Kit::Anchored({0, 0}, {300, 15}, {110, 50}),
               Theme::Caption());
    mid->text_totalpt_value = Kit::Label(*mid, "text_totalpt_value", "",
                                         Kit::Anchored({0, 0}, {410, 15}, {170, 50}), Theme::Small());
    mid->text_ranking_value = Kit::Label(*mid, "text_ranking_value", "",
                                         Kit::Anchored({1, 0.5f}, {-60, 0}, {240, 80}), Theme::Number());
    // The field gets the text inside the badge, not the badge node itself. To ask whether the mark
    // is shown, go through RankUpMark(), as the test does.
    auto rankUp = Kit::Badge(*mid, "fx_rankup", "", Kit::Anchored({1, 1}, {-40, -10}, {72, 56}));
    mid->fx_rankup = rankUp.text;
    return mid;
}

platform::Template OshimenElement() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        auto* e = Kit::Node<Result2_Oshimen>(parent, "Element_Oshimen", Kit::Top(600, kCardDeckHeight + 20));
        Kit::Label(*e, "Caption", "推しメンイベント", Kit::Top(80, 0), Theme::Small());
        // The order in mid_list is the order from top to bottom; index 0 is the first event's row.
        for (int i = 0; i < 3; ++i) e->mid_list.push_back(AddEvent(*e, i));
        return e;
    });
}

}  // namespace

platform::Template Result2::Standard() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        auto* screen = Kit::Root<Result2>(parent, "Result2");
        Kit::Blocker(*screen);
        const auto parts = Kit::TitledPanel(*screen, "Panel", Kit::Centered(0, 0, 1000, 1500), "リザルト");
        // The 180 kept free at the bottom is the strip in which the OK button sits.
        const auto list = Kit::List(*parts.body, "scroll_view", Kit::Inset(0, 180, 0, 0));
        screen->scroll_view = list.scroll;
        // The content's height is set by hand from the two elements' sizes, so it has to follow
        // when either of them grows.
        list.content->Rect().sizeDelta = {0, kCardDeckHeight + 680};
        screen->btn_ok = Kit::LabelledButton(*parts.body, "btn_ok", "OK",
                                             Kit::Anchored({0.5f, 0}, {0, 80}, Theme::kButtonSize));
        Kit::OnClick(*screen->btn_ok, *screen, &Result2::OnOK);
        screen->btn_tx = screen->btn_ok->FindInChildren<platform::Image>();
        // The elements are handed over as templates and not built here, so a caller can still
        // exchange one between making the screen and calling Show, as Result2Test does with the
        // deck element.
        screen->templateElement_CardDeck = CardDeckElement(false);
        screen->templateElement_CardDeckExtra = CardDeckElement(true);
        screen->templateElement_Oshimen = OshimenElement();
        return screen;
    });
}

platform::Template Result2::StandardDetail() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        auto* popup = Kit::Root<Result2_PopupDetail>(parent, "Result2_PopupDetail");
        Kit::Blocker(*popup);
        const auto parts = Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, 900, 900), "経験値の内訳");
        // Ties each title to the popup row it belongs to, so one loop can make the labels and
        // store them in the right fields.
        struct Line {
            const char* title;
            Result2_PopupDetail::Row* row;
        };
        const Line lines[] = {{"基本", &popup->kihon},
                              {"育成チケット", &popup->ikusei_ticket},
                              {"本人ボーナス", &popup->bonus_honnin},
                              {"ボーナスタイム", &popup->bonus_time},
                              {"ランクボーナス", &popup->bonus_rank},
                              {"キャンペーン", &popup->bonus_campaign}};
        for (size_t i = 0; i < std::size(lines); ++i) {
            // Rows go down 90 at a time for labels 80 high: with the extra 50 below, row 0 lies at
            // -50 and row 5 at -500.
            const float y = -static_cast<float>(i) * 90;
            lines[i].row->title =
                Kit::Label(*parts.body, std::string("title_") + std::to_string(i), lines[i].title,
                           Kit::Anchored({0, 1}, {230, y - 50}, {400, 80}), Theme::Small());
            // Left empty here; the popup's Show writes the values.
            lines[i].row->value =
                Kit::Label(*parts.body, std::string("value_") + std::to_string(i), "",
                           Kit::Anchored({1, 1}, {-200, y - 50}, {340, 80}), Theme::Small());
        }
        // Both inks are given to the popup, and no row is coloured at this point.
        popup->color_enable = Theme::kInk;
        popup->color_disable = Theme::kInkMuted;
        auto* close = Kit::LabelledButton(*parts.body, "btn_close", "閉じる",
                                          Kit::Anchored({0.5f, 0}, {0, 80}, Theme::kButtonSize),
                                          Kit::ButtonStyle::Secondary);
        Kit::OnClick(*close, *popup, &Result2_PopupDetail::OnClose);
        return popup;
    });
}

}  // namespace morvane
