/*
 * Shows recommended players in the page's list and a single search hit under its own parent, both
 * as FriendSearchItem rows. A search removes the previous hit, and its reply brings either a new
 * hit or the goNothing object. The request buttons of both kinds of row lead to SendFriendRequest,
 * whose reply disables the button of the matching row.
 */
#include "outgame/social/FriendSearch.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "core/protocol/searchFriend.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// Characters of a UTF-8 text (its lead bytes).
size_t Characters(const std::string& text) {
    size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: "aあ" takes four bytes but counts
    // as 2.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

void FriendSearchItem::SetData(const recommendedFriend& record, int requestStatus,
                               OnRequestDelegate request) {
    friend_ = record;
    status = requestStatus;
    onRequest = std::move(request);
    FriendItemBase::SetData(record);
    // Status 0 leaves the request button usable; any other value disables it.
    ChangeRequestButton(status == 0);
}

void FriendSearchItem::ChangeRequestButton(bool interactable) {
    if (btnRequest) btnRequest->SetInteractable(interactable);
}

void FriendSearchItem::OnRequest() {
    AudioManager::PlayButtonSE();
    if (FriendPageBase::RefuseIdolAccount()) return;
    if (onRequest) onRequest(friend_.userId);
}

bool FriendSearch::HasWholeId() const {
    // Counts characters, not bytes, and is false without an input field, so OnSearch may
    // dereference input once this has passed.
    return input && Characters(input->GetText()) == kIdLength;
}

void FriendSearch::OnFrame() {
    if (btnSearch) btnSearch->SetInteractable(HasWholeId());
}

FriendSearchItem::OnRequestDelegate FriendSearch::RequestCallback() {
    return platform::Guard(RefAs<FriendSearch>(), [](FriendSearch& page, const std::string& userId) {
        page.SendFriendRequest(userId);
    });
}

void FriendSearch::UpdateList() {
    ClearRows();
    friendSearchItems.clear();
    const userInfo* info = GameData::Instance()._userInfo.get();
    if (!info || !info->recommendedFriendList) return;
    for (const recommendedFriend& record : *info->recommendedFriendList) {
        FriendSearchItem* row = AddRow<FriendSearchItem>();
        if (!row) continue;
        // Recommended rows start with status 0, that is, with a usable request button.
        row->SetData(record, 0, RequestCallback());
        friendSearchItems.push_back(row->RefAs<FriendSearchItem>());
    }
}

void FriendSearch::OnSearch() {
    // Tested again here because the button's state dates from the last frame, while the text may
    // have changed since.
    if (!HasWholeId()) return;
    AudioManager::PlayButtonSE();
    if (goSearch) goSearch->SetActive(false);
    if (FriendSearchItem* old = searchItem.Get()) {
        // Hidden at once, so the old hit is out of sight even if its destruction takes effect
        // later.
        old->SetActive(false);
        platform::Destroy(old);
    }
    // Emptied so that SendFriendRequest cannot match the removed hit while the new search is
    // running.
    searchItem = {};
    const std::string id = input->GetText();
    SendRequest([id](Client& client, auto done) { return client.SearchFriend(id, std::move(done)); },
                platform::Guard(
                    RefAs<FriendSearch>(), [](FriendSearch& self, const std::shared_ptr<Protocol>& reply) {
                        const auto* search = dynamic_cast<const protocol::searchFriend*>(reply.get());
                        // A reply of another type, an unsuccessful search and a missing result all
                        // lead to goNothing.
                        if (search && search->isSuccessSearch && search->searchResult) {
                            self.ShowHit(*search->searchResult);
                        } else if (self.goNothing) {
                            self.goNothing->SetActive(true);
                        }
                    }));
}

void FriendSearch::ShowHit(const searchResultFriend& hit) {
    if (!goSearchParent) return;
    auto* row = platform::Instantiate<FriendSearchItem>(itemTemplate, goSearchParent);
    if (!row) return;
    // The hit fills its own parent and does not go through AddRow, so it takes no place in the
    // list's row count.
    row->Rect() = Kit::Fill();
    recommendedFriend player;
    // Copies the PlayerSummary part alone, so that a hit can use the same SetData as a recommended
    // player; the status is passed beside it.
    static_cast<PlayerSummary&>(player) = hit;
    row->SetData(player, hit.status, RequestCallback());
    searchItem = row->RefAs<FriendSearchItem>();
}

void FriendSearch::SendFriendRequest(const std::string& userId) {
    if (userId.empty()) return;
    // The button is disabled when the reply callback runs, not at the press. The row is looked up
    // by id at that time, since the rows may have been replaced meanwhile.
    SendRequest([userId](Client& client, auto done) { return client.ApplyFriend(userId, std::move(done)); },
                platform::Guard(RefAs<FriendSearch>(), [userId](FriendSearch& self, auto&) {
                    // The hit row when it shows that player, else the first recommended row of it.
                    if (FriendSearchItem* hit = self.searchItem.Get(); hit && hit->friend_.userId == userId) {
                        hit->ChangeRequestButton(false);
                        return;
                    }
                    for (const auto& entry : self.friendSearchItems) {
                        FriendSearchItem* row = entry.Get();
                        if (row && row->friend_.userId == userId) {
                            row->ChangeRequestButton(false);
                            return;
                        }
                    }
                }));
}

}  // namespace morvane
