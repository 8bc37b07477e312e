/*
 * Reads the secret questions, each an id with its wording, and finds one by questionId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a secret question of the account registration.
class MstSecretQuestion : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        questionId = json.GetInt("questionId", 0);
        description = json.GetString("description", "");
        return true;
    }

    int questionId = 0;
    std::string description;
};

class MstSecretQuestionList : public JSonBasedList<MstSecretQuestion> {
public:
    MstSecretQuestionList() : JSonBasedList("mstSecretQuestionList") {}
    // Gives null for an id that no row has. A row without its questionId key reads as 0, so 0 is
    // not a reliable "none".
    const MstSecretQuestion* FindById(int questionId) const {
        return FindFirst(&MstSecretQuestion::questionId, questionId);
    }
};

}  // namespace morvane
