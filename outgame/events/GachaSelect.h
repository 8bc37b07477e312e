#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "data/gachaDetail.h"
#include "outgame/events/BannerList.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

class GachaItem;
class MstGachaGroupList;
class userData;
namespace protocol {
class getGachaInfo;
}

// The gacha tab of the "menu" scene: the diamond-piece counter and one line per gacha group of the
// favourite member, each with its single and ten draws. A draw is confirmed with the cost before and
// after, sent, and shown by the "gacha" scene, which returns here.
class GachaSelect : public BannerList {
public:
    // One draw option of a line.
    struct GachaAttribute {
        int id = 0;
        int cost = 0;
    };
    // One line as the screen shows it.
    struct GachaSummary {
        int groupId = 0;
        int type = 0;
        std::string imageUrl;
        std::string dispDt;
        morvane::gachaDetail gachaDetail;
        // Only for the favourite member's own line (type 3); 0 for the others.
        int memberId = 0;
        int remainCnt = 0;
        bool isTicket = false;
        int ticket = 0;
        bool isSec = false;
        std::optional<GachaAttribute> single;
        std::optional<GachaAttribute> multi;
    };

    static constexpr int gachaDiaMaxCount = 50;
    static constexpr int kIchioshiType = 3;
    static constexpr const char* kMaxDiaMsg = "ダイヤのかけらが\n50個になりました！\n\n10連ガチャでSEC確定！";

    using BannerList::BannerList;
    // The screen as the "menu" scene holds it, hidden.
    static GachaSelect* Build(platform::SceneObject& parent);

    // Sorts the groups by display index and makes their lines (the reply's member and remaining draws go
    // to the favourite member's line only).
    static std::vector<GachaSummary> Summaries(MstGachaGroupList& groups, const protocol::getGachaInfo& reply,
                                               int diamondPieces);

    // Scene data.
    platform::SceneObject* goParent = nullptr;
    platform::SceneObject* goMessage = nullptr;
    platform::Template gachaItemDia;
    platform::Template gachaItem;
    platform::Template gachaConfirm;

    // The last reply.
    int cardGachaTicketCnt = 0;
    std::shared_ptr<MstGachaGroupList> mstGachaGroupList;
    std::vector<GachaSummary> gachaSummaries;
    std::vector<platform::Ref<GachaItem>> gachaItemList;

    void Show(bool active);
    void ShowGacha();
    // A line's draw button: confirms the draw (or tells the shortage) before sending it.
    void OnGacha(int groupId, int gachaId, int memberId);
    void OnSendGacha(int gachaId, int memberId);
    void OnClickTitle();
    // The counter, the 50-pieces notice and the lines of a successful reply.
    void ShowList(const protocol::getGachaInfo& reply);

private:
    void OnGachaInfo(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void ClearList();
};

}  // namespace morvane
