#pragma once

#include <string>

#include "data/gachaDetail.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The information popup of a gacha line: its texts and its featured cards, or icons for an icon gacha.
class GachaInformation : public AbstractPopup {
public:
    // Gacha types, as the featured entries tell them apart.
    enum ItemTypes : int {
        type_card_normal = 1,
        type_card_pickup = 2,
        type_card_ichioshi = 3,
        type_icon = 10,
    };
    // A probability line holding this note stays flush left.
    static constexpr const char* kUniformNote = "※★4のメンバーアイコンの排出確率は全て均一になっています";

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Puts n spaces before every line except those holding the uniform-rate note; empty lines are kept.
    static std::string AddIndentExceptTargetLine(const std::string& text, int n);

    // Scene data.
    platform::Text* txtTitel = nullptr;
    platform::Text* txtContens_Title = nullptr;
    platform::Text* txtContens = nullptr;
    platform::Text* txtSpan_Title = nullptr;
    platform::Text* txtSpan = nullptr;
    platform::Text* txtProbability_Title = nullptr;
    platform::Text* txtProbability = nullptr;
    platform::Text* txtList_Title = nullptr;
    platform::Text* txtList = nullptr;
    platform::Text* txtAttention_Title = nullptr;
    platform::Text* txtAttention = nullptr;
    platform::SceneObject* cardGroup = nullptr;
    platform::Text* txtItem_Title = nullptr;
    platform::SceneObject* itemParent = nullptr;
    platform::Template cardItem;
    platform::Template iconItem;
    // The page that holds the texts; its height follows them so that it scrolls.
    platform::SceneObject* page = nullptr;
    std::string seName = "SFX_15";
    // The texts' wrapping width on the page.
    float pageWidth = 800;
    static constexpr size_t kItemColumns = 3;
    static constexpr float kItemTitleHeight = 80;
    static constexpr float kItemRowHeight = 400;
    static constexpr float kRowGap = 16;

    morvane::gachaDetail detail;
    int gachaType = 0;

    void Show(const morvane::gachaDetail& detail, int gachaType);
    void OnClose();

private:
    void ShowKeyGoods();
    // Gives each text its height and stacks the sections, so the page scrolls over all of them.
    void ArrangePage();
};

}  // namespace morvane
