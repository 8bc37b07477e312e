#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/match/views/HandResultView.h"
#include "mahjong/match/views/TilePictures.h"
#include "mahjong/rules/AgariResult.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/ui/ScrollRect.h"

namespace morvane {
class MemberVoiceSet;
}

namespace morvane::mahjong {

// One flat tile of the result: upright or sideways (turned a quarter), face or back, with its dora
// mark (red dora, blue ura dora, purple both).
class AgariResultHai2D : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* hai2d = nullptr;
    platform::Image* hai2d_l = nullptr;
    platform::Image* doramark = nullptr;
    TilePictures pictures;

    void Set(int haiId, bool dora, bool uradora, bool naki, bool ura, float offsetDora);
};

// One yaku row: the yaku's name and its han, or the yakuman or double-yakuman mark.
class AgariResultView_YakuListItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Text* image_yaku = nullptr;
    platform::Text* num_han = nullptr;
    platform::SceneObject* obj_yakuman = nullptr;
    platform::SceneObject* obj_double = nullptr;

    void SetData(const std::string& name, int han);
    void Show() { SetActive(true); }
};

// A seat's panel on the win screen: the shared panel and the liable-seat mark.
class AgariResultView_member : public HandResultView_member {
public:
    using HandResultView_member::HandResultView_member;
    platform::SceneObject* icon_pao = nullptr;
};

// The result of one win: the round, the dora and ura-dora indicators, the winning hand with its melds,
// the yaku rows revealed one by one with the favourite member naming each, fu, han, the limit name and
// the points, then the four seats' scores counting to their new values and the new placings.
class AgariResultView : public HandResultView {
public:
    using HandResultView::HandResultView;

    // A tile of the winning hand in units of the hand node: standing tiles 39 apart, sideways tiles
    // taking 51; x is the centre of a standing tile's place (a sideways tile's centre lies 6 further).
    struct PlacedTile {
        int code = 0;
        float x = 0;
        float y = 0;
        bool sideways = false;
        bool faceDown = false;
    };
    struct TehaiLayout {
        std::vector<PlacedTile> tiles;
        float width = 0;
        float scale = 1;
    };
    static constexpr float kStand = 39, kSide = 51, kGap = 9.75f, kFitWidth = 565.5f;

    // The hand (slots 0-12), the winning tile, then each meld (five slots, its kind) after a gap.
    static TehaiLayout LayoutTehai(const int* tehai, int agariHai, const int* furoHai, const int* furoType,
                                   int furoCount);
    // The entry of the limit names to show, or -1: 0 mangan .. 3 sanbaiman, 4 a counted yakuman, 5 a
    // yakuman, 6 a double yakuman, ...
    static int ManganIndex(const AgariResult& result);
    // The member's closing voice after the yaku rows, or 0 for none.
    static int ClosingVoice(const AgariResult& result);
    // The names ManganIndex points into.
    static const std::vector<std::string>& ManganNames();

    static platform::Template Standard(TilePictures pictures);

    void Show(const AgariResult& result, std::function<void()> finish);

    platform::Template templateHai2D;
    platform::Template templateYakuListItem;
    platform::SceneObject* tehai_node = nullptr;
    float tehaiNodeY = 0;
    // Canvas units per hand-node unit.
    float tehaiUnit = 1;
    std::vector<AgariResultHai2D*> dora, uradora;
    platform::ScrollRect* yakuListScroll = nullptr;
    std::vector<AgariResultView_YakuListItem*> yakulistietms;
    platform::SceneObject* group_ammount = nullptr;
    platform::Text* text_fu_num = nullptr;
    platform::Text* text_han_num = nullptr;
    platform::Text* text_amount_num = nullptr;
    platform::SceneObject* group_mangan = nullptr;
    platform::Text* text_mangan = nullptr;
    platform::Text* text_winner = nullptr;
    platform::Text* text_takuree = nullptr;
    platform::Text* text_honba = nullptr;
    platform::Text* text_point_taku_num = nullptr;
    // The favourite member's lines; none: each row waits 1 s.
    std::shared_ptr<MemberVoiceSet> voiceSet;
    bool forceLockScroll = false;
    AgariResult result;

protected:
    void OnFrame() override;

private:
    bool SetupDora();
    bool SetupTehai();
    void SetupYakulist();
    void SetupMembers();
    // Plays the yaku's line; the time the row is shown for.
    float PlayYakuVoice(size_t row);
    platform::Routine TaskShow();
};

}  // namespace morvane::mahjong
