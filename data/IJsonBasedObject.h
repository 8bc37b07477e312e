#pragma once

namespace morvane {

class JSONObject;

// A record filled from one JSON object. Keys are read with the typed get-or-default getters, so an
// absent key leaves its default; a record that fails to read still joins its list.
class IJsonBasedObject {
public:
    virtual ~IJsonBasedObject() = default;
    virtual bool ParseJSON(const JSONObject& json) = 0;
};

}  // namespace morvane
