#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/IJsonBasedObject.h"
#include "data/MstIdolMemberList.h"

namespace morvane {

// The collection summary of one member.
class userCollection : public IJsonBasedObject {
public:
    // Cards owned of one rarity.
    class userCardCnt : public IJsonBasedObject {
    public:
        bool ParseJSON(const JSONObject& json) override {
            rarityType = json.GetInt("rarityType", 0);
            cardCnt = json.GetInt("userCardCnt", 0);
            return true;
        }
        int rarityType = 0;
        // Key "userCardCnt".
        int cardCnt = 0;
    };

    bool ParseJSON(const JSONObject& json) override;
    // Copies every field; the per-rarity list becomes a list of its own (none when the other has none).
    void Copy(const userCollection& other) { *this = other; }

    // None until a reply carries "userCardCntList".
    std::optional<std::vector<userCardCnt>> userCardCntList;
    int memberId = 0;
    // Cards of this member in the master data.
    int mstCardCnt = 0;
    bool isNew = false;
    // The member's master record at parse time, held by value; null when the table lacks it.
    std::shared_ptr<const MstIdolMember> mstIdol;
};

}  // namespace morvane
