// The roulette popup: the period, the wheel with its pointer, the prize table, the chips held and the
// bet with its steppers, the start, information and close buttons, and the win and miss panels over the
// wheel.
#include <cmath>

#include "outgame/events/Roulette.h"
#include "outgame/events/RouletteResult.h"
#include "platform/anim/Animator.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/UIEventLongTapeRepeat.h"

namespace morvane {
namespace {

// The body's blocks are placed down this height; the lowest pair of buttons starts 1390 below the
// body's top, which leaves room for the title.
constexpr platform::Vec2 kPanelSize{980, 1720};
// The blocks under the wheel are offset from this size: the wheel area ends at 70 + 680 = 750, the
// table starts at 770, the bet row at 1120 and the start button at 1250. A larger wheel pushes
// them down, so check that they still fit in kPanelSize.
constexpr float kWheelSize = 620;
// The cell images are built once and reused when the bet level changes. A level with fewer prizes
// leaves the surplus ones inactive.
constexpr int kCells = 8;
// Both the length of the panels' clip and the time of its closing event. It has to stay above
// 0.25, where the last pop-in key lies.
constexpr float kPanelShowTime = 1.6f;
// The cells' colours in turn; the wheel's own face is the misses' colour.
constexpr platform::Color kCellColors[] = {
    {0.98f, 0.55f, 0.68f, 1}, {1.0f, 0.80f, 0.35f, 1}, {0.55f, 0.78f, 0.95f, 1}, {0.62f, 0.86f, 0.55f, 1}};
constexpr platform::Color kMissColor{0.93f, 0.91f, 0.92f, 1};
constexpr TextStyle kRow{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
constexpr TextStyle kRowRight{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleRight};

// A white disc with a soft rim: the wheel's face and, filled in part, its cells.
std::shared_ptr<platform::Sprite> Disc() {
    // Built on the first call and kept in a function static, so the wheel, its cells and the hub
    // share one texture instead of drawing 65536 pixels again for each image.
    static const std::shared_ptr<platform::Sprite> disc = [] {
        constexpr int kSize = 256;
        auto texture = std::make_shared<platform::Texture>("roulette_disc", kSize, kSize);
        const float r = kSize / 2.0f;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Distance from the pixel's centre to the disc's centre; the half pixel keeps the
                // disc symmetric in a texture of even size.
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
                // Opaque inside, clear outside, with a ramp one pixel wide at the edge. The middle
                // pixel of the right edge is about 127.5 from the centre, so its alpha is 128 -
                // 127.5 = 0.5; a corner is about 180 away and clamps to 0.
                const float a = std::clamp(r - d, 0.0f, 1.0f);
                // White, so that SetColor alone gives the wheel, the cells and the hub their
                // colours.
                texture->Set(x, y, platform::Texture::Pack({1, 1, 1, a}));
            }
        }
        return platform::Sprite::Whole(texture, "roulette_disc");
    }();
    return disc;
}

SoundClip Effect(const char* path) {
    return SoundClip{LocalContent::LoadClip(path), 1, false};
}

// A panel over the wheel that pops in, stays a moment and ends by calling EndAnimation.
RouletteResult* ResultPanel(platform::SceneObject& parent, const char* name, const char* headline,
                            bool withPrize) {
    auto* result = Kit::Node<RouletteResult>(parent, name, Kit::Centered(0, 0, 760, 460));
    auto* panel = Kit::Panel(*result, "Panel", Kit::Fill());
    Kit::Label(*panel, "Headline", headline, Kit::Top(110, 40),
               {Theme::kFontLarge, withPrize ? Theme::kAccent : Theme::kInkMuted});
    // The miss panel gets a fixed text and leaves icon_item and tx_desc null; RouletteResult::Init
    // checks both before it fills them.
    if (withPrize) {
        result->icon_item = Kit::Picture(*panel, "Icon", nullptr, Kit::Centered(0, -10, 150, 150));
        result->tx_desc = Kit::Label(*panel, "Desc", "", Kit::Bottom(100, 40), Theme::Body());
    } else {
        Kit::Label(*panel, "Desc", "また挑戦してね！", Kit::Bottom(100, 80), Theme::Body());
    }
    auto clip = std::make_shared<platform::AnimationClip>("show", kPanelShowTime);
    // Grows from 0.6 to a slight overshoot of 1.05 at 0.15 seconds, settles at full size at 0.25
    // and stays there until the clip ends.
    clip->Scale("", {{0, {0.6f, 0.6f, 1}}, {0.15f, {1.05f, 1.05f, 1}}, {0.25f, {1, 1, 1}}});
    // The name must match the one RouletteResult::OnAnimationEvent compares with. If they differ,
    // the panel stays visible and isBusy stays true.
    clip->AddEvent(kPanelShowTime, "EndAnimation");
    auto* animator = result->AddChild<platform::Animator>("Animator");
    animator->AddState("show", clip);
    // Starts hidden. The qualified call goes straight to the scene object and leaves isBusy at its
    // initial false.
    result->SceneObject::SetActive(false);
    return result;
}

// A bet stepper: a tap steps once, a long press repeats until released.
void Stepper(platform::SceneObject& parent, const char* name, const char* label, platform::RectData rect,
             Roulette& popup, void (Roulette::*tap)(), void (Roulette::*repeat)()) {
    // The popup's methods come in as member pointers, so one function serves both directions. A
    // tap and a repeat have separate handlers because a tap sounds at once, while repeated steps
    // are silent and OnBtnUp plays one sound for the whole press.
    auto* stepper = Kit::Node<UIEventLongTapeRepeat>(parent, name, rect);
    Kit::Panel(*stepper, "Face", Kit::Fill(), ThemePicture::ButtonSecondary);
    Kit::Label(*stepper, "Label", label, Kit::Fill(), Theme::SecondaryButtonLabel());
    const platform::Ref<Roulette> self = popup.RefAs<Roulette>();
    // The lambdas copy the member pointers, since the parameters are gone once this function
    // returns and the listeners run later.
    stepper->onClick.AddListener(platform::Guard(self, [tap](Roulette& r) { (r.*tap)(); }));
    stepper->onLongtap.AddListener(platform::Guard(self, [repeat](Roulette& r) { (r.*repeat)(); }));
    stepper->onUp.AddListener(platform::Guard(self, [](Roulette& r) { r.OnBtnUp(); }));
}

// Hands the button back so that the popup can keep it and switch it on and off with the state of
// the wheel.
platform::Button* Small(platform::SceneObject& parent, const char* name, const char* label,
                        platform::RectData rect, Roulette& popup, void (Roulette::*handler)(),
                        Kit::ButtonStyle style) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, style);
    Kit::OnClick(*button, popup, handler);
    return button;
}

}  // namespace

// The returned template builds the tree when it is run, and the builder stores the widgets the
// popup updates later in its public fields. Those fields are null until then. The period, the
// prize rows and the numbers are filled in when a record is shown; here they get placeholders.
platform::Template Roulette::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* roulette = Kit::Root<Roulette>(parent, "Roulette");
        Kit::Blocker(*roulette);
        platform::SceneObject* body =
            Kit::TitledPanel(*roulette, "Panel", Kit::Centered(0, 0, kPanelSize), "ルーレット").body;
        roulette->text_details = Kit::MarkupLabel(*body, "Details", "", Kit::Top(60, 0), Theme::Small());
        // The format's sizes are written for a screen of 640 units across.
        roulette->text_details->markupSizeScale = 1.7f;
        // The two colours of the bet text: the normal ink while the chips held cover the bet, the
        // warning colour when they do not.
        roulette->color_tx_enable = Theme::kInk;
        roulette->color_tx_disable = Theme::kWarning;
        roulette->se_win = Effect("Sound/se_shuffle_hit");
        roulette->se_lose = Effect("Sound/se_shuffle_miss");

        // The wheel under its pointer at the top.
        auto* wheelArea = Kit::Node(*body, "WheelArea", Kit::Top(kWheelSize + 60, 70));
        roulette->img_color_base =
            Kit::Node<platform::Image>(*wheelArea, "Wheel", Kit::Centered(0, -30, kWheelSize, kWheelSize));
        // The face is a full disc in the misses' colour. The cells cover the prizes' shares, and
        // what stays visible between them is the miss gaps, which therefore need no images of
        // their own.
        roulette->img_color_base->SetSprite(Disc());
        roulette->img_color_base->SetColor(kMissColor);
        roulette->img_color_base->raycastTarget = false;
        // The cells are children of the wheel image, so turning that one image by -cur_angle
        // carries them along. The inset of 14 leaves a rim of the face around them.
        for (int i = 0; i < kCells; ++i) {
            auto* cell = Kit::Node<platform::Image>(*roulette->img_color_base, "Cell" + std::to_string(i),
                                                    Kit::Inset(14, 14, 14, 14));
            cell->SetSprite(Disc());
            // The four colours repeat, so cell 4 has the colour of cell 0. With eight cells in use
            // the last one has the fourth colour and differs from the first, its neighbour round
            // the wheel.
            cell->SetColor(kCellColors[i % std::size(kCellColors)]);
            // Radial filling shows a slice of the full disc, its size set by the fill amount: a
            // prize of weight 20 in a total of 100 gets 0.2, or 72 degrees.
            cell->type = platform::Image::Type::Filled;
            cell->fillMethod = platform::Image::FillMethod::Radial360;
            // From the bottom, counter-clockwise: turned by 180 degrees plus the cell's start, a cell
            // begins at the pointer's side and runs the way the wheel's angle counts.
            cell->fillOrigin = 0;
            cell->fillClockwise = false;
            cell->raycastTarget = false;
            // The position in this list is the cell's index, matching the order of the prizes on
            // the wheel.
            roulette->img_roulette_cell.push_back(cell);
        }
        // A child of the area and not of the wheel, so it stays still while the wheel turns; the
        // pointer below is placed the same way.
        auto* hub = Kit::Node<platform::Image>(*wheelArea, "Hub", Kit::Centered(0, -30, 110, 110));
        hub->SetSprite(Disc());
        hub->SetColor(Theme::kAccent);
        hub->raycastTarget = false;
        Kit::Label(*wheelArea, "Pointer", "▼", Kit::Anchored({0.5f, 1}, {0, -5}, {100, 90}),
                   {Theme::kFontLarge, Theme::kWarning});

        // The prize table: four prizes and the misses.
        auto* table =
            Kit::Panel(*body, "LotTable", Kit::Top(5 * 64 + 20, kWheelSize + 150), ThemePicture::Slot);
        // Rows of 64 start 10 below the table's top, so the last one runs from 266 to 330 in a
        // height of 340. The 5 in that height stands for kLotRows and has to change with it.
        for (int i = 0; i < kLotRows; ++i) {
            auto* row = Kit::Node(*table, "Lot" + std::to_string(i), Kit::Top(64, 10 + 64.0f * i));
            // A reference into the popup's own array, so the assignments below reach the popup.
            // The last row, kMissRow, is kept for the misses wherever they stand in the level's
            // list.
            LotItem& lot = roulette->lotItems[static_cast<size_t>(i)];
            lot.img_icon = Kit::Picture(*row, "Icon", nullptr, Kit::Anchored({0, 0.5f}, {60, 0}, {56, 56}));
            lot.tx_item = Kit::Label(*row, "Item", "", Kit::Inset(130, 0, 230, 0), kRow);
            lot.tx_percent = Kit::Label(*row, "Percent", "", Kit::Inset(0, 0, 40, 0), kRowRight);
        }

        // The chips held and the bet.
        auto* bet = Kit::Node(*body, "Bet", Kit::Top(110, kWheelSize + 500));
        Kit::Label(*bet, "HaveCaption", "所持チップ", Kit::Anchored({0, 0.5f}, {20, 0}, {190, 100}), kRow);
        roulette->tx_have =
            Kit::Label(*bet, "Have", "0", Kit::Anchored({0, 0.5f}, {210, 0}, {200, 100}), Theme::Number());
        Kit::Label(*bet, "BetCaption", "BET", Kit::Anchored({1, 0.5f}, {-380, 0}, {100, 100}), kRowRight);
        // The first handler answers a tap, the second the repeats of a long press; swapping them
        // would change when the step is heard.
        Stepper(*bet, "BetDown", "－", Kit::Anchored({1, 0.5f}, {-270, 0}, {100, 100}), *roulette,
                &Roulette::OnBtnBetDown, &Roulette::OnBtnLongTapBetDown);
        roulette->tx_bet = Kit::Label(*bet, "BetCount", "0", Kit::Anchored({1, 0.5f}, {-130, 0}, {130, 100}),
                                      Theme::Number());
        Stepper(*bet, "BetUp", "＋", Kit::Anchored({1, 0.5f}, {-20, 0}, {100, 100}), *roulette,
                &Roulette::OnBtnBetUp, &Roulette::OnBtnLongTapBetUp);

        // The buttons along the bottom.
        const float buttons = kWheelSize + 630;
        // Offsets are negative because they run down from the body's top edge. The second row lies
        // 140 further down, 20 more than this button's height.
        roulette->btn_start =
            Small(*body, "Start", "スタート", Kit::Anchored({0.5f, 1}, {0, -buttons}, {420, 120}), *roulette,
                  &Roulette::OnBtnStart, Kit::ButtonStyle::Primary);
        roulette->btn_info = Small(*body, "Information", "イベント情報",
                                   Kit::Anchored({0.5f, 1}, {-200, -buttons - 140}, {340, 110}), *roulette,
                                   &Roulette::OnBtnEventInfo, Kit::ButtonStyle::Secondary);
        roulette->btn_close =
            Small(*body, "Close", "閉じる", Kit::Anchored({0.5f, 1}, {200, -buttons - 140}, {340, 110}),
                  *roulette, &Roulette::OnBtnClose, Kit::ButtonStyle::Secondary);

        // The panels belong to the wheel area, so they cover the wheel without turning with it.
        // They share one clip and differ in headline, icon and text.
        roulette->roulette_get = ResultPanel(*wheelArea, "RouletteGet", "当たり！", true);
        roulette->roulette_miss = ResultPanel(*wheelArea, "RouletteMiss", "ハズレ", false);
        return roulette;
    });
}

}  // namespace morvane
