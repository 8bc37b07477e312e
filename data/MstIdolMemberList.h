/*
 * Turns the member rows of the master data into typed records and looks one up by its id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: one idol member's profile.
class MstIdolMember : public IJsonBasedObject {
public:
    // Assigns every field, so a record parsed a second time keeps nothing from its earlier row. It
    // returns true even when keys are absent: a row without memberId still reports success, with
    // id 0.
    bool ParseJSON(const JSONObject& json) override {
        memberId = json.GetInt("memberId", 0);
        memberName = json.GetString("memberName", "");
        romajiName = json.GetString("romajiName", "");
        nickname = json.GetString("nickname", "");
        birthDay = json.GetString("birthday", "");
        bloodType = json.GetString("bloodType", "");
        hometown = json.GetString("hometown", "");
        teamType = json.GetInt("teamType", 0);
        // The fallback here is 1 while the field starts at 0, so a 0 means the record was not
        // parsed or the row itself sent 0.
        voicePattern = json.GetInt("voicePattern", 1);
        cardCnt = json.GetInt("cardCnt", 0);
        isGraduate = json.GetBool("isGraduate", false);
        return true;
    }

    int memberId = 0;
    std::string memberName;
    std::string romajiName;
    std::string nickname;
    // Key "birthday".
    std::string birthDay;
    std::string bloodType;
    std::string hometown;
    int teamType = 0;
    // Which voice set the member uses; 1 when the key is absent.
    int voicePattern = 0;
    int cardCnt = 0;
    bool isGraduate = false;
};

class MstIdolMemberList : public JSonBasedList<MstIdolMember> {
public:
    MstIdolMemberList() : JSonBasedList("mstIdolMemberList") {}
    const MstIdolMember* FindById(int memberId) const {
        return FindFirst(&MstIdolMember::memberId, memberId);
    }
};

}  // namespace morvane
