#include "data/userIconBudgeList.h"

#include <algorithm>

namespace morvane {

bool userIconBudgeList::ParseJSON(const JSONObject* json) {
    if (!json || !json->IsArray()) return false;
    for (const auto& element : json->list) {
        const int type = element ? element->GetInt("budgeType", 0) : 0;
        auto found =
            std::find_if(begin(), end(), [type](const userIconBudge& c) { return c.budgeType == type; });
        userIconBudge& counter = found != end() ? *found : emplace_back();
        // Both keys are read again, so a counter without "dispCnt" drops to 0.
        counter = userIconBudge();
        if (element) counter.ParseJSON(*element);
    }
    return true;
}

}  // namespace morvane
