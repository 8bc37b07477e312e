#include "match/result/GameResultBase.h"

namespace morvane {

bool GameResultBase::ParseJSON(const JSONObject& source) {
    if (source.type != JSONObject::Type::OBJECT) return false;
    json = source.Clone();
    return true;
}

}  // namespace morvane
