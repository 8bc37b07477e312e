/*
 * Fills the information page of a gacha from its detail data and lays it out as a column. Show
 * first builds the key goods and sets the texts, and only then calls ArrangePage, because the
 * heights are measured from the finished texts and the number of entries. The rows are stacked
 * last, when each height is known.
 */
#include "outgame/events/GachaInformation.h"

#include <cctype>

#include "outgame/events/GachaInformationCardItem.h"
#include "outgame/events/GachaInformationIconItem.h"
#include "outgame/events/ListRows.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

// An empty text counts as blank. The bytes are read as unsigned because std::isspace is undefined
// for negative values, which bytes of Japanese text can be where char is signed.
bool IsBlank(const std::string& text) {
    for (unsigned char c : text) {
        if (!std::isspace(c)) return false;
    }
    return true;
}

}  // namespace

// Works line by line: with n = 2, "A\nB" becomes "  A\n  B", while a line containing kUniformNote
// stays as it is. A negative n counts as 0, and an empty text comes back as the indent alone.
std::string GachaInformation::AddIndentExceptTargetLine(const std::string& text, int n) {
    const std::string indent(static_cast<size_t>(std::max(n, 0)), ' ');
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.find(kUniformNote) == std::string::npos) out += indent;
        out += line;
        if (end == std::string::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

void GachaInformation::Show(const morvane::gachaDetail& shown, int type) {
    detail.Copy(shown);
    gachaType = type;
    ShowKeyGoods();
    SetLabel(txtTitel, detail.gachaTitle);
    SetLabel(txtContens_Title, detail.contentsTitle);
    SetLabel(txtContens, detail.contentsBody);
    SetLabel(txtSpan_Title, detail.spanTitle);
    SetLabel(txtSpan, detail.spanBody);
    SetLabel(txtProbability_Title, detail.probabilityTitle);
    SetLabel(txtProbability, AddIndentExceptTargetLine(detail.probabilityBody, 2));
    SetLabel(txtList_Title, detail.goodsTitle);
    SetLabel(txtList, detail.goodsBody);
    SetLabel(txtAttention_Title, detail.attentionTitle);
    SetLabel(txtAttention, detail.attentionBody);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(seName);
    ArrangePage();
}

void GachaInformation::ArrangePage() {
    if (!page) return;
    for (size_t i = 0; i < page->ChildCount(); ++i) {
        auto* text = dynamic_cast<platform::Text*>(page->Child(i));
        if (!text) continue;
        // An empty text takes no room.
        text->SetActive(!text->GetText().empty());
        text->Rect().sizeDelta.y = text->LayoutText(pageWidth).height;
    }
    if (cardGroup && itemParent) {
        const size_t entries = itemParent->ChildCount();
        // Rounds up so that a part-filled row gets its full height: with 4 columns, 5 entries
        // would give (5 + 3) / 4 = 2 rows.
        const size_t rows = (entries + kItemColumns - 1) / kItemColumns;
        cardGroup->Rect().sizeDelta.y = kItemTitleHeight + static_cast<float>(rows) * kItemRowHeight;
    }
    StackRows(*page, kRowGap);
}

void GachaInformation::ShowKeyGoods() {
    if (!cardGroup) return;
    // Hidden first, so each early return below leaves the group out. Icons need only a title,
    // while the other types also need at least one entry.
    cardGroup->SetActive(false);
    if (IsBlank(detail.keyGoodsTitle)) return;
    const bool icons = gachaType == type_icon;
    if (!icons && detail.keyGoodsList.empty()) return;
    SetLabel(txtItem_Title, detail.keyGoodsTitle);
    if (itemParent) {
        for (const gachaDetail::keyGoods& goods : detail.keyGoodsList) {
            if (icons) {
                if (auto* item = platform::Instantiate<GachaInformationIconItem>(iconItem, itemParent))
                    item->SetData(goods.keyGoodsId);
            } else if (auto* item = platform::Instantiate<GachaInformationCardItem>(cardItem, itemParent)) {
                item->SetData(goods.keyGoodsId, gachaType);
            }
        }
    }
    cardGroup->SetActive(true);
}

void GachaInformation::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
