#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "data/userSyogoList.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/popup/AbstractPopup.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {

class SyougouBase;

// One row of the title choice: the title's badge, its new mark and the frame of the title chosen now.
// A tap reports the title to choose: 0 (no title) when the row is already chosen.
class SyougouSelectElement : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::SceneObject* node = nullptr;
    platform::Template syougouUITemplate;
    SyougouBase* syougouUI = nullptr;
    platform::SceneObject* badge = nullptr;
    platform::SceneObject* selectFrame = nullptr;
    ::morvane::userSyogo userSyogo;
    bool selected = false;
    std::function<void(int syogoId)> onSelected;

    void SetData(const ::morvane::userSyogo& syogo, bool isSelected, std::function<void(int)> selectedFn);
    void SetSelected(bool isSelected);
    void OnSelect();
};

// The choice of the title shown beside the player's name, from the player's titles in three tabs by the
// title's attribute. Closing sends the choice only when it differs from the title shown at opening,
// then, when any title was new at opening, clears the titles' new marks; it closes after the last
// successful reply and stays open on a failure (closing again repeats what failed).
class SyougouSelect : public AbstractPopup {
public:
    static constexpr int kTabs = 3;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    UICustomGridLayoutGroup* grid = nullptr;
    platform::ScrollRect* scroll = nullptr;
    std::array<platform::Button*, kTabs> tabs{};
    // The player's titles by attribute (the tab), in the list's order; a title of another attribute
    // has no tab.
    std::map<int, std::vector<userSyogo>> searchedSyogoList;
    // The title chosen now and the one shown at opening; 0 = no title.
    int selectId = 0;
    int selectIdBuf = 0;
    bool hasNew = false;
    int searchType = 0;

    void OnClickSyogoType(int type);
    void OnClose();

protected:
    void OnFirstFrame() override;

private:
    const std::vector<userSyogo>& Shown() const;
    void OnVisibleListItem(ListItemContent& cell, UICustomGridLayoutGroup::DoneDelegate done);
    void Select(int syogoId);
    void ShowTabs();
    // Clears the new marks when there were any, then closes.
    void Finish();
};

}  // namespace morvane
