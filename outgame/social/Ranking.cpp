/*
 * Runs the rankings popup on a single request, getGameRanking, whose reply type decides which view
 * appears. The first frame asks for the list of rankings; OnRanking stores it in requestDataList,
 * starts the banner downloads and shows the entries. Choosing an entry or a member, or leaving a
 * special ranking, sends another request, and its reply swaps the view. The other views return to
 * the stored list without asking the server. requestType remembers the last ranking shown, and
 * OnMember and OnReturn derive the next type from it by adding or subtracting 10.
 */
#include "outgame/social/Ranking.h"

#include "core/Client.h"
#include "core/protocol/getGameRanking.h"
#include "outgame/social/RankingList.h"
#include "outgame/social/RankingMember.h"
#include "outgame/social/RankingOshimen.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/AdAreaBase.h"

namespace morvane {

using RANKING_TYPE = protocol::getGameRanking::RANKING_TYPE;

void Ranking::OnFirstFrame() {
    GetGameRanking(RANKING_TYPE::ShowFirst, 0);
}

// The type and member are captured by value because the request lambda must not depend on this
// call's arguments. The three handlers take the popup through Guard and a reference to it, not
// through a bare this, as a reply can arrive after the popup has gone.
bool Ranking::GetGameRanking(int rankingType, int memberId) {
    const auto self = RefAs<Ranking>();
    return SendRequest(
        [rankingType, memberId](Client& client, auto done) {
            return client.GetGameRanking(rankingType, memberId, std::move(done));
        },
        platform::Guard(self,
                        [](Ranking& ranking, const std::shared_ptr<Protocol>& reply) {
                            // The cast gives null for a reply of another class, which is then
                            // ignored.
                            if (const auto* r = dynamic_cast<const protocol::getGameRanking*>(reply.get()))
                                ranking.OnRanking(*r);
                        }),
        platform::Guard(self, [](Ranking& ranking, int) { ranking.Close(); }),
        platform::Guard(self, [](Ranking& ranking) { ranking.HideLists(); }));
}

// The slot is taken by reference, so the first call stores the new view in the member and later
// calls get the same object back. The result is null while rankingNode is not set, hence the test
// at each call.
template <class View>
View* Ranking::Make(View*& slot, const platform::Template& tmpl) {
    if (!slot && rankingNode) slot = platform::Instantiate<View>(tmpl, rankingNode);
    return slot;
}

// A pointer stays null until its view is first made, so each one is tested before it is hidden.
void Ranking::HideLists() {
    if (rankingEvent) rankingEvent->Hide();
    for (RankingList* view : {rankingNormal, rankingSpecial}) {
        if (view) view->Hide();
    }
    if (rankingOshimen) rankingOshimen->Hide();
    for (RankingMember* view : {rankingOnly, rankingTgc}) {
        if (view) view->Hide();
    }
}

std::string Ranking::EventName(int type) const {
    for (const RequestRankingData& data : requestDataList) {
        if (data.type == type) return data.eventName;
    }
    return "";
}

// Gives 0 for a type that is not listed, the same value an entry has by default.
int Ranking::WithinType(int type) const {
    for (const RequestRankingData& data : requestDataList) {
        if (data.type == type) return data.withinType;
    }
    return 0;
}

void Ranking::OnRanking(const protocol::getGameRanking& reply) {
    HideLists();
    const int type = reply.rankingType;
    if (type == RANKING_TYPE::ShowFirst) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(voiceId);
        // The list is rebuilt from nothing, so a reply without one leaves it empty and the list
        // view shows its comment instead.
        requestDataList.clear();
        if (reply.canRequestRankingTypeList) {
            for (const canRequestRankingType& entry : *reply.canRequestRankingTypeList) {
                requestDataList.push_back({entry.rankingType, entry.imageUrl, entry.eventName, entry.openDt,
                                           nullptr, entry.isTallying, entry.withinType});
            }
        }
        // The running download walks requestDataList by index. It has to stop before a new one
        // starts, or it could put an old banner on whichever entry now has that index.
        StopRoutine(download_);
        download_ = StartRoutine(DownloadImage());
        ShowOtherRanking();
        return;
    }
    requestType = type;
    const auto self = RefAs<Ranking>();
    // Shared by the views opened straight from the list. Their return button shows the stored list
    // again and sends nothing.
    auto toList = platform::Guard(self, [](Ranking& ranking) { ranking.OnOtherRanking(); });
    switch (type) {
        case RANKING_TYPE::CurrentNormal:
        case RANKING_TYPE::PastNormal:
            if (RankingList* view = Make(rankingNormal, rankingListTemplate)) {
                view->Show((type == RANKING_TYPE::CurrentNormal ? reply.currentNormalRanking
                                                                : reply.pastNormalRanking)
                               .get(),
                           EventName(type), 0, toList);
            }
            break;
        case RANKING_TYPE::CurrentIdol:
        case RANKING_TYPE::PastIdol:
            if (RankingOshimen* view = Make(rankingOshimen, rankingOshimenTemplate)) {
                view->Show((type == RANKING_TYPE::CurrentIdol ? reply.currentIdolRankingList
                                                              : reply.pastIdolRankingList)
                               .get(),
                           EventName(type),
                           platform::Guard(self, [](Ranking& r, int memberId) { r.OnMember(memberId); }),
                           toList);
            }
            break;
        case RANKING_TYPE::CurrentSpecial:
        case RANKING_TYPE::PastSpecial:
            // Reached from a member ranking, whose title it takes.
            if (RankingList* view = Make(rankingSpecial, rankingListTemplate)) {
                // Special types lie 10 above the member rankings they are opened from, so type -
                // 10 finds the listed title. Its return button asks the server for that member
                // ranking again, where the other views go back to the list.
                view->Show((type == RANKING_TYPE::CurrentSpecial ? reply.currentSpecialRanking
                                                                 : reply.pastSpecialRanking)
                               .get(),
                           EventName(type - 10), reply.memberId,
                           platform::Guard(self, [](Ranking& ranking) { ranking.OnReturn(); }));
            }
            break;
        case RANKING_TYPE::CurrentOnly:
        case RANKING_TYPE::PastOnly:
            if (RankingMember* view = Make(rankingOnly, rankingMemberTemplate)) {
                // The two member-only rankings use the same view class and row template; the flag
                // is true here and false for the Tgc pair.
                view->Show((type == RANKING_TYPE::CurrentOnly ? reply.currentOnlyIdolRankingList
                                                              : reply.pastOnlyIdolRankingList)
                               .get(),
                           EventName(type), true, WithinType(type), toList);
            }
            break;
        case RANKING_TYPE::CurrentTgc:
        case RANKING_TYPE::PastTgc:
            if (RankingMember* view = Make(rankingTgc, rankingMemberTemplate)) {
                view->Show((type == RANKING_TYPE::CurrentTgc ? reply.currentTgcIdolRankingList
                                                             : reply.pastTgcIdolRankingList)
                               .get(),
                           EventName(type), false, WithinType(type), toList);
            }
            break;
        default:
            break;
    }
}

// Works from the stored entries, so banners that were downloaded earlier appear at once.
void Ranking::ShowOtherRanking() {
    HideLists();
    if (RankingEvent* view = Make(rankingEvent, rankingEventTemplate)) {
        view->Show(requestDataList, platform::Guard(RefAs<Ranking>(), [](Ranking& ranking, int type) {
                       ranking.OnSelectEvent(type);
                   }));
    }
}

platform::Routine Ranking::DownloadImage() {
    // One picture at a time, in list order; a failed one is skipped. The request is kept outside the
    // loop: a loop local held across a suspension is not safe with this compiler.
    std::shared_ptr<AdAreaBase::PictureRequest> request;
    for (size_t i = 0; i < requestDataList.size(); ++i) {
        if (requestDataList[i].imgUrl.empty()) continue;
        request = AdAreaBase::GetPicture(requestDataList[i].imgUrl);
        // Advances the request once a frame until it is done, so the download never blocks the
        // popup.
        while (request && !request->done) {
            if (request->step) request->step();
            co_await platform::NextFrame();
        }
        // The index is checked again because the list may have changed during the wait.
        if (!request || !request->texture || i >= requestDataList.size()) continue;
        // The picture is kept in the entry for later showings, and the next line hands it to the
        // entries on screen now. Either may come first, the download or the view.
        requestDataList[i].texture = request->texture;
        if (rankingEvent) rankingEvent->SetTexture(requestDataList[i].type, request->texture);
    }
}

void Ranking::OnSelectEvent(int rankingType) {
    AudioManager::PlayButtonSE();
    GetGameRanking(rankingType, 0);
}

// Relies on requestType still holding the member ranking's type. Adding 10 keeps it even or odd,
// so a current ranking leads to a current one and a past ranking to a past one.
void Ranking::OnMember(int memberId) {
    AudioManager::PlayButtonSE();
    GetGameRanking(requestType + 10, memberId);
}

void Ranking::OnReturn() {
    AudioManager::PlayButtonSE();
    GetGameRanking(requestType - 10, 0);
}

void Ranking::OnOtherRanking() {
    AudioManager::PlayButtonSE();
    ShowOtherRanking();
}

void Ranking::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
