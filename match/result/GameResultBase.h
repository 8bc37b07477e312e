#pragma once
// Partial: keeps the server's end-of-match result; the fields the staged result screens read come with
// the match framework.

#include <memory>

#include "core/JSONObject.h"

namespace morvane {

// The end-of-match result common to both games, read from the server's JSON.
class GameResultBase {
public:
    virtual ~GameResultBase() = default;
    // Keeps a copy of the result; false for a result that is not an object.
    virtual bool ParseJSON(const JSONObject& json);

    std::shared_ptr<const JSONObject> json;
};

}  // namespace morvane
