#pragma once

#include <functional>
#include <string>

#include "core/protocol/getFriendInfo.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// A page of the friends menu. Show keeps the finish callback and fetches the page's list with
// getFriendInfo; the reply, which refreshes that list of userInfo, has the page build its rows. The
// close button leaves with every popup (the finish callback closes them all), the back button returns
// to the menu; both first run BeforeLeave, where a page clears its new marks.
class FriendPageBase : public AbstractPopup {
public:
    using OnFinishDelegate = std::function<void()>;

    using AbstractPopup::AbstractPopup;

    // Scene data: the rows' parent (a list content) and their template.
    platform::SceneObject* listParent = nullptr;
    platform::Template itemTemplate;
    OnFinishDelegate onFinish;

    void Show(OnFinishDelegate finish);
    void OnClose();
    void OnReturn();
    // Builds the rows from the page's list of userInfo.
    virtual void UpdateList() = 0;

    // A member's own account may not invite, remove, ask or accept: true (with the refusal shown) for
    // such an account.
    static bool RefuseIdolAccount();

    // Row geometry in the list: each row's height and the gap below it.
    static constexpr float kRowHeight = 300;
    static constexpr float kRowGap = 16;

protected:
    virtual protocol::getFriendInfo::getFriendTypes FriendType() const = 0;
    virtual void BeforeShow() {}
    virtual void BeforeLeave() {}

    // Takes the rows off at once (they are destroyed at the end of the frame).
    void ClearRows();
    // A new row under the list parent, below the rows already there; null when it cannot be made.
    template <class Row>
    Row* AddRow() {
        Row* row = listParent ? platform::Instantiate<Row>(itemTemplate, listParent) : nullptr;
        if (row) PlaceRow(*row);
        return row;
    }
    // Sends resetNewFlg for one kind of new mark ("0": all of them); the reply only hides the busy
    // overlay and reports a failure.
    static void ResetNewFlag(const std::string& targetType);

private:
    void PlaceRow(platform::SceneObject& row);
    int rows_ = 0;
};

}  // namespace morvane
