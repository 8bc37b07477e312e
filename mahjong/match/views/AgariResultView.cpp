/*
 * Shows the result of a won hand: dora indicators, the winning hand, the yaku one by one with
 * their voices, then the point changes. Show stores the result, fills the texts and sets up
 * indicators, hand, yaku rows and members before it starts the TaskShow routine, which reveals the
 * prepared parts in time. Hand and dead wall are read from the static MJLogicSys state, so that
 * state must still be the winning hand's when Show runs. LayoutTehai, ManganIndex and ClosingVoice
 * work from their arguments alone. Standard builds the view and the templates that the setup steps
 * instantiate.
 */
#include "mahjong/match/views/AgariResultView.h"

#include <algorithm>
#include <utility>

#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

constexpr float kTileW = 39, kTileH = 52;
constexpr float kRowHeight = 64;
// Dora-mark colours by picture: dora, ura dora, both.
constexpr platform::Color kDoraMarks[] = {
    {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.6f, 0.25f, 0.8f, 1}};

// Dead-wall indicators revealed by kans: entries 6, 8, 10, 12 marked, counted until the first unmarked.
int RevealedKanDora() {
    int c = 0;
    while (c < 4 && (S::WAMPAI[6 + 2 * c] & C::DORAMEKURI_MARK) != 0) ++c;
    return c;
}

// Checks a tile against every open indicator, two entries apart. The bound includes revealed
// itself, because the first indicator is open without a kan: firstEntry 4 with two kans checks
// entries 4, 6 and 8. An indicator that yields no dora tile (0) matches nothing.
bool IsDoraOf(int code, int firstEntry, int revealed) {
    for (int i = 0; i <= revealed; ++i) {
        const int target = S::DoraHai(S::WAMPAI[firstEntry + 2 * i]);
        if (target != 0 && C::Kind(code) == target) return true;
    }
    return false;
}

}  // namespace

// Each tile holds an upright and a sideways picture and shows one of them at most. A code without
// a picture leaves both hidden, which is how an unused tile disappears.
void AgariResultHai2D::Set(int haiId, bool dora, bool uradora, bool naki, bool ura, float offsetDora) {
    const auto picture = ura ? pictures.Back() : pictures.Face(haiId);
    platform::Image* shown = naki ? hai2d_l : hai2d;
    platform::Image* hidden = naki ? hai2d : hai2d_l;
    if (hidden) hidden->SetActive(false);
    if (shown) {
        shown->SetSprite(picture);
        shown->SetActive(picture != nullptr);
    }
    if (!doramark) return;
    doramark->SetActive(dora || uradora);
    // Both flags give colour 2, ura dora alone 1 and dora alone 0. With neither flag the colour is
    // still set, but the mark is inactive.
    doramark->SetColor(kDoraMarks[dora && uradora ? 2 : uradora ? 1 : 0]);
    // The mark's centre lies at -52 / 2 - 8 = -34, just below an upright tile. On a sideways tile
    // it moves by (6, 6.5) plus the caller's offset.
    const platform::Vec2 base{0, -kTileH / 2 - 8};
    doramark->Rect().anchoredPosition = naki ? platform::Vec2{base.x + 6, base.y + 6.5f + offsetDora} : base;
    doramark->MarkRectChanged();
}

void AgariResultView_YakuListItem::SetData(const std::string& name, int han) {
    if (image_yaku) {
        image_yaku->SetText(name);
        image_yaku->SetActive(!name.empty());
    }
    // Exactly one of the three labels is active: up to 12 han shows the number, 13 to 25 the
    // yakuman label and 26 or more the double yakuman label.
    if (obj_double) obj_double->SetActive(han > 25);
    if (obj_yakuman) obj_yakuman->SetActive(han >= 13 && han <= 25);
    if (num_han) {
        num_han->SetActive(han < 13);
        num_han->SetText(std::to_string(han) + "飜");
    }
    // A row starts hidden, and TaskShow brings it in when its turn comes.
    SetActive(false);
}

// Places the tiles from left to right with x as a running position: an upright tile moves it on by
// kStand, a sideways one by kSide. The result holds plain positions and a scale, and creating the
// tiles is left to SetupTehai.
AgariResultView::TehaiLayout AgariResultView::LayoutTehai(const int* tehai, int agariHai, const int* furoHai,
                                                          const int* furoType, int furoCount) {
    TehaiLayout out;
    float x = 0;
    auto stand = [&](int code, bool faceDown = false) {
        out.tiles.push_back({code, x, 0, false, faceDown});
        x += kStand;
    };
    auto side = [&](int code, float at, float y) { out.tiles.push_back({code, at, y, true, false}); };
    // Slot 13 is left out, as the winning tile is placed on its own after a gap. Empty slots take
    // no space, so a hand with calls closes up.
    for (int i = 0; i < 13; ++i) {
        if (tehai[i] != 0) stand(tehai[i]);
    }
    x += kGap;
    stand(agariHai);
    // Together with the gap before every meld, this sets the first meld two gaps away from the
    // winning tile.
    if (furoCount >= 1) x += kGap;
    for (int m = 0; m < 4 && m < furoCount; ++m) {
        // Each meld takes five entries, so meld 2 starts at entry 10. The fifth entry is the tile
        // added to a pon, or 0.
        const int* hai = furoHai + 5 * m;
        if (hai[0] == 0) continue;
        x += kGap;
        switch (furoType[m]) {
            case C::ANKAN:
                // A concealed kan shows its two outer tiles face down.
                for (int i = 0; i < 4; ++i) stand(hai[i], i == 0 || i == 3);
                break;
            case C::CHI:
                // The first entry of a chi is the one laid sideways, at the left of the other two.
                side(hai[0], x, 0);
                x += kSide;
                stand(hai[1]);
                stand(hai[2]);
                break;
            case C::MINKAN:
                if (hai[4] != 0) {
                    // An added kan: the called tile lies sideways with the added one on top of it.
                    const float start = x;
                    // The called tile is one of the first three entries. Tiles before it moved x
                    // by kStand each, so start + kStand * i equals x at that point. Two sideways
                    // tiles are placed there, but x moves by a single kSide because they share one
                    // column.
                    for (int i = 0; i < 3; ++i) {
                        if ((hai[i] & C::NAKARE_BIT) != 0) {
                            side(hai[i], start + kStand * static_cast<float>(i), 0);
                            side(hai[4], start + kStand * static_cast<float>(i), kStand);
                            x += kSide;
                        } else {
                            stand(hai[i]);
                        }
                    }
                    break;
                }
                // An open kan without an added tile is laid out like a pon, with four tiles
                // instead of three.
                [[fallthrough]];
            case C::PON:
                for (int i = 0; i < (furoType[m] == C::PON ? 3 : 4); ++i) {
                    if ((hai[i] & C::NAKARE_BIT) != 0) {
                        side(hai[i], x, 0);
                        x += kSide;
                    } else {
                        stand(hai[i]);
                    }
                }
                break;
            default:
                break;
        }
    }
    out.width = x;
    // The hand is only ever shrunk: a row twice as wide as kFitWidth gets scale 0.5, and a shorter
    // one keeps scale 1.
    out.scale = x > kFitWidth ? kFitWidth / x : 1;
    return out;
}

// Maps a result to its place in ManganNames, or to -1 when there is no limit name. Limit counts 1
// to 4 give 0 to 3, a counted yakuman gives 4, and real yakuman start at 5, so a double yakuman is
// 2 + 4 = 6. A count beyond the list also gives -1.
int AgariResultView::ManganIndex(const AgariResult& r) {
    int index = -1;
    if (r.yakumanCount <= 0) {
        if (r.manganCount > 0) index = r.manganCount - 1;
    } else {
        index = r.IsKazoeYakuman() ? 4 : r.yakumanCount + 4;
    }
    return index >= 0 && index < static_cast<int>(ManganNames().size()) ? index : -1;
}

// Picks the voice played after the last yaku, with 0 for silence. Limit counts 1 to 4 give 70 to
// 73, a single yakuman gives 1 + 73 = 74 and a counted yakuman has its own number, 80.
int AgariResultView::ClosingVoice(const AgariResult& r) {
    if (r.yakumanCount <= 0) return r.manganCount > 0 ? r.manganCount + 69 : 0;
    return r.IsKazoeYakuman() ? 80 : r.yakumanCount + 73;
}

// The order is fixed by ManganIndex: four limits, the counted yakuman, then one to six yakuman.
const std::vector<std::string>& AgariResultView::ManganNames() {
    static const std::vector<std::string> names = {"満貫",     "跳満",     "倍満",       "三倍満",
                                                   "数え役満", "役満",     "ダブル役満", "トリプル役満",
                                                   "四倍役満", "五倍役満", "六倍役満"};
    return names;
}

void AgariResultView::Show(const AgariResult& r, std::function<void()> finish) {
    result = r;
    Begin(std::move(finish));
    Game& game = Game::Instance();
    // The local seat's favourite member names the yaku.
    if (IngameSound* sound = IngameSound::Instance(); sound && !voiceSet && game.takuFieldData) {
        const int me = game.Table().myPlayerIndex;
        if (me >= 0 && me < 4) voiceSet = sound->voiceSet[static_cast<size_t>(me)];
    }
    SetKyoku(r.ba, r.kyoku, r.honba);
    // The amount stays hidden until TaskShow has gone through the yaku, although its texts are
    // filled now.
    if (group_ammount) group_ammount->SetActive(false);
    if (text_amount_num) text_amount_num->SetText(std::to_string(r.RealGainPoints()) + "点");
    if (text_fu_num) text_fu_num->SetText(std::to_string(r.fu) + "符");
    if (text_han_num) text_han_num->SetText(std::to_string(r.han) + "飜");
    if (group_mangan) group_mangan->SetActive(false);
    if (const int limit = ManganIndex(r); limit >= 0 && text_mangan) {
        text_mangan->SetText(ManganNames()[static_cast<size_t>(limit)]);
        if (group_mangan) group_mangan->SetActive(true);
    }
    const Player* winner = game.takuFieldData ? game.Table().player(r.whoWin) : nullptr;
    if (text_winner) {
        text_winner->SetText((winner ? winner->playerName + "  " : std::string()) +
                             (r.IsRon() ? "ロン" : "ツモ"));
    }
    if (text_takuree) text_takuree->SetText("供託 " + std::to_string(r.takuReech));
    if (text_honba) text_honba->SetText(std::to_string(r.honba) + "本場");
    if (text_point_taku_num) text_point_taku_num->SetText("+" + std::to_string(r.TsumiboPoint()));
    // The tests run from left to right, so the setup steps are reached only with a table and a
    // winner present. A failure goes to Fail before the view is activated or the routine started.
    if (!game.takuFieldData || !winner || !SetupDora() || !SetupTehai()) {
        Fail();
        return;
    }
    SetupYakulist();
    SetupMembers();
    SetActive(true);
    StartRoutine(TaskShow());
}

// With one kan, c is 1: the first two dora slots show entries 4 and 6 and the other slots get code
// 0. The ura row follows the same rule with entries 5 and 7, but only for a riichi win.
bool AgariResultView::SetupDora() {
    const int c = RevealedKanDora();
    const bool reach = result.IsReach();
    for (size_t j = 0; j < dora.size(); ++j) {
        const int k = static_cast<int>(j);
        if (dora[j]) dora[j]->Set(k <= c ? S::WAMPAI[4 + 2 * k] : 0, false, false, false, false, 0);
    }
    for (size_t j = 0; j < uradora.size(); ++j) {
        const int k = static_cast<int>(j);
        if (uradora[j])
            uradora[j]->Set(k <= c && reach ? S::WAMPAI[5 + 2 * k] : 0, false, false, false, false, 0);
    }
    return true;
}

bool AgariResultView::SetupTehai() {
    // A view without a hand node counts as set up. Only a winner outside seats 0 to 3 or a tile
    // that cannot be created makes this fail.
    if (!tehai_node) return true;
    const int who = result.whoWin;
    if (who < 0 || who > 3) return false;
    for (size_t i = 0; i < tehai_node->ChildCount(); ++i) platform::Destroy(tehai_node->Child(i));
    const Player* winner = Game::Instance().Table().player(who);
    const TehaiLayout layout = LayoutTehai(S::TEHAI[who].begin(), result.agariHai, S::FURO_HAI[who].begin(),
                                           S::FURO_TYPE[who].begin(), winner ? winner->FuroCount() : 0);
    const float s = layout.scale;
    // Tile positions are centres starting at 0, so moving by half the width less half a tile
    // centres the row. A shrunken row also sits lower: with scale 0.5 and unit 1.6 the shift is
    // 0.5 * -54 * 1.6 = -43.2.
    tehai_node->Rect().anchoredPosition = {(-layout.width / 2 + kStand / 2) * s * tehaiUnit,
                                           tehaiNodeY + (1 - s) * -54 * tehaiUnit};
    tehai_node->SetLocalScale({s * tehaiUnit, s * tehaiUnit, 1});
    tehai_node->MarkRectChanged();
    const int c = RevealedKanDora();
    const bool reach = result.IsReach();
    for (const PlacedTile& t : layout.tiles) {
        auto* tile = platform::Instantiate<AgariResultHai2D>(templateHai2D, tehai_node);
        if (!tile) return false;
        tile->Rect().anchoredPosition = {t.x, t.y};
        tile->MarkRectChanged();
        const bool red = (t.code & C::AKAHAI_BIT) != 0;
        // A red tile counts as dora whatever the indicators say.
        const bool isDora = red || IsDoraOf(t.code, 4, c);
        const bool isUra = reach && IsDoraOf(t.code, 5, c);
        // Only a tile added to a kan has y above 0. Its mark is moved down by kStand, which takes
        // it below the lower tile of the pair.
        tile->Set(t.code, isDora, isUra, t.sideways, t.faceDown, t.y > 0 ? -kStand : 0);
    }
    return true;
}

// Rows from an earlier showing are destroyed first, so the view can be shown again. The new ones
// keep the order of the yaku list, which PlayYakuVoice relies on to match a row to its voice.
void AgariResultView::SetupYakulist() {
    for (AgariResultView_YakuListItem* row : yakulistietms) platform::Destroy(row);
    yakulistietms.clear();
    if (!yakuListScroll) return;
    platform::SceneObject* content = yakuListScroll->content.Get();
    if (!content) return;
    float y = 0;
    for (const YakuData& yaku : result.yakuList) {
        auto* row = platform::Instantiate<AgariResultView_YakuListItem>(templateYakuListItem, content);
        if (!row) continue;
        row->Rect().anchoredPosition = {0, y};
        row->SetData(std::string(yaku.name), yaku.han);
        yakulistietms.push_back(row);
        y -= kRowHeight;
    }
    // y has gone down by 64 for each row, so three rows give a content height of 192.
    content->Rect().sizeDelta.y = -y;
    content->MarkRectChanged();
    yakuListScroll->SetVerticalNormalizedPosition(1);
}

void AgariResultView::SetupMembers() {
    const FieldData& table = Game::Instance().Table();
    for (size_t i = 0; i < 4; ++i) {
        // Row 0 is the local seat and the others follow in seat order: for local seat 2 the rows
        // are seats 2, 3, 0 and 1.
        const int seat = (table.myPlayerIndex + static_cast<int>(i)) % 4;
        point_next[i] = result.nextScore[seat];
        point_last[i] = result.lastScore[seat];
        point_plus[i] = point_next[i] - point_last[i];
        // The shown points start at the old score, and the count in TaskShow begins from there.
        point_shown[i] = point_last[i];
        ranking_last[i] = result.lastRank[seat];
        ranking_next[i] = result.nextRank[seat];
        // The cast relies on the members being AgariResultView_member nodes, as Standard creates
        // them.
        auto* m = static_cast<AgariResultView_member*>(members[i]);
        if (!m) continue;
        m->Set(table.player(seat), point_last[i], point_plus[i],
               HandResultView_member::PlateOf(point_plus[i]), ranking_last[i], seat == table.lastOya);
        if (m->icon_pao) m->icon_pao->SetActive(seat == result.whoPao);
        m->ShowAmmount(false);
    }
}

// Runs over many frames: yaku rows with their voices, the closing voice with the amount, the point
// count and last the next button. It uses the rows and scores that Show prepared before starting
// it.
platform::Routine AgariResultView::TaskShow() {
    co_await platform::Wait(0.5f);
    // While this is set, OnFrame keeps pulling the list towards its end so that newly shown rows
    // come into view.
    forceLockScroll = true;
    for (size_t i = 0; i < yakulistietms.size(); ++i) {
        yakulistietms[i]->Show();
        // PlayYakuVoice starts the voice and returns how long to wait, so the next row appears
        // after the clip has ended.
        co_await platform::Wait(PlayYakuVoice(i));
    }
    if (const int voice = ClosingVoice(result); voice > 0 && voiceSet) voiceSet->Play(voice);
    if (group_ammount) group_ammount->SetActive(true);
    co_await platform::Wait(1.0f);
    forceLockScroll = false;
    for (HandResultView_member* m : members) {
        if (m) m->ShowAmmount(true);
    }
    // The count advances one step a frame until CountStep returns false.
    BeginCount();
    while (CountStep()) co_await platform::NextFrame();
    EndCount();
    co_await platform::Wait(0.15f);
    ShowNextButton();
}

// Waits for the clip plus a short pause, so a 1.2 second clip gives 1.5. Without a voice set, yaku
// or clip the row stays for one second.
float AgariResultView::PlayYakuVoice(size_t row) {
    const YakuData* yaku = result.yakuList.At(static_cast<int>(row));
    const auto clip = voiceSet && yaku ? voiceSet->Play(yaku->voiceId) : nullptr;
    return clip ? clip->Length() + 0.3f : 1.0f;
}

void AgariResultView::OnFrame() {
    HandResultView::OnFrame();
    if (!forceLockScroll || !yakuListScroll) return;
    // Moves a share of the remaining way each frame: at 60 frames a second about a sixth. The
    // clamp keeps a long frame from overshooting, as 0.1 seconds or more goes straight to 0.
    const float t = std::clamp(GetRuntime()->DeltaTime() * 10, 0.0f, 1.0f);
    const float y = yakuListScroll->VerticalNormalizedPosition();
    yakuListScroll->SetVerticalNormalizedPosition(y + (0 - y) * t);
}

// Builds the whole view in code. The pictures are captured by value, so the template can be used
// after this call has returned.
platform::Template AgariResultView::Standard(TilePictures pictures) {
    return platform::Template([pictures](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<AgariResultView>(parent, "AgariResultView");
        Kit::Blocker(*view, 0.45f);
        auto* panel = Kit::Panel(*view, "Panel", Kit::Centered(0, 0, 1020, 1820));
        view->text_kyoku =
            Kit::Label(*panel, "text_kyoku", "", Kit::Centered(-300, 840, 380, 70), Theme::Body());
        view->text_winner = Kit::Label(*panel, "text_winner", "", Kit::Centered(180, 840, 560, 70),
                                       {Theme::kFontTitle, Theme::kAccent});
        // Has to be set before the indicator rows below, which instantiate it at once.
        view->templateHai2D =
            platform::Template([pictures](platform::SceneObject& p) -> platform::SceneObject* {
                auto* tile = Kit::Node<AgariResultHai2D>(
                    p, "AgariResultHai2D", Kit::Anchored({0.5f, 0.5f}, {0, 0}, {kTileW, kTileH}));
                tile->pictures = pictures;
                tile->hai2d = Kit::Picture(*tile, "hai2d", nullptr, Kit::Fill(), false);
                // Turned by 90 degrees the tile is 39 high instead of 52. Lowering its centre by
                // (52 - 39) / 2 = 6.5 puts its bottom edge level with that of the upright tiles.
                tile->hai2d_l =
                    Kit::Picture(*tile, "hai2d_l", nullptr, Kit::Centered(6, -6.5f, kTileW, kTileH), false);
                tile->hai2d_l->SetLocalRotation({0, 0, 90});
                tile->doramark = Kit::Picture(*tile, "doramark", nullptr, Kit::Centered(0, 0, 12, 12));
                return tile;
            });
        // The indicator rows: dora on the left, ura dora on the right, five each.
        auto indicators = [&](const std::string& name, const std::string& label, float x,
                              std::vector<AgariResultHai2D*>& row) {
            auto* node = Kit::Node(*panel, name, Kit::Centered(x, 740, 460, 90));
            Kit::Label(*node, "label", label, Kit::Centered(-200, 0, 110, 60), Theme::Small());
            // The tiles stand 60 apart, at x from -100 to 140.
            for (int j = 0; j < 5; ++j) {
                auto* tile = platform::Instantiate<AgariResultHai2D>(view->templateHai2D, node);
                tile->SetLocalScale({1.4f, 1.4f, 1});
                tile->Rect().anchoredPosition = {-100 + 60.0f * static_cast<float>(j), 0};
                row.push_back(tile);
            }
        };
        indicators("dora", "ドラ", -240, view->dora);
        indicators("uradora", "裏ドラ", 240, view->uradora);
        view->tehai_node = Kit::Node(*panel, "tehai_node", Kit::Anchored({0.5f, 0.5f}, {0, 600}, {0, 0}));
        // Must match the node's anchored y above, because SetupTehai sets the position anew from
        // this value.
        view->tehaiNodeY = 600;
        view->tehaiUnit = 1.6f;
        auto list = Kit::List(*panel, "yakuListScroll", Kit::Centered(0, 260, 860, 440));
        view->yakuListScroll = list.scroll;
        view->templateYakuListItem =
            platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
                auto* row = Kit::Node<AgariResultView_YakuListItem>(
                    p, "YakuListItem", Kit::Anchored({0.5f, 1}, {0, 0}, {860, kRowHeight}));
                // With the pivot at the top edge, a row's y is its upper border, so the first row
                // at 0 starts at the top of the content.
                row->Rect().pivot = {0.5f, 1};
                row->image_yaku = Kit::Label(*row, "image_yaku", "", Kit::Centered(-150, 0, 500, kRowHeight),
                                             Theme::Body());
                row->num_han =
                    Kit::Label(*row, "num_han", "", Kit::Centered(280, 0, 240, kRowHeight), Theme::Body());
                // The number and both yakuman labels share one place, and SetData activates one of
                // them.
                row->obj_yakuman =
                    Kit::Label(*row, "obj_yakuman", "役満", Kit::Centered(280, 0, 240, kRowHeight),
                               {Theme::kFontBody, Theme::kWarning});
                row->obj_double =
                    Kit::Label(*row, "obj_double", "ダブル役満", Kit::Centered(280, 0, 240, kRowHeight),
                               {Theme::kFontBody, Theme::kWarning});
                return row;
            });
        view->group_ammount = Kit::Node(*panel, "group_ammount", Kit::Centered(0, -30, 960, 130));
        view->text_fu_num = Kit::Label(*view->group_ammount, "text_fu_num", "",
                                       Kit::Centered(-380, 0, 150, 80), Theme::Body());
        view->text_han_num = Kit::Label(*view->group_ammount, "text_han_num", "",
                                        Kit::Centered(-240, 0, 150, 80), Theme::Body());
        view->group_mangan = Kit::Node(*view->group_ammount, "group_mangan", Kit::Centered(-10, 0, 300, 110));
        view->text_mangan = Kit::Label(*view->group_mangan, "text_mangan", "", Kit::Fill(),
                                       {Theme::kFontTitle, Theme::kWarning});
        view->text_amount_num =
            Kit::Label(*view->group_ammount, "text_amount_num", "", Kit::Centered(300, 0, 340, 110),
                       {Theme::kFontLarge, Theme::kAccent});
        auto* sticks = Kit::Node(*panel, "sticks", Kit::Centered(0, -140, 960, 60));
        view->text_takuree =
            Kit::Label(*sticks, "text_takuree", "", Kit::Centered(-250, 0, 220, 60), Theme::Small());
        view->text_honba =
            Kit::Label(*sticks, "text_honba", "", Kit::Centered(0, 0, 220, 60), Theme::Small());
        view->text_point_taku_num =
            Kit::Label(*sticks, "text_point_taku_num", "", Kit::Centered(250, 0, 220, 60), Theme::Small());
        // The four rows are 125 apart, from y -250 down to -625. Which seat a row shows is decided
        // by SetupMembers.
        for (size_t i = 0; i < 4; ++i) {
            auto* m = Kit::Node<AgariResultView_member>(
                *panel, "member" + std::to_string(i),
                Kit::Centered(0, -250 - 125.0f * static_cast<float>(i), 940, 112));
            BuildMember(*m);
            m->icon_pao = Kit::Label(*m, "icon_pao", "責任払い", Kit::Centered(-40, 38, 160, 36),
                                     {Theme::kFontCaption, Theme::kWarning});
            view->members[i] = m;
        }
        BuildNext(*view, *panel, -800);
        // The view is created hidden, and Show activates it once its content is ready.
        view->SetActive(false);
        return view;
    });
}

}  // namespace morvane::mahjong
