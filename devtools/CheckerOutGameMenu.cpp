/*
 * Runs the out-game checker's menu: choosing a member rebuilds the card list, loads the first
 * card's image and plays the member's title voice. Both dropdowns are backed by vectors of label
 * and data in the same order, so a dropdown's value is the index into its vector, and the two must
 * be rebuilt together. The date filter is only stored here and handed to a card list when one is
 * opened. The popups need a MenuPopup and the scene changes a SceneChanger; without them a tap
 * only sounds.
 */
#include "devtools/CheckerOutGameMenu.h"

#include <cstdio>

#include "data/MasterData.h"
#include "devtools/CardCheckerInfo.h"
#include "devtools/CardCheckerList.h"
#include "devtools/CheckerControls.h"
#include "devtools/CheckerIconSelect.h"
#include "devtools/CheckerOutScene.h"
#include "devtools/CheckerSyougouSelect.h"
#include "devtools/CheckerSyutampSelect.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

// The Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
bool Leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The date of an exact "yyyyMMdd" text as "yyyy/MM/dd"; empty when it is not one.
std::string DateOf(const std::string& text) {
    if (text.size() != 8) return {};
    // Eight plain digits are assured before std::stoi, which would otherwise throw on letters or
    // accept a sign or leading blanks.
    for (const char c : text) {
        if (c < '0' || c > '9') return {};
    }
    const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(4, 2)),
              day = std::stoi(text.substr(6, 2));
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before it indexes kDays.
    if (year < 1 || month < 1 || month > 12 || day < 1) return {};
    // 20240229 passes, as 28 + 1 days are allowed; 20230229 is refused, as 29 > 28.
    if (day > kDays[month - 1] + (month == 2 && Leap(year) ? 1 : 0)) return {};
    return text.substr(0, 4) + "/" + text.substr(4, 2) + "/" + text.substr(6, 2);
}

// Answers null for a missing dropdown, an empty list or a value out of range. The pointer leads
// into the vector and is valid only until that list is rebuilt.
template <class T>
const T* Option(const std::vector<std::pair<std::string, T>>& options, const platform::Dropdown* dropdown) {
    if (!dropdown || dropdown->Value() < 0 || static_cast<size_t>(dropdown->Value()) >= options.size())
        return nullptr;
    return &options[static_cast<size_t>(dropdown->Value())].second;
}

template <class T>
std::vector<std::string> Labels(const std::vector<std::pair<std::string, T>>& options) {
    std::vector<std::string> labels;
    for (const auto& option : options) labels.push_back(option.first);
    return labels;
}

}  // namespace

// The first of the pair is true on an error and the second is the message for the user. A text of
// more than eight characters passes the length check and is refused by DateOf. txt is written only
// on success, so "20200101" is stored as "2020/01/01".
std::pair<bool, std::string> CheckerOutGameMenu::CardListFilter::SetFilter() {
    const std::string text = input ? input->GetText() : std::string();
    if (text.empty()) return {true, "期間を入力してください。"};
    if (text.size() < 8) return {true, "YYYYMMDDの8桁入力してください。\nex. 20200101"};
    const std::string date = DateOf(text);
    if (date.empty()) return {true, "期間を確認してください。\nex. 20200101"};
    txt = date;
    return {false, ""};
}

void CheckerOutGameMenu::CardListFilter::Initialize() {
    txt.clear();
    if (input) input->SetTextWithoutNotify("");
}

// Member 5 named "member5" becomes "5_member5". A graduate's label has no id, so two graduates of
// the same name get the same label, which SetMemberList treats as one entry. The colour tag needs
// a dropdown that reads markup.
std::string CheckerOutGameMenu::MemberLabel(const MstIdolMember& member) {
    if (member.isGraduate) return "<color=red>(卒業)" + member.memberName + "</color>";
    return std::to_string(member.memberId) + "_" + member.memberName;
}

std::vector<std::pair<std::string, MstIdolCard>> CheckerOutGameMenu::CardOptions(int memberId) {
    std::vector<std::pair<std::string, MstIdolCard>> options;
    const auto& cards = MasterData::Instance().mstIdolCardList;
    if (!cards) return options;
    // One counter serves the whole list and not one name: cards X, X, Y, Y become "X", "X : 0",
    // "Y", "Y : 1".
    int repeats = 0;
    for (const MstIdolCard& card : *cards) {
        if (card.memberId != memberId) continue;
        std::string label = card.cardName;
        const auto taken = [&options](const std::string& l) {
            for (const auto& option : options) {
                if (option.first == l) return true;
            }
            return false;
        };
        if (taken(label)) label += " : " + std::to_string(repeats++);
        options.emplace_back(std::move(label), card);
    }
    return options;
}

void CheckerOutGameMenu::OnCreate() {
    filter.Initialize();
}

void CheckerOutGameMenu::SetMemberList() {
    dicMembers.clear();
    const auto& members = MasterData::Instance().mstIdolMemberList;
    if (members) {
        for (const MstIdolMember& member : *members) {
            const std::string label = MemberLabel(member);
            // A linear search over a vector keeps the order of the master list, which the dropdown
            // shows.
            auto it = dicMembers.begin();
            while (it != dicMembers.end() && it->first != label) ++it;
            if (it == dicMembers.end()) {
                dicMembers.emplace_back(label, member);
            } else {
                // On an equal label the later member replaces the data but keeps the earlier one's
                // place.
                it->second = member;
            }
        }
    }
    if (ddnMember) checker::SetOptions(*ddnMember, Labels(dicMembers));
    // The selected member is applied directly, so the cards, the image and the voice match the
    // dropdown from the start. With an empty list there is no selection and nothing follows.
    if (const MstIdolMember* member = SelectedMember()) SetMember(*member);
}

void CheckerOutGameMenu::SetMember(const MstIdolMember& member) {
    SetCardList(member);
    // The value left from the previous member could point past the new list, so it returns to the
    // first card before SelectedCard is read. No notification is sent; the image is loaded by the
    // next line instead.
    if (ddCard) ddCard->SetValueWithoutNotify(0);
    // A member without cards leaves the image as it was.
    if (checkerOutScene && !dicCards.empty()) checkerOutScene->LoadMemberImage(SelectedCard());
    PlayTitleVoice(member.memberId);
}

void CheckerOutGameMenu::SetCardList(const MstIdolMember& member) {
    dicCards = CardOptions(member.memberId);
    if (ddCard) checker::SetOptions(*ddCard, Labels(dicCards));
}

const MstIdolCard* CheckerOutGameMenu::SelectedCard() const {
    return Option(dicCards, ddCard);
}

const MstIdolMember* CheckerOutGameMenu::SelectedMember() const {
    return Option(dicMembers, ddnMember);
}

void CheckerOutGameMenu::PlayTitleVoice(int memberId) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    char path[48];
    // The id is padded to three digits: member 7 gives "title_voice/zep_007_00003". If no clip is
    // found, nothing is played.
    std::snprintf(path, sizeof path, "title_voice/zep_%03d_00003", memberId);
    if (auto clip = LocalContent::LoadClip(path)) audio->PlayVoice(clip, false, 1, 0);
}

void CheckerOutGameMenu::OnChangeMember(int value) {
    if (value < 0 || static_cast<size_t>(value) >= dicMembers.size()) return;
    SetMember(dicMembers[static_cast<size_t>(value)].second);
}

void CheckerOutGameMenu::OnListMemberChange(bool isNext) {
    AudioManager::PlayButtonSE();
    if (ddnMember) checker::MoveOption(*ddnMember, isNext);
}

void CheckerOutGameMenu::OnSelectCard() {
    if (checkerOutScene) checkerOutScene->LoadMemberImage(SelectedCard());
}

// Stops at both ends instead of wrapping: with three cards, next at value 2 gives 3 and is
// refused. As the value is set without notification, the caption and the image are refreshed by
// hand.
void CheckerOutGameMenu::OnChangeCard(bool isNext) {
    AudioManager::PlayButtonSE();
    if (!ddCard) return;
    const int next = ddCard->Value() + (isNext ? 1 : -1);
    if (next < 0 || next >= static_cast<int>(ddCard->options.size())) return;
    ddCard->SetValueWithoutNotify(next);
    ddCard->RefreshShownValue();
    OnSelectCard();
}

void CheckerOutGameMenu::OnCardInfo() {
    AudioManager::PlayButtonSE();
    const MstIdolCard* card = SelectedCard();
    MenuPopup* popups = MenuPopup::Instance();
    // Without a selected card or a MenuPopup no popup is made, so card can be dereferenced below.
    auto* info = card && popups ? popups->AddChild<CardCheckerInfo>(templateCardInfo, false) : nullptr;
    if (!info) return;
    // The popup gets its own copies of the member's cards, in dropdown order.
    std::vector<MstIdolCard> cards;
    for (const auto& option : dicCards) cards.push_back(option.second);
    info->Show(*card, std::move(cards));
}

void CheckerOutGameMenu::OnCardList(bool isNormal) {
    AudioManager::PlayButtonSE();
    ShowList(isNormal);
}

// The filter date is read at this moment and is empty while no filter is set. A date set later
// therefore counts from the next list opened.
void CheckerOutGameMenu::ShowList(bool isNormal) {
    const MstIdolMember* member = SelectedMember();
    MenuPopup* popups = MenuPopup::Instance();
    auto* list = member && popups ? popups->AddChild<CardCheckerList>(templateCardList, false) : nullptr;
    if (list) list->Show(*member, isNormal, filter.txt);
}

void CheckerOutGameMenu::OnShowIcon() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->AddChild<CheckerIconSelect>(templateIcon, false);
}

void CheckerOutGameMenu::OnShowSyougou() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance())
        popups->AddChild<CheckerSyougouSelect>(templateSyougou, false);
}

void CheckerOutGameMenu::OnShowSyutamp() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance())
        popups->AddChild<CheckerSyutampSelect>(templateSyutamp, false);
}

void CheckerOutGameMenu::OnFilterSet() {
    AudioManager::PlayButtonSE();
    // A refused input keeps the date accepted before.
    const std::string before = filter.txt;
    const auto [error, message] = filter.SetFilter();
    if (error) filter.txt = before;
    const std::string text =
        error ? message : "リスト選択時に\n" + filter.txt + "以降のカードだけ表示します。";
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowDialogOK("", text, nullptr, false);
}

// Empties both the stored date and the input field, so the field does not show a date that no
// longer applies.
void CheckerOutGameMenu::OnFilterClear() {
    AudioManager::PlayButtonSE();
    filter.Initialize();
    if (MenuPopup* popups = MenuPopup::Instance())
        popups->ShowDialogOK("", "フィルターをクリアしました。\n全てのカードを表示します。", nullptr, false);
}

// Leaves through the scene changer, which is asked to close first and then load the scene of this
// name.
void CheckerOutGameMenu::Load(const std::string& scene) {
    AudioManager::PlayButtonSE();
    if (SceneChanger* changer = SceneChanger::Instance()) changer->CloseAndLoad(scene);
}

void CheckerOutGameMenu::OnTitle() {
    Load("menu");
}

void CheckerOutGameMenu::OnInGame() {
    Load("Checker_In");
}

void CheckerOutGameMenu::OnVoice() {
    Load("Checker_voice");
}

}  // namespace morvane
