#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientBase.h"
#include "data/userIconList.h"
#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Dropdown;
class Image;
class ScrollRect;
class Text;
}  // namespace platform

namespace morvane {

class Protocol;
class TotalPctg;
class UICustomGridLayoutGroup;

// One owned icon of the icon selection: its picture, new mark, owned count and selection frame.
class IconSelectItem : public platform::SceneObject {
public:
    struct HaveData {
        platform::SceneObject* node = nullptr;
        platform::Text* num = nullptr;
    };

    using SceneObject::SceneObject;

    // Scene data.
    platform::Image* icon = nullptr;
    platform::SceneObject* badge = nullptr;
    platform::SceneObject* selectFrame = nullptr;
    HaveData haveData;

    userIcon userIcon_;
    bool selected = false;
    std::function<void(int iconId)> onSelected;

    void SetIconData(const userIcon& data, bool isSelected, std::function<void(int)> select);
    void SetSelected(bool isSelected);
    void OnSelect();
};

// The choice of the player icon, previewing the total bonus of the deck in use with the icon under
// selection and marking an icon whose costume is the favourite card's. OK sends the change when the icon
// differs from the one in use at opening, then clears the icons' new marks when any was marked.
class IconSelect : public AbstractPopup {
public:
    static constexpr const char* kAll = "全て";
    static constexpr const char* kMatchSe = "se_010_30";

    struct NameData {
        platform::Text* icon = nullptr;
        platform::Text* member = nullptr;
        platform::SceneObject* effect = nullptr;
        platform::Color normal{0.22f, 0.17f, 0.22f, 1};
        platform::Color match{0.93f, 0.42f, 0.60f, 1};
    };
    struct OshiData {
        // The favourite card's costume, and the deck sum of the deck in use.
        int costumeId = 0;
        int64_t deckTotalPctg = 0;
    };

    using AbstractPopup::AbstractPopup;

    // Scene data.
    UICustomGridLayoutGroup* grid = nullptr;
    platform::ScrollRect* scroll = nullptr;
    platform::Dropdown* dropdownIcon = nullptr;
    NameData nameData;
    TotalPctg* totalPctg = nullptr;

    // The player's icons by category name, in the categories' order.
    std::vector<std::pair<std::string, std::vector<userIcon>>> searchedIconList;
    std::vector<userIcon> selectIconList;
    OshiData oshiData;
    int selectId = 0;
    int selectIdBuf = 0;
    bool hasNew = false;
    int searchType = 0;

    void CalculationTotalPctg(bool isChange);
    // The icon factor of the icon under selection; shows its name and whether its costume matches.
    int64_t IconBonus();
    void OnChangeIcon(int value);
    void OnOK();

    static platform::Template Layout();

protected:
    void OnFirstFrame() override;

private:
    void SetOshiData();
    void SetCategories();
    void OnVisibleListItem(platform::SceneObject& cell, int index);
    void OnSelectIcon(int iconId);
    void ResetNew();
    bool Failed(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
};

}  // namespace morvane
