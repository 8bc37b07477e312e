/*
 * Holds the full set of table effects, built once and hidden, and shows them by switching nodes on
 * and off. Init clears the table and requests the member's picture bundle, whose pictures arrive
 * later through a callback and are kept by index for the cut-ins. Effects may be shown before
 * that; they then appear without a picture. Cut-ins and banners have fixed places, the call texts
 * are moved to the acting seat, and each seat has its own end-of-hand marks. A bundle that was
 * received is given back when the view is destroyed.
 */
#include "mahjong/match/views/FxView.h"

#include <utility>

#include "mahjong/rules/MahjongConst.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/content/BundleManager.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;

// The seats' anchors on the table, by relative seat: below, right, across, left.
constexpr platform::Vec2 kSeatAnchors[4] = {{0, -330}, {375, 220}, {0, 560}, {-375, 220}};

}  // namespace

void FxCutinItem::Show(std::shared_ptr<platform::Sprite> sprite) {
    if (spriteMember) {
        // The null test has to come before the move on the next line, which leaves the pointer
        // empty.
        spriteMember->SetActive(sprite != nullptr);
        spriteMember->SetSprite(std::move(sprite));
    }
    // Hidden and shown again, so its animation starts over.
    SetActive(false);
    SetActive(true);
}

// The order is a contract: LoadImage stores each picture at its name's index, and ShowCutin uses
// the PICTURE value as that index. Member 3 gets "cutin_naki_3" at 0, "cutin_reach_3" at 1, the
// two ron pictures at 2 and 3 and the two tsumo pictures at 4 and 5.
std::vector<std::string> FxView::PictureNames(int member) {
    const std::string id = std::to_string(member);
    return {"cutin_naki_" + id,  "cutin_reach_" + id,  "cutin_ron01_" + id,
            "cutin_ron02_" + id, "cutin_tumo01_" + id, "cutin_tumo02_" + id};
}

// Returns without waiting for the pictures; loadingCount is above zero while a request is open.
void FxView::Init(int member) {
    memberId = member;
    Clear();
    LoadImage();
    SetActive(true);
}

void FxView::LoadImage() {
    const std::vector<std::string> names = PictureNames(memberId);
    // Counted before the request, as the callback takes it back and could otherwise run first.
    ++loadingCount;
    assetBundleName = BundleName(memberId);
    BundleManager* bundles = BundleManager::Instance();
    // The callback can outlive the view, so it carries a reference it can test and its own copies
    // of the names; the bundle's name is still needed to give the bundle back once the view is
    // gone.
    auto arrived = [self = RefAs<FxView>(), names,
                    name = assetBundleName](std::shared_ptr<DownloadedAssetBundle> bundle) {
        FxView* view = self.Get();
        if (!view) {
            // The table closed first: the bundle goes back at once.
            if (bundle && BundleManager::Instance()) BundleManager::Instance()->UnloadAssetBundle(name);
            return;
        }
        // Lowered before the bundle is looked at, so a failed load also ends the wait.
        --view->loadingCount;
        if (!bundle) return;
        // Set before the contents are checked: a bundle that came without contents was still
        // handed over and must be returned in OnDestroyed.
        view->bundleHeld_ = true;
        if (!bundle->assetBundle) return;
        // Sized to the full list up front, so that every picture keeps the index of its name.
        view->spriteCutinMember.assign(names.size(), nullptr);
        for (size_t i = 0; i < names.size(); ++i) {
            view->spriteCutinMember[i] = AssetTraits<platform::Sprite>::From(
                bundle->assetBundle->LoadAsset(names[i], platform::AssetType::Sprite));
        }
    };
    // Without a bundle manager the callback is run by hand with nothing, which brings loadingCount
    // back down and leaves bundleHeld_ unset.
    if (!bundles) {
        assetBundleName.clear();
        arrived(nullptr);
        return;
    }
    bundles->LoadAssetBundle(assetBundleName, arrived);
}

void FxView::OnDestroyed() {
    // A bundle still on its way is given back by its callback.
    if (bundleHeld_) {
        if (BundleManager* bundles = BundleManager::Instance()) bundles->UnloadAssetBundle(assetBundleName);
    }
    SceneObject::OnDestroyed();
}

// The list Clear and Standard work from: 21 single nodes and three sets of four seat marks, 33 in
// all. A new effect missing here would be visible from the start and survive a Clear. Entries may
// be null in a view not built by Standard.
std::vector<platform::SceneObject*> FxView::All() const {
    std::vector<platform::SceneObject*> all = {
        cutinPon,        cutinChi,       cutinKan,          cutinReach,       cutinRon1,
        cutinRon2,       cutinHoora1,    cutinHoora2,       textPon,          textChi,
        textKan,         textReach,      textHoora,         textRon,          textPao,
        ryukyokuNormal,  ryukyokuKyushu, ryukyokuSufurenda, ryukyokuSukaikan, ryukyokuSuchareach,
        ryukyokuSanchaho};
    for (const auto* marks : {&seatFxNoten, &seatFxTenpai, &seatFxNagashiMangan})
        all.insert(all.end(), marks->begin(), marks->end());
    return all;
}

std::array<FxCutinItem*, 8> FxView::Cutins() const {
    return {cutinPon, cutinChi, cutinKan, cutinReach, cutinRon1, cutinRon2, cutinHoora1, cutinHoora2};
}

void FxView::HideCutins() {
    for (FxCutinItem* cutin : Cutins()) {
        if (cutin) cutin->Hide();
    }
}

bool FxView::AnyCutinShown() const {
    for (const FxCutinItem* cutin : Cutins()) {
        if (cutin && cutin->ActiveSelf()) return true;
    }
    return false;
}

// Hides the effects but neither the view nor the seat nodes, which must stay active for the texts
// and marks under them to be seen.
void FxView::Clear() {
    for (platform::SceneObject* node : All()) {
        if (node) node->SetActive(false);
    }
}

void FxView::ShowCutin(FxCutinItem* cutin, PICTURE picture) {
    if (!cutin) return;
    const size_t i = static_cast<size_t>(picture);
    // The list is empty until the bundle arrives; the cut-in then gets null and hides its picture,
    // while its band and label still show.
    cutin->Show(i < spriteCutinMember.size() ? spriteCutinMember[i] : nullptr);
}

// Each action has a single text node shared by the seats, so showing it for a second seat takes it
// away from the first. A seat outside 0 to 3 or one without a node shows nothing.
void FxView::ShowText(platform::SceneObject* text, int cha) {
    if (!text || cha < 0 || cha > 3 || !nodeEffect[static_cast<size_t>(cha)]) return;
    text->SetActive(false);
    text->SetParent(nodeEffect[static_cast<size_t>(cha)]);
    // The offset, scale and rotation are reset after the change of parent, so the text sits
    // exactly on its new seat: for seat 2 that is the node at (0, 560).
    text->Rect().anchoredPosition = {0, 0};
    text->SetLocalScale({1, 1, 1});
    text->SetLocalRotation({0, 0, 0});
    // The position was written straight into the rect, so the change has to be reported by hand.
    text->MarkRectChanged();
    text->SetActive(true);
}

// Nagashi mangan has no banner and falls to null with the unknown ids, so ShowRyukyoku shows
// nothing for it; it has marks at the seats instead.
platform::SceneObject* FxView::RyukyokuBanner(int ryukyokuId) const {
    switch (ryukyokuId) {
        case C::RYUKYOKU_NORMAL:
            return ryukyokuNormal;
        case C::RYUKYOKU_4FURENDA:
            return ryukyokuSufurenda;
        case C::RYUKYOKU_4CHAREACH:
            return ryukyokuSuchareach;
        case C::RYUKYOKU_4KAIKAN:
            return ryukyokuSukaikan;
        case C::RYUKYOKU_3CHAHO:
            return ryukyokuSanchaho;
        case C::RYUKYOKU_9SYU9HAI:
            return ryukyokuKyushu;
        default:
            return nullptr;
    }
}

void FxView::ShowRyukyoku(int ryukyokuId) {
    if (platform::SceneObject* banner = RyukyokuBanner(ryukyokuId)) banner->SetActive(true);
}

// Adds one mark and leaves the others alone, so calls for seats 0 and 2 leave both marked until
// Clear.
void FxView::ShowSeat(const std::array<platform::SceneObject*, 4>& marks, int idx) {
    if (idx >= 0 && idx < 4 && marks[static_cast<size_t>(idx)])
        marks[static_cast<size_t>(idx)]->SetActive(true);
}

// The template's function runs at each instantiation and builds a new tree under the given parent.
platform::Template FxView::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<FxView>(parent, "FxView");
        // The seat nodes come first because the marks are created under them; they have no size
        // and serve only as anchor points.
        for (size_t i = 0; i < 4; ++i) {
            view->nodeEffect[i] = Kit::Node(*view, "nodeEffect" + std::to_string(i),
                                            Kit::Anchored({0.5f, 0.5f}, kSeatAnchors[i], {0, 0}));
        }
        // A cut-in: a band across the middle with the member's picture and the action's name.
        auto cutin = [view](const std::string& name, const std::string& label) {
            auto* item = Kit::Node<FxCutinItem>(*view, name, Kit::Centered(0, 120, 1080, 360));
            Kit::Node<platform::Image>(*item, "band", Kit::Fill())->SetColor({0.93f, 0.42f, 0.60f, 0.85f});
            item->spriteMember =
                Kit::Picture(*item, "spriteMember", nullptr, Kit::Centered(-300, 0, 360, 360));
            Kit::Label(*item, "label", label, Kit::Centered(180, 0, 600, 300), {160, Theme::kInkOnDark});
            return item;
        };
        view->cutinPon = cutin("cutinPon", "ポン");
        view->cutinChi = cutin("cutinChi", "チー");
        view->cutinKan = cutin("cutinKan", "カン");
        view->cutinReach = cutin("cutinReach", "リーチ");
        view->cutinRon1 = cutin("cutinRon1", "ロン");
        view->cutinRon2 = cutin("cutinRon2", "ロン!!");
        view->cutinHoora1 = cutin("cutinHoora1", "ツモ");
        view->cutinHoora2 = cutin("cutinHoora2", "ツモ!!");
        // The place given here is provisional, as ShowText moves the node to a seat before showing
        // it.
        auto text = [view](const std::string& name, const std::string& label) {
            auto* node = Kit::Node(*view, name, Kit::Centered(0, 0, 300, 120));
            Kit::Node<platform::Image>(*node, "back", Kit::Fill())->SetColor({0, 0, 0, 0.55f});
            Kit::Label(*node, "label", label, Kit::Fill(), {Theme::kFontLarge, Theme::kGold});
            return node;
        };
        view->textPon = text("textPon", "ポン");
        view->textChi = text("textChi", "チー");
        view->textKan = text("textKan", "カン");
        view->textReach = text("textReach", "リーチ");
        view->textHoora = text("textHoora", "ツモ");
        view->textRon = text("textRon", "ロン");
        view->textPao = text("textPao", "責任払い");
        auto banner = [view](const std::string& name, const std::string& label) {
            auto* node = Kit::Node(*view, name, Kit::Centered(0, 120, 1080, 260));
            Kit::Node<platform::Image>(*node, "band", Kit::Fill())->SetColor({0.1f, 0.15f, 0.35f, 0.85f});
            Kit::Label(*node, "label", label, Kit::Fill(), {120, Theme::kInkOnDark});
            return node;
        };
        view->ryukyokuNormal = banner("ryukyokuNormal", "流局");
        view->ryukyokuKyushu = banner("ryukyokuKyushu", "九種九牌");
        view->ryukyokuSufurenda = banner("ryukyokuSufurenda", "四風連打");
        view->ryukyokuSukaikan = banner("ryukyokuSukaikan", "四槓散了");
        view->ryukyokuSuchareach = banner("ryukyokuSuchareach", "四家立直");
        view->ryukyokuSanchaho = banner("ryukyokuSanchaho", "三家和");
        for (size_t i = 0; i < 4; ++i) {
            // Noten and tenpai share the same spot, so a seat should show just one of them;
            // nagashi mangan sits 70 lower.
            auto mark = [&](const std::string& name, const std::string& label, float y,
                            platform::Color color) {
                auto* node =
                    Kit::Node(*view->nodeEffect[i], name + std::to_string(i), Kit::Centered(0, y, 300, 100));
                Kit::Node<platform::Image>(*node, "back", Kit::Fill())->SetColor({0, 0, 0, 0.5f});
                Kit::Label(*node, "label", label, Kit::Fill(), {Theme::kFontTitle, color});
                return node;
            };
            view->seatFxNoten[i] = mark("seatFxNoten", "ノーテン", 0, Theme::kInkOnDark);
            view->seatFxTenpai[i] = mark("seatFxTenpai", "テンパイ", 0, Theme::kGold);
            view->seatFxNagashiMangan[i] = mark("seatFxNagashiMangan", "流し満貫", -70, Theme::kAccent);
        }
        // Runs last, when every slot is filled, which is why it needs no null check where Clear
        // does.
        for (platform::SceneObject* node : view->All()) node->SetActive(false);
        return view;
    });
}

}  // namespace morvane::mahjong
