// The scene "gacha": the stage with the slots of the prize tiles, the tap prompt, the open-all button, the
// popup manager for the result popups and the transition mask.
#include "outgame/cards/CardGet.h"
#include "outgame/events/Gacha.h"
#include "outgame/events/GachaOmake.h"
#include "outgame/events/GachaPrizeCard.h"
#include "outgame/events/GachaPrizeIcon.h"
#include "outgame/events/IconGet.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

constexpr platform::Color kStage{0.18f, 0.13f, 0.24f, 1};
// Slots are numbered row by row: the remainder by kColumns gives the column and the quotient the
// row, so slot 7 is the third of the second row.
constexpr int kSlots = 10, kColumns = 5;
constexpr float kColumnStep = 200;

// Ten slots in two rows of five, centred on the stage.
std::vector<platform::SceneObject*> Slots(platform::SceneObject& stage, const std::string& name, float top,
                                          float rowStep) {
    auto* list = Kit::Node(stage, name, Kit::Fill());
    std::vector<platform::SceneObject*> slots;
    for (int i = 0; i < kSlots; ++i) {
        // Subtracting the middle column, 2, centres the row: the five columns lie at -400, -200,
        // 0, 200 and 400.
        const float x = (i % kColumns - (kColumns - 1) / 2.0f) * kColumnStep;
        // The division is between integers, so slots 0 to 4 stay at top and 5 to 9 lie one rowStep
        // lower; the cards' rows come out at 260 and -120.
        const float y = top - static_cast<float>(i / kColumns) * rowStep;
        // The slots have no size of their own, as they only mark positions; a tile brings its size
        // from GachaPrizeBase::BuildLook.
        slots.push_back(Kit::Node(*list, "pos_" + std::to_string(i), Kit::Centered(x, y, 0, 0)));
    }
    return slots;
}

}  // namespace

// Builds the node tree and hands the Gacha node the nodes, slots and templates it works with. The
// popup manager and the scene changer become its siblings under the canvas, not its children.
void Gacha::BuildScene(platform::SceneObject& root) {
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* gacha = Kit::Root<Gacha>(*canvas, "Gacha");
    Kit::Node<platform::Image>(*gacha, "Background", Kit::Fill())->SetColor(kStage);
    Kit::Label(*gacha, "Title", "ガチャ結果", Kit::Top(160, 80), {Theme::kFontLarge, Theme::kGold});
    auto* stage = Kit::Node(*gacha, "obj_3D", Kit::Fill());
    gacha->obj_3D = stage;
    gacha->position_one = Kit::Node(*stage, "position_one", Kit::Centered(0, 120, 0, 0));
    // Whatever is placed under this node appears at twice its size: a card tile of 144 by 208
    // units fills 288 by 416.
    gacha->position_one->SetLocalScale({2, 2, 1});
    gacha->gacha_pos_card_list = Slots(*stage, "gacha_pos_card_list", 260, 380);
    gacha->gacha_pos_icon_list = Slots(*stage, "gacha_pos_icon_list", 220, 300);
    // Looks count from 1 and the arrays from 0, so look 3, the rainbow back, is stored at index 2.
    for (int look = 1; look <= 3; ++look) {
        gacha->cardPrizeTemplates[look - 1] = GachaPrizeCard::Layout(look);
        gacha->iconPrizeTemplates[look - 1] = GachaPrizeIcon::Layout(look);
    }
    gacha->obj_tx = Kit::Label(*gacha, "obj_tx", "タップしてめくろう！", Kit::Bottom(100, 420),
                               {Theme::kFontTitle, Theme::kInkOnDark});
    gacha->btn_all = Kit::LabelledButton(*gacha, "btn_all", "すべてめくる",
                                         Kit::Anchored({0.5f, 0}, {0, 240}, {480, 140}));
    Kit::OnClick(*gacha->btn_all, *gacha, &Gacha::OnOpenAll);
    gacha->cardGetOne = CardGet::Layout(false);
    gacha->cardGetMany = CardGet::Layout(true);
    gacha->iconGetOne = IconGet::LayoutOne();
    gacha->iconGetMany = IconGet::LayoutMany();
    gacha->gachaOmake = GachaOmake::Layout();
    Kit::Root<MenuPopup>(*canvas, "MenuPopup");
    platform::Instantiate(SceneChanger::Standard(), canvas);
}

}  // namespace morvane
