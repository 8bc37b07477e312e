#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Button;
}  // namespace platform

namespace morvane {

// The friend request of one placing panel on both games' first result screens: the friend marks by the
// result's friend state, and the request to the panel's player with its busy overlay and error dialog.
class Result1MemberBase : public platform::SceneObject {
public:
    // The friend states of the result that show a mark: a request can be sent, it was sent, the other
    // player sent one.
    static constexpr int32_t kFriendCanApply = 11;
    static constexpr int32_t kFriendApplied = 10;
    static constexpr int32_t kFriendRequested = 20;

    using SceneObject::SceneObject;

    platform::Button* btn_friend_on = nullptr;
    platform::SceneObject* btn_friend_off = nullptr;
    platform::SceneObject* btn_friend_req = nullptr;
    bool isDuringApplyFriend = false;

protected:
    // Shows the one mark of that friend state; other states show none.
    void ShowFriendState(int32_t frienState);
    // Sends a friend request to that user unless one is running; a failed one makes the button usable
    // again once its error dialog closes.
    void ApplyFriend(const std::string& userId);

private:
    void ShowApplied(bool applied);
};

}  // namespace morvane
