/*
 * Builds, reads and prints JSON values. Parse hands the text to a Parser, a recursive descent
 * reader whose methods share one cursor, pos_; a method that cannot read what it expects returns
 * false, and that ends the whole parse without a value. Print goes the other way, appending to one
 * string while it recurses through arrays and objects. Number and PrintFloat keep to one rule: a
 * fraction or an exponent marks a float.
 */
#include "platform/storage/JsonValue.h"

#include <charconv>
#include <cmath>

#include "platform/storage/JsonEscape.h"
#include "platform/text/Utf8.h"

namespace platform {

// Only the field that belongs to the type is filled; the others keep their defaults, so AsInt on a
// Bool value gives 0 rather than failing.
JsonValue JsonValue::MakeBool(bool value) {
    JsonValue v;
    v.type_ = Type::Bool;
    v.bool_ = value;
    return v;
}

JsonValue JsonValue::MakeInt(int64_t value) {
    JsonValue v;
    v.type_ = Type::Int;
    v.int_ = value;
    return v;
}

JsonValue JsonValue::MakeFloat(double value) {
    JsonValue v;
    v.type_ = Type::Float;
    v.float_ = value;
    return v;
}

JsonValue JsonValue::MakeString(std::string value) {
    JsonValue v;
    v.type_ = Type::String;
    v.string_ = std::move(value);
    return v;
}

JsonValue JsonValue::MakeArray() {
    JsonValue v;
    v.type_ = Type::Array;
    return v;
}

JsonValue JsonValue::MakeObject() {
    JsonValue v;
    v.type_ = Type::Object;
    return v;
}

// The pointer leads into members_, so it must not be used after that member is erased or this
// value is assigned or destroyed.
const JsonValue* JsonValue::Find(const std::string& key) const {
    if (type_ != Type::Object) return nullptr;
    const auto it = members_.find(key);
    return it == members_.end() ? nullptr : &it->second;
}

void JsonValue::Set(const std::string& key, JsonValue value) {
    // Replacing the whole value also drops the scalar, text or items it held, so nothing stale
    // stays behind the new type.
    if (type_ != Type::Object) *this = MakeObject();
    members_.insert_or_assign(key, std::move(value));
}

bool JsonValue::Erase(const std::string& key) {
    return type_ == Type::Object && members_.erase(key) > 0;
}

void JsonValue::Push(JsonValue value) {
    if (type_ != Type::Array) *this = MakeArray();
    items_.push_back(std::move(value));
}

namespace {

// Holds a view, not a copy, so the text must outlive the parser. pos_ never passes text_.size(),
// which the substr in Literal and the subtraction in Hex4 depend on.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        JsonValue value;
        SkipSpace();
        if (!Value(value, 0)) return std::nullopt;
        SkipSpace();
        // Anything left after the value refuses the text: 01 reads as the number 0 and fails here
        // on the 1.
        if (pos_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // depth is the number of containers around this value, 0 for the outermost. The limit bounds
    // the recursion, so a long run of opening brackets is refused before it can exhaust the stack.
    bool Value(JsonValue& out, int depth) {
        if (pos_ >= text_.size() || depth > JsonValue::MaxDepth) return false;
        switch (text_[pos_]) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = JsonValue::MakeString(std::move(s));
                return true;
            }
            case 't':
                // out may be set before the word is checked, because a false result makes Document
                // discard the whole tree.
                out = JsonValue::MakeBool(true);
                return Literal("true");
            case 'f':
                out = JsonValue::MakeBool(false);
                return Literal("false");
            case 'n':
                out = JsonValue();
                return Literal("null");
            default:
                return Number(out);
        }
    }

    bool Object(JsonValue& out, int depth) {
        out = JsonValue::MakeObject();
        ++pos_;
        SkipSpace();
        // The empty object is handled ahead of the loop, because the loop demands a key on each
        // pass; that is also what refuses {"a":1,}.
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            std::string key;
            if (pos_ >= text_.size() || text_[pos_] != '"' || !String(key)) return false;
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') return false;
            ++pos_;
            SkipSpace();
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            // Set replaces an earlier member, so {"a":1,"a":2} ends with 2.
            out.Set(key, std::move(member));
            SkipSpace();
            if (pos_ >= text_.size()) return false;
            // The character is consumed by this test, hence the look back at pos_ - 1 for the
            // comma.
            if (text_[pos_++] == '}') return true;
            if (text_[pos_ - 1] != ',') return false;
            SkipSpace();
        }
    }

    bool Array(JsonValue& out, int depth) {
        out = JsonValue::MakeArray();
        ++pos_;
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            JsonValue item;
            // After a trailing comma, as in [1,], Value meets the closing bracket, tries it as a
            // number and fails.
            if (!Value(item, depth + 1)) return false;
            out.Push(std::move(item));
            SkipSpace();
            if (pos_ >= text_.size()) return false;
            if (text_[pos_++] == ']') return true;
            if (text_[pos_ - 1] != ',') return false;
            SkipSpace();
        }
    }

    bool Hex4(uint32_t& out) {
        if (text_.size() - pos_ < 4) return false;
        const auto result = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, out, 16);
        // from_chars stops without an error at the first character that is not a hex digit: 12g4
        // gives 0x12, and only the end pointer shows that digits are missing.
        if (result.ec != std::errc() || result.ptr != text_.data() + pos_ + 4) return false;
        pos_ += 4;
        return true;
    }

    // A \u escape; a surrogate must come as a high-low pair.
    bool Escape(std::string& out) {
        uint32_t c;
        if (!Hex4(c)) return false;
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            uint32_t low;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, static_cast<char32_t>(c));
        return true;
    }

    // Expects pos_ on the opening quote, which both callers check, and leaves it just after the
    // closing one.
    bool String(std::string& out) {
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return true;
            // The cast matters where char is signed: a UTF-8 byte such as 0xE9 would be negative
            // there and be refused as a control character.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return false;
            const char letter = text_[pos_++];
            if (letter == 'u') {
                if (!Escape(out)) return false;
            } else if (const char decoded = UnescapeShort(letter)) {
                out += decoded;
            } else {
                return false;
            }
        }
        return false;
    }

    bool Digits() {
        const size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return pos_ > start;
    }

    // Walks the JSON grammar by hand first, since from_chars alone would also take forms that JSON
    // forbids, such as 1. or inf. The conversion then runs on the accepted span only.
    bool Number(JsonValue& out) {
        const size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (!Digits()) {
            return false;
        }
        bool integer = true;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (!Digits()) return false;
            integer = false;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (!Digits()) return false;
            integer = false;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (integer) {
            int64_t n;
            const auto result = std::from_chars(first, last, n);
            // 9223372036854775807 still fits; one more is out of range and falls through to the
            // float below.
            if (result.ec == std::errc()) {
                out = JsonValue::MakeInt(n);
                return true;
            }
        }
        // An integer beyond 64 bits is kept as a float.
        double f;
        const auto result = std::from_chars(first, last, f);
        // A number such as 1e400 has the right form but no finite double, so it is refused here.
        if (result.ec != std::errc()) return false;
        out = JsonValue::MakeFloat(f);
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

void PrintString(std::string& out, const std::string& s) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : s) {
        if (const std::string_view escape = EscapeShort(c); !escape.empty()) {
            out += escape;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void PrintFloat(std::string& out, double f) {
    if (!std::isfinite(f)) {
        out += "null";
        return;
    }
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    out += text;
    // to_chars writes 5.0 as 5, which Number would read back as an Int. 1e-300 already has its
    // exponent and stays as it is.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void NewLine(std::string& out, bool pretty, int depth) {
    if (!pretty) return;
    out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    return Parser(text).Document();
}

std::string JsonValue::Print(bool pretty) const {
    std::string out;
    Print(out, pretty, 0);
    return out;
}

void JsonValue::Print(std::string& out, bool pretty, int depth) const {
    switch (type_) {
        case Type::Null:
            out += "null";
            break;
        case Type::Bool:
            out += bool_ ? "true" : "false";
            break;
        case Type::Int:
            out += std::to_string(int_);
            break;
        case Type::Float:
            PrintFloat(out, float_);
            break;
        case Type::String:
            PrintString(out, string_);
            break;
        case Type::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& item : items_) {
                if (!first) out += ',';
                first = false;
                NewLine(out, pretty, depth + 1);
                item.Print(out, pretty, depth + 1);
            }
            // The closing bracket gets a line of its own at the outer level, while an empty array
            // stays [] even when pretty.
            if (!items_.empty()) NewLine(out, pretty, depth);
            out += ']';
            break;
        }
        case Type::Object: {
            out += '{';
            bool first = true;
            // The map iterates in key order, so the text does not depend on the order in which
            // members were set.
            for (const auto& [key, value] : members_) {
                if (!first) out += ',';
                first = false;
                NewLine(out, pretty, depth + 1);
                PrintString(out, key);
                out += pretty ? ": " : ":";
                value.Print(out, pretty, depth + 1);
            }
            if (!members_.empty()) NewLine(out, pretty, depth);
            out += '}';
            break;
        }
    }
}

}  // namespace platform
