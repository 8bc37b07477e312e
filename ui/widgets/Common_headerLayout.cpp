// The scene data of the shared header and footer bars, built from the screen kit.
#include <string>

#include "ui/kit/Kit.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"

namespace morvane {
namespace {

using platform::SceneObject;
using platform::Vec2;

// A rect of the header or footer measured from its top-left corner (y down), as bars are drawn.
platform::RectData FromTopLeft(float x, float y, float w, float h) {
    // The (0, 1) pairs tie the rect to the parent's upper left corner. Since y grows upwards
    // there, it is negated: (24, 18) lands at (24, -18).
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {w, h}};
}

// A number label that reads "0" until real data is set. Right alignment by default keeps the last
// digit in place as the number grows.
platform::Text* Value(SceneObject& parent, const char* name, platform::RectData rect,
                      int size = Theme::kFontSmall,
                      platform::TextAnchor align = platform::TextAnchor::MiddleRight) {
    return Kit::Label(parent, name, "0", rect, {size, Theme::kInkOnDark, align});
}

}  // namespace

// Builds the bar and stores the widgets that the header's methods update in its fields. Those
// methods skip null fields, so a widget left unassigned here would simply never change.
platform::Template Common_header::Standard() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        auto* header = Kit::Root<Common_header>(parent, "common_header");
        Kit::Bar(*header, "Bar", Kit::Fill());
        // Top row: rank, hearts, heart items and coins.
        Kit::Label(*header, "RankCaption", "ランク", FromTopLeft(24, 18, 110, 70), Theme::Caption())
            ->SetColor(Theme::kGold);
        // Shares its left edge with the caption but is right-aligned to end at x 194, so a longer
        // rank grows towards the caption.
        header->txtRank = Value(*header, "Rank", FromTopLeft(24, 18, 170, 70), Theme::kFontTitle);
        auto* hearts = Kit::Panel(*header, "Hearts", FromTopLeft(210, 16, 460, 76), ThemePicture::Tab);
        // The icons start at 14, 72, 130, 188 and 246, 6 apart, and the last ends at 298, just
        // before the surplus count at 300.
        for (size_t i = 0; i < header->imgHeart.size(); ++i) {
            auto* heart =
                Kit::Picture(*hearts, "Heart" + std::to_string(i), Theme::Picture(ThemePicture::Badge),
                             FromTopLeft(14 + 58.0f * i, 12, 52, 52), false);
            heart->type = platform::Image::Type::Sliced;
            heart->SetColor(Theme::kAccent);
            header->imgHeart[i] = heart;
        }
        header->txtHeart = Value(*hearts, "HeartOver", FromTopLeft(300, 8, 90, 60));
        header->btnHeart = Kit::LabelledButton(*hearts, "btnHeart", "+", FromTopLeft(396, 6, 60, 64));
        Kit::OnClick(*header->btnHeart, *header, &Common_header::OnClickHeartShop);
        auto* items = Kit::Panel(*header, "HeartItems", FromTopLeft(686, 16, 160, 76), ThemePicture::Tab);
        Kit::Label(*items, "Caption", "回復", FromTopLeft(8, 8, 70, 60), Theme::Caption())
            ->SetColor(Theme::kGold);
        header->txtHeartItem = Value(*items, "Count", FromTopLeft(60, 8, 90, 60));
        auto* coins = Kit::Panel(*header, "Coins", FromTopLeft(860, 16, 200, 76), ThemePicture::Tab);
        header->txtCoin = Value(*coins, "Count", FromTopLeft(8, 8, 120, 60));
        header->btnCoin = Kit::LabelledButton(*coins, "btnCoin", "+", FromTopLeft(134, 6, 60, 64));
        Kit::OnClick(*header->btnCoin, *header, &Common_header::OnClickCoinShop);
        // Bottom row: the screen's title picture, the favourite member and the heart countdown.
        header->imgTitle = Kit::Picture(*header, "imgTitle", nullptr, FromTopLeft(24, 112, 300, 90));
        header->imgTitle->enabled = false;  // until a screen's title picture is set
        header->txtOshiMemberName =
            Kit::Label(*header, "OshiMemberName", "", FromTopLeft(340, 118, 330, 80), Theme::OnDark());
        // Caption and both time texts hang under this one node, so UpdateSubscription() can hide
        // the whole countdown with a single switch.
        auto* countdown = Kit::Node(*header, "Subscription", FromTopLeft(686, 118, 370, 80));
        header->subscription.goSubscription = countdown;
        Kit::Label(*countdown, "Caption", "全回復まで", FromTopLeft(0, 0, 170, 80), Theme::Caption())
            ->SetColor(Theme::kGold);
        header->subscription.txtTime = Value(*countdown, "Time", FromTopLeft(170, 0, 130, 80));
        // Left-aligned from x 300, where the right-aligned hours and minutes end, so the two texts
        // read as one time.
        header->subscription.txtTimeSec = Value(*countdown, "Sec", FromTopLeft(300, 0, 60, 80),
                                                Theme::kFontSmall, platform::TextAnchor::MiddleLeft);
        header->btnTweet = Kit::LabelledButton(*header, "btnTweet", "投稿", FromTopLeft(560, 112, 110, 90));
        Kit::OnClick(*header->btnTweet, *header, &Common_header::OnTweetMessage);
        // Created empty; ShowMessageInfo() activates it and passes it to the screen switcher along
        // with each new message.
        header->messageInfo = Kit::Node(*header, "MessageInfo", Kit::Bottom(0, -80));
        return header;
    });
}

platform::Template Common_footer::Standard() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        auto* footer = Kit::Root<Common_footer>(parent, "common_footer");
        auto* gradation = Kit::Node<platform::Image>(*footer, "Gradation", Kit::Top(40, -40));
        gradation->SetColor({0.1f, 0.11f, 0.18f, 0.35f});
        // Decoration only: it must not catch taps.
        gradation->raycastTarget = false;
        footer->goGradation = gradation;
        Kit::Bar(*footer, "Bar", Kit::Fill());
        struct TabData {
            const char* name;
            const char* label;
            void (Common_footer::*handler)();
        };
        // The order is fixed by the tab ids: the position here becomes the index into imgs and
        // imgSprite, which Show() compares with its id. A new tab also needs those arrays
        // enlarged.
        const TabData tabs[] = {
            {"Home", "ホーム", &Common_footer::OnClickHome},
            {"Collection", "コレクション", &Common_footer::OnClickCollection},
            {"Gacha", "ガチャ", &Common_footer::OnClickGach},
            {"Shop", "ショップ", &Common_footer::OnClickShop},
            {"Exchange", "交換", &Common_footer::OnClickExchange},
        };
        for (size_t i = 0; i < std::size(tabs); ++i) {
            // Tab centres lie at -432, -216, 0, 216 and 432; with tabs 200 wide this leaves gaps
            // of 16.
            const float x = -432 + 216.0f * static_cast<float>(i);
            auto* tab = Kit::Node<platform::Button>(*footer, tabs[i].name, Kit::Centered(x, 0, 200, 160));
            // The button itself is invisible and serves as the tap area. The visible picture is a
            // child that ignores taps, so Show() can swap its sprite without touching the button.
            tab->SetColor(platform::Color::Clear());
            auto* picture = Kit::Node<platform::Image>(*tab, "Image", Kit::Fill());
            picture->type = platform::Image::Type::Sliced;
            picture->raycastTarget = false;
            footer->imgs[i] = picture;
            // Both normal states use the same picture, so with this layout only the active tab
            // looks different, on the home screen or elsewhere.
            footer->imgSprite[i] = {Theme::Picture(ThemePicture::Tab), Theme::Picture(ThemePicture::Tab),
                                    Theme::Picture(ThemePicture::TabActive)};
            Kit::Label(*tab, "Label", tabs[i].label, Kit::Fill(),
                       {Theme::kFontCaption + 4, Theme::kInkOnDark});
            Kit::OnClick(*tab, *footer, tabs[i].handler);
        }
        return footer;
    });
}

}  // namespace morvane
