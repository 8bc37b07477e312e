#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The small JSON value that the platform's own files (preferences, settings) are stored in. Integers
// and floats are kept apart: a number written with a fraction or an exponent reads back as Float, so a
// typed store keeps its types across a save. Members are kept in key order, a repeated key keeps its
// last value.
class JsonValue {
public:
    enum class Type { Null, Bool, Int, Float, String, Array, Object };
    using Members = std::map<std::string, JsonValue>;

    JsonValue() = default;
    static JsonValue MakeBool(bool value);
    static JsonValue MakeInt(int64_t value);
    static JsonValue MakeFloat(double value);
    static JsonValue MakeString(std::string value);
    static JsonValue MakeArray();
    static JsonValue MakeObject();

    Type GetType() const { return type_; }
    bool IsObject() const { return type_ == Type::Object; }
    bool AsBool() const { return bool_; }
    int64_t AsInt() const { return int_; }
    double AsFloat() const { return float_; }
    const std::string& AsString() const { return string_; }
    const std::vector<JsonValue>& Items() const { return items_; }
    const Members& GetMembers() const { return members_; }

    // Object member by key; null when absent or when this is not an object.
    const JsonValue* Find(const std::string& key) const;
    // Object and array building (a value of another type is turned into an empty one first).
    void Set(const std::string& key, JsonValue value);
    bool Erase(const std::string& key);
    void Push(JsonValue value);

    // Strict JSON (RFC 8259) of one value with white space around it; none for anything malformed,
    // nested deeper than MaxDepth, or holding a number out of the double range. Bytes of strings are
    // taken as they stand, so any byte string that was printed reads back the same.
    static std::optional<JsonValue> Parse(std::string_view text);
    // Compact JSON, or indented by two spaces a level. Floats print in the shortest form that reads
    // back exactly, always with a fraction or exponent; non-finite floats, which JSON cannot hold,
    // print as null.
    std::string Print(bool pretty = false) const;

    static constexpr int MaxDepth = 128;

private:
    void Print(std::string& out, bool pretty, int depth) const;

    Type type_ = Type::Null;
    bool bool_ = false;
    int64_t int_ = 0;
    double float_ = 0;
    std::string string_;
    std::vector<JsonValue> items_;
    Members members_;
};

}  // namespace platform
