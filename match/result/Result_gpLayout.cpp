// The standard grand prix result: the event, the place and its change, the consecutive wins, the class
// badge with its gauge, the reward rows and OK.
#include "match/result/Result_gp.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

using platform::SceneObject;

// The seven classes' badge colours in picture order (A to F, then S), until their pictures are packaged.
constexpr platform::Color kClass[7] = {
    {0.95f, 0.35f, 0.45f, 1}, {0.95f, 0.55f, 0.3f, 1}, {0.95f, 0.8f, 0.3f, 1}, {0.5f, 0.8f, 0.4f, 1},
    {0.4f, 0.65f, 0.95f, 1},  {0.6f, 0.5f, 0.9f, 1},   {1, 0.82f, 0.25f, 1}};

// Makes a 4 x 4 texture of a single colour, to be stretched over the badge. Each call creates a
// new texture.
std::shared_ptr<platform::Sprite> Swatch(platform::Color c) {
    auto texture = std::make_shared<platform::Texture>("gp_class", 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->Set(x, y, platform::Texture::Pack(c));
    return platform::Sprite::Whole(texture);
}

// Adds a caption on the left and an empty value on the right, and returns the value, since the
// caption doesn't change. y counts from the top edge, so lower rows have smaller numbers. The name
// also serves for the caption, with "_caption" added.
platform::Text* Row(SceneObject& parent, const char* caption, const std::string& name, float y) {
    Kit::Label(parent, std::string(name) + "_caption", caption, Kit::Anchored({0, 1}, {40, y}, {360, 70}),
               {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
    return Kit::Label(parent, name, "", Kit::Anchored({1, 1}, {-40, y}, {420, 70}),
                      {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleRight});
}

platform::Template RewardRow() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        // The fixed 200 x 200 fits the height of reward_area, whose layout group doesn't resize
        // its children.
        auto* row = Kit::Node<Result_gp_reward>(parent, "Result_gp_reward", Kit::Centered(0, 0, 200, 200));
        Kit::Panel(*row, "Frame", Kit::Fill(), ThemePicture::Slot);
        row->icon_item = Kit::Picture(*row, "icon_item", nullptr, Kit::Centered(0, 20, 120, 120));
        row->text_ammount = Kit::Label(*row, "text_ammount", "", Kit::Bottom(50, 6), Theme::Small());
        // The badge's text is fixed, so the node is enough here: the row just shows or hides it.
        row->fx_complete =
            Kit::Badge(*row, "fx_complete", "獲得", Kit::Anchored({1, 1}, {-20, -20}, {90, 50})).badge;
        return row;
    });
}

}  // namespace

platform::Template Result_gp::Standard() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        auto* screen = Kit::Root<Result_gp>(parent, "Result_gp");
        Kit::Blocker(*screen);
        const auto parts = Kit::TitledPanel(*screen, "Panel", Kit::Centered(0, 0, 1000, 1560), "グランプリ");
        SceneObject& body = *parts.body;
        screen->eventTitle = Kit::Label(body, "eventTitle", "", Kit::Top(80, 0), Theme::Body());
        // The value rows are 70 high and 70 apart, from -110 to -530, without gaps. A row put in
        // between moves everything below it, including the two badges placed by number next to
        // their rows.
        screen->textTotalGpTokkou = Row(body, "特効", "textTotalGpTokkou", -110);
        screen->text_ranking = Row(body, "順位", "text_ranking", -180);
        screen->text_get_gp_point = Row(body, "獲得ポイント", "text_get_gp_point", -250);
        screen->text_rensho_bonus = Row(body, "連勝ボーナス", "text_rensho_bonus", -320);
        screen->text_total_gp_point = Row(body, "累計ポイント", "text_total_gp_point", -390);
        screen->text_shojisu = Row(body, "所持数", "text_shojisu", -460);
        screen->text_remaining = Row(body, "効果", "text_remaining", -530);
        // Sits beside the place: -187 is 7 below that row's -180, half the difference between the
        // row's 70 and the badge's 56. The streak badge at -327 follows its row at -320 in the
        // same way.
        auto rankUp = Kit::Badge(body, "fx_rankup", "", Kit::Anchored({1, 1}, {-250, -187}, {80, 56}));
        screen->fx_rankup = rankUp.badge;
        // Both parts are kept: the node to show or hide the badge, the text to write the number
        // into it.
        screen->number_fx_rankup = rankUp.text;
        auto rensho = Kit::Badge(body, "fx_rensho", "", Kit::Anchored({1, 1}, {-250, -327}, {80, 56}));
        screen->fx_rensho = rensho.badge;
        screen->number_fx_rensho = rensho.text;

        auto* badge = Kit::Node<Result_gp_classup>(body, "result_gp_classup",
                                                   Kit::Anchored({0, 1}, {40, -620}, {160, 160}));
        badge->icon_class = Kit::Picture(*badge, "icon_class", nullptr, Kit::Fill(), false);
        // The order of kClass decides which colour a class gets, because ClassIndex returns
        // positions in these lists: 0 for A, 5 for F, 6 for S. sprite_class_ef stays empty, which
        // SetPicture accepts.
        for (const platform::Color& c : kClass) {
            badge->sprite_class.push_back(Swatch(c));
            badge->sprite_class_tx.push_back(Swatch(c));
        }
        screen->result_gp_classup = badge;
        // Placed under the gauge, which starts at -640 and is 70 high, with 10 between them.
        screen->fx_classup =
            Kit::Badge(body, "fx_classup", "CLASS UP!", Kit::Anchored({0, 1}, {240, -720}, {260, 56})).badge;
        // Background, bar and text share this parent, so InitExpGauge can hide the whole gauge for
        // class S with one call.
        screen->obj_exp_base = Kit::Node(body, "obj_exp_base", Kit::Anchored({0, 1}, {240, -640}, {640, 70}));
        auto* gauge = Kit::Node<platform::Image>(*screen->obj_exp_base, "gauge_bg", Kit::Fill());
        gauge->SetColor({0.85f, 0.8f, 0.83f, 1});
        screen->bar_class_exp =
            Kit::Node<platform::Image>(*screen->obj_exp_base, "bar_class_exp", Kit::Fill());
        screen->bar_class_exp->SetColor(Theme::kAccent);
        // UpdateExpGauge moves the bar by its fill amount, which needs the Filled type.
        screen->bar_class_exp->type = platform::Image::Type::Filled;
        screen->text_class_exp =
            Kit::Label(*screen->obj_exp_base, "text_class_exp", "", Kit::Fill(), Theme::OnDark());

        screen->text_reward_title = Kit::Label(
            body, "text_reward_title", "", Kit::Anchored({0.5f, 1}, {0, -800}, {900, 70}), Theme::Small());
        // InitReward destroys all children of this node before it builds new rows. Nothing
        // permanent may be put in it, which is why the "none" label is a sibling.
        auto* rewardRow = Kit::Node<platform::HorizontalLayoutGroup>(
            body, "reward_area", Kit::Anchored({0.5f, 1}, {0, -880}, {900, 200}));
        rewardRow->spacing = Theme::kGap;
        rewardRow->childAlignment = platform::TextAnchor::MiddleCenter;
        // Control and expansion are off, so the rows keep their own size and gather in the middle,
        // however many there are.
        rewardRow->childControlWidth = rewardRow->childControlHeight = false;
        rewardRow->childForceExpandWidth = rewardRow->childForceExpandHeight = false;
        screen->reward_area = rewardRow;
        // Has the same rectangle as reward_area; InitReward shows one and hides the other.
        screen->reward_none = Kit::Label(body, "reward_none", "報酬はありません",
                                         Kit::Anchored({0.5f, 1}, {0, -880}, {900, 200}), Theme::Body());
        // The text is complete from the start, but InitReward hides it and Sequence shows it after
        // a class-up.
        screen->text_reward_comment =
            Kit::Label(body, "text_reward_comment", "報酬はプレゼントボックスに送られました",
                       Kit::Anchored({0.5f, 1}, {0, -1090}, {900, 60}), Theme::Caption());
        // Kept as a template because the number of rows comes from the result; InitReward makes
        // one per reward.
        screen->template_reward = RewardRow();
        screen->buttonOk = Kit::LabelledButton(body, "buttonOk", "OK",
                                               Kit::Anchored({0.5f, 0}, {0, 80}, Theme::kButtonSize));
        // Show hides this button, so a tap can't reach OnOK until Sequence has shown it again.
        Kit::OnClick(*screen->buttonOk, *screen, &Result_gp::OnOK);
        return screen;
    });
}

}  // namespace morvane
