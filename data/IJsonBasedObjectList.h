#pragma once

#include <string>

namespace morvane {

class JSONObject;

// A named list of records: the name is both its JSON key and its file name.
class IJsonBasedObjectList {
public:
    virtual ~IJsonBasedObjectList() = default;
    virtual const std::string& Name() const = 0;
    virtual bool ParseJSON(const JSONObject* json) = 0;
    // Replaces the records from the list's file in the data folder.
    virtual bool Load() = 0;
    // Writes the list's file into the folder (nothing when the list never took a JSON value).
    virtual void Save(const std::string& path) = 0;
    // The JSON value the list last took its records from; null until then.
    virtual const JSONObject* JoList() const = 0;
};

}  // namespace morvane
