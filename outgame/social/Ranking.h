#pragma once

#include <memory>
#include <string>
#include <vector>

#include "outgame/social/RankingEvent.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

namespace protocol {
class getGameRanking;
}
class RankingList;
class RankingOshimen;
class RankingMember;

// The rankings the server offers, one view at a time: the list of rankings, a player ranking (the
// normal one, or the special one of one member's players), the member ranking and the two kinds of
// member-only rankings, each current or past. Every view comes from getGameRanking; each reply hides
// every view first, so one view shows after a successful reply. A failed reply closes the popup once
// its error dialog is closed.
class Ranking : public AbstractPopup {
public:
    // The member's line played when the list of rankings arrives.
    static constexpr int voiceId = 168;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // The type of the view shown (0 before any).
    int requestType = 0;
    // The requestable rankings of the last list reply, banners included.
    std::vector<RequestRankingData> requestDataList;
    platform::SceneObject* rankingNode = nullptr;
    platform::Template rankingEventTemplate;
    platform::Template rankingListTemplate;
    platform::Template rankingOshimenTemplate;
    platform::Template rankingMemberTemplate;
    // The views, each made on first use.
    RankingEvent* rankingEvent = nullptr;
    RankingList* rankingNormal = nullptr;
    RankingList* rankingSpecial = nullptr;
    RankingOshimen* rankingOshimen = nullptr;
    RankingMember* rankingOnly = nullptr;
    RankingMember* rankingTgc = nullptr;

    // Asks for a view; false (nothing changes) when it was not sent.
    bool GetGameRanking(int rankingType, int memberId);
    void OnSelectEvent(int rankingType);
    void OnMember(int memberId);
    void OnReturn();
    void OnOtherRanking();
    void OnClose();
    // The title of a ranking type from the list ("" when it is not listed).
    std::string EventName(int type) const;
    // Shows a successful reply: the list of rankings for type 0, else the view of the type.
    void OnRanking(const protocol::getGameRanking& reply);

protected:
    void OnFirstFrame() override;

private:
    void HideLists();
    void ShowOtherRanking();
    template <class View>
    View* Make(View*& slot, const platform::Template& tmpl);
    int WithinType(int type) const;
    platform::Routine DownloadImage();
    platform::Routine download_;
};

}  // namespace morvane
