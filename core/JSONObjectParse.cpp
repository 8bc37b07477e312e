#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "core/JSONObject.h"
#include "core/JSONObjectArena.h"
#include "core/JSONTextRead.h"
#include "platform/storage/JsonEscape.h"

// Reading JSON text into a value.
namespace morvane {

namespace {

bool ReadHex4(const char* p, const char* end, uint32_t& value) {
    if (end - p < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
        int h = HexValue(p[i]);
        if (h < 0) return false;
        value = value << 4 | static_cast<uint32_t>(h);
    }
    return true;
}

template <class Out>
void AppendUtf8(uint32_t cp, Out& out) {
    char bytes[4];
    size_t size;
    if (cp < 0x80) {
        bytes[0] = static_cast<char>(cp);
        size = 1;
    } else if (cp < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | cp >> 6);
        bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
        size = 2;
    } else if (cp < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | cp >> 12);
        bytes[1] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
        size = 3;
    } else {
        bytes[0] = static_cast<char>(0xF0 | cp >> 18);
        bytes[1] = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        bytes[3] = static_cast<char>(0x80 | (cp & 0x3F));
        size = 4;
    }
    out.append(bytes, size);
}

// Where a quoted text's plain run stops: at a backslash, and at the closing quote when reading a
// document.
constexpr auto kStringStop = [] {
    std::array<bool, 256> table{};
    table['\\'] = true;
    table['"'] = true;
    return table;
}();

// The first double quote or backslash in [p, end), or end; eight bytes at a time where it can.
const char* FindStringStop(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ull;
        constexpr uint64_t kHighs = 0x8080808080808080ull;
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            const uint64_t quote = word ^ (kOnes * '"');
            const uint64_t slash = word ^ (kOnes * '\\');
            // The lowest byte flagged is the first equal one (a borrow only flags bytes above it).
            const uint64_t hit = (((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash)) & kHighs;
            if (hit) return p + std::countr_zero(hit) / 8;
            p += 8;
        }
    }
    while (p < end && !kStringStop[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// Decodes a quoted text's inside from p: up to its closing quote when kToQuote (reading a document,
// where a backslash steps over the next character), else up to end (a piece read on its own, where a
// double quote is a plain character). Returns where it stopped: the closing quote, or end. ok turns
// false at an escape that cannot be decoded; the reading goes on, so the end found stays the same.
template <bool kToQuote, class Out>
const char* DecodeString(const char* p, const char* end, Out& out, bool& ok) {
    while (p < end) {
        const char* run = p;
        if constexpr (kToQuote) {
            run = FindStringStop(p, end);
        } else {
            run = static_cast<const char*>(std::memchr(p, '\\', static_cast<size_t>(end - p)));
            if (!run) run = end;
        }
        out.append(p, run);
        p = run;
        if (p == end || *p == '"') return p;
        if (end - p < 2) {
            ok = false;
            return end;
        }
        const char e = p[1];
        p += 2;
        if (e != 'u') {
            if (const char decoded = platform::UnescapeShort(e)) {
                out += decoded;
            } else {
                // Any other letter or digit cannot be decoded; any other character stands for itself.
                if ((e >= '0' && e <= '9') || (e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z')) ok = false;
                out += e;
            }
            continue;
        }
        uint32_t unit;
        if (!ReadHex4(p, end, unit)) {
            ok = false;
            continue;
        }
        p += 4;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low;
            if (end - p >= 2 && p[0] == '\\' && p[1] == 'u' && ReadHex4(p + 2, end, low) && low >= 0xDC00 &&
                low <= 0xDFFF) {
                p += 6;
                AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
            } else {
                AppendUtf8(JSONObject::REPLACEMENT, out);
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            AppendUtf8(JSONObject::REPLACEMENT, out);
        } else {
            AppendUtf8(unit, out);
        }
    }
    return p;
}

// Steps to a quoted text's closing quote without decoding it.
const char* SkipString(const char* p, const char* end) {
    while (p < end) {
        p = FindStringStop(p, end);
        if (p == end || *p == '"' || end - p < 2) return p == end || *p == '"' ? p : end;
        p += 2;
    }
    return end;
}

// A number's value, read before its node exists.
struct PlainNumber {
    JSONObject::Type type = JSONObject::Type::NULL_;
    int64_t n = 0;
    float f = 0;
};

// The common numbers, read directly: a decimal integer of up to 18 digits, which cannot overflow; and
// a decimal with a point and up to 7 digits, where one float division is exact to the last bit. False
// for anything else, which the general reading takes.
bool ReadPlainNumber(std::string_view text, PlainNumber& number) {
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() <= sign || text.size() - sign > 18) return false;
    int64_t n = 0;
    size_t k = sign;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') n = n * 10 + (text[k++] - '0');
    if (k == text.size()) {
        number.type = JSONObject::Type::NUMBER;
        number.n = sign ? -n : n;
        number.f = static_cast<float>(number.n);
        return true;
    }
    if (text[k] != '.' || k == sign || text.size() - sign > 8) return false;
    const size_t point = k++;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') n = n * 10 + (text[k++] - '0');
    if (k != text.size() || k == point + 1) return false;
    static constexpr float kTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const float f = static_cast<float>(n) / kTens[k - point - 1];
    number.type = JSONObject::Type::FLOAT_NUMBER;
    number.f = sign ? -f : f;
    number.n = static_cast<int64_t>(number.f);  // below 1e7, so the truncation of the value itself
    return true;
}

// Where a number read ahead ends: white space or a character the scan acts on.
constexpr auto kNumberEnd = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view("\\\":[]{}, \r\n\t")) table[c] = true;
    return table;
}();

// The characters the scan acts on outside quotes while no level has been closed past its end
// (white space and every other character change nothing then).
constexpr auto kScanSpecial = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view("\\\":[]{},")) table[c] = true;
    return table;
}();

}  // namespace

// Reads a document in one pass, every level at once.
//
// Each open container is a frame: the container's own split of its text at top-level commas, with the
// piece being read, the name seen last and its bracket count (the global count less the count at its
// opening bracket). A piece that starts with an opening bracket is read by a frame of its own while
// the enclosing frame goes on counting brackets; the enclosing frame ends the piece at its next
// top-level comma or closing bracket, or drops it when the piece restarts (a name, a colon), and the
// inner frame's container becomes the enclosing one's child. Only the top two frames can act on a
// character (those whose count is zero or below), so the work per character is constant. The roads
// that a well-formed text rarely takes are kept out of line, so that the common one stays compact
// when the whole program is optimised at once.
class JSONParser {
public:
    explicit JSONParser(std::string_view text) : text_(text) {}

    std::unique_ptr<JSONObject> Read() {
        const std::string_view text = Trim(text_);
        if (text.empty()) return std::make_unique<JSONObject>();
        if (text[0] != '[' && text[0] != '{') {
            auto value = std::make_unique<JSONObject>();
            bool ok = true;
            ReadScalar(text, *value, ok);
            return ok ? std::move(value) : nullptr;
        }
        s_ = text.data();
        length_ = text.size();
        arena_ = std::make_unique<JSONObject::Arena>(std::max<size_t>(1024, length_ * 4));
        std::unique_ptr<JSONObject> root(new JSONObject(arena_.get()));
        root->type = text[0] == '[' ? JSONObject::Type::ARRAY : JSONObject::Type::OBJECT;
        root->hasList_ = true;
        frames_.reserve(64);
        frames_.push_back(Frame{root.get(), 0, 1, {}, 0, 1, text[0] == '{', false, false, true});
        Scan();
        // The text ended: a piece still open is never read, at any level.
        PopAbove(0);
        if (frames_[0].failed) return nullptr;
        Finish(frames_[0]);
        root->arena_ = std::move(arena_);
        return root;
    }

private:
    struct Frame {
        JSONObject* value;  // null above the nesting limit, where nothing is read
        int64_t base;       // the global bracket count just after the opening bracket
        size_t start;       // where the current piece starts
        std::string_view name;
        size_t firstChild;  // where this frame's children start in children_
        int level;
        bool isObject;
        bool inValue;
        bool failed;
        // Opened at count zero of the frame below, so at its own count zero the frame below is inside
        // a bracket; and not above the nesting limit.
        bool alone;
    };

    int64_t Depth(const Frame& frame) const { return depth_ - frame.base; }

    void Scan() {
        const char* s = s_;
        size_t i = 1;
        while (i < length_) {
            Frame& top = frames_.back();
            const int64_t d = Depth(top);
            if (d >= 0) {
                while (i < length_ && !kScanSpecial[static_cast<unsigned char>(s[i])]) ++i;
                if (i >= length_) break;
            }
            const char c = s[i];
            if (d == 0 && top.alone) {
                // The top frame is the only one that acts: nothing above it, the one below inside a
                // bracket of its own piece.
                switch (c) {
                    case '\\':
                        ++i;
                        break;
                    case '"':
                        i = QuotedTextAlone(top, i);
                        break;
                    case ':':
                        if (top.isObject) {
                            top.start = i + 1;
                            top.inValue = true;
                            i = ReadNumberAhead(i + 1) - 1;
                        }
                        break;
                    case '[':
                    case '{':
                        ++depth_;
                        MaybeOpen(i, c);
                        break;
                    case ']':
                    case '}':
                        --depth_;
                        EndPiece(top, i);
                        break;
                    default:  // a comma
                        EndPiece(top, i);
                        break;
                }
            } else {
                switch (c) {
                    case ' ':
                    case '\r':
                    case '\n':
                    case '\t':
                        break;
                    case '\\':
                        ++i;
                        break;
                    case '"':
                        i = QuotedText(i);
                        break;
                    case ':':
                        Colon(i);
                        Emit(i, c);
                        break;
                    case '[':
                    case '{':
                        ++depth_;
                        Emit(i, c);
                        MaybeOpen(i, c);
                        break;
                    case ']':
                    case '}':
                        --depth_;
                        Emit(i, c);
                        break;
                    default:
                        Emit(i, c);
                        break;
                }
            }
            if (frames_[0].failed) return;
            ++i;
        }
    }

    // QuotedText for a top frame that acts alone at count zero.
    size_t QuotedTextAlone(Frame& top, size_t i) {
        const char* end = s_ + length_;
        if (top.isObject) top.start = i;
        if (top.isObject && !top.inValue) {
            const char* close = SkipString(s_ + i + 1, end);
            if (close >= end) return length_;
            const size_t q = static_cast<size_t>(close - s_);
            top.name = {s_ + i + 1, q - i - 1};
            return q;
        }
        const char* close = Blank(top.start, i) ? Decode(i) : SkipString(s_ + i + 1, end);
        return close >= end ? length_ : static_cast<size_t>(close - s_);
    }

    // Reads a plain number starting at the first character from `at` that is not white space, in case
    // it is a whole piece of its own; returns where the scan goes on (after the number, or at).
    size_t ReadNumberAhead(size_t at) {
        size_t k = at;
        while (k < length_ && IsWhitespace(s_[k])) ++k;
        if (k >= length_ || !(s_[k] == '-' || (s_[k] >= '0' && s_[k] <= '9'))) return at;
        size_t end = k;
        while (end < length_ && !kNumberEnd[static_cast<unsigned char>(s_[end])]) ++end;
        if (!ReadPlainNumber({s_ + k, end - k}, number_)) return at;
        numberStart_ = k;
        numberEnd_ = end;
        return end;
    }

    // Decodes the quoted text opening at i, in case it is a whole piece of its own: a text without
    // escapes is its own decoding, anything else goes to scratch_.
    const char* Decode(size_t i) {
        const char* end = s_ + length_;
        const char* close = FindStringStop(s_ + i + 1, end);
        stringOk_ = true;
        decodedRaw_ = close < end && *close == '"';
        if (!decodedRaw_) {
            scratch_.assign(s_ + i + 1, close);
            close = DecodeString<true>(close, end, scratch_, stringOk_);
        }
        decodedOpen_ = i;
        decodedClose_ = static_cast<size_t>(close - s_);
        return close;
    }

    // The lowest frame that acts on a character: an OBJECT at count zero for a quote or a colon.
    // Returns -1 when none does.
    int LowestObjectAtZero() const {
        const Frame* lowest = nullptr;
        for (const Frame* frame = &frames_.back();; --frame) {
            const int64_t d = Depth(*frame);
            if (d > 0) break;
            if (d == 0 && frame->isObject) lowest = frame;
            if (frame == frames_.data()) break;
        }
        return lowest ? static_cast<int>(lowest - frames_.data()) : -1;
    }

    [[gnu::noinline]] void Colon(size_t i) {
        const int k = LowestObjectAtZero();
        if (k < 0) return;
        PopAbove(static_cast<size_t>(k));
        frames_.back().start = i + 1;
        frames_.back().inValue = true;
    }

    // A quoted text opening at i; returns the position of its closing quote (or the end).
    [[gnu::noinline]] size_t QuotedText(size_t i) {
        const int k = LowestObjectAtZero();
        if (k >= 0) {
            PopAbove(static_cast<size_t>(k));
            frames_.back().start = i;
        }
        const char* end = s_ + length_;
        Frame& top = frames_.back();
        // A value is decoded on the way when it may be a whole piece of its own; a name, or a text
        // inside a longer piece, is read later if at all.
        const char* close =
            Depth(top) == 0 && top.value && !(top.isObject && !top.inValue) && Blank(top.start, i)
                ? Decode(i)
                : SkipString(s_ + i + 1, end);
        if (close >= end) return length_;
        const size_t q = static_cast<size_t>(close - s_);
        for (size_t k2 = frames_.size(); k2-- > 0;) {
            Frame& frame = frames_[k2];
            const int64_t d = Depth(frame);
            if (d > 0) break;
            if (d == 0 && frame.isObject && !frame.inValue)
                frame.name = {s_ + frame.start + 1, q - frame.start - 1};
        }
        Emit(q, '"');
        return q;
    }

    // Whether [from, to) holds only white space (true when empty; false when from is past to).
    bool Blank(size_t from, size_t to) const {
        if (from > to) return false;
        while (to > from && IsWhitespace(s_[to - 1])) --to;
        return to == from;
    }

    // Ends the current piece of the lowest frame that does so at this character: at a top-level comma,
    // or at any character once a frame's count is below zero. Frames above it end with it.
    [[gnu::noinline]] void Emit(size_t i, char c) {
        const Frame* emitter = nullptr;
        for (const Frame* frame = &frames_.back();; --frame) {
            const int64_t d = Depth(*frame);
            if (d > 0 || (d == 0 && c != ',')) break;
            emitter = frame;
            if (frame == frames_.data()) break;
        }
        if (!emitter) return;
        const size_t e = static_cast<size_t>(emitter - frames_.data());
        if (e + 1 < frames_.size()) {
            // The piece is the container read by the frame above.
            PopAbove(e + 1);
            Frame& inner = frames_.back();
            const bool childFailed = inner.failed || inner.level > JSONObject::MAX_PARSE_DEPTH;
            if (!childFailed) Finish(inner);
            JSONObject* child = inner.value;
            frames_.pop_back();
            Frame& frame = frames_[e];
            if (childFailed) frame.failed = true;
            if (!frame.failed) AddChild(frame, child);
            frame.start = i + 1;
            frame.inValue = false;
        } else {
            EndPiece(frames_[e], i);
        }
    }

    // Ends a frame's piece that is not a container: the trimmed text before i, if any, is its child.
    void EndPiece(Frame& frame, size_t i) {
        size_t from = frame.start;
        size_t to = i;
        frame.start = i + 1;
        frame.inValue = false;
        if (!frame.value || frame.failed) return;
        while (from < to && IsWhitespace(s_[from])) ++from;
        while (to > from && IsWhitespace(s_[to - 1])) --to;
        if (from >= to) return;
        const std::string_view piece(s_ + from, to - from);
        JSONObject* child = arena_->NewValue();
        bool ok = true;
        if (from == numberStart_ && to == numberEnd_) {
            child->type = number_.type;
            child->n = number_.n;
            child->f = number_.f;
        } else if (from == decodedOpen_ && to == decodedClose_ + 1 && !IsNumberWord(piece)) {
            child->type = JSONObject::Type::STRING;
            if (decodedRaw_) {
                child->str.assign(piece.data() + 1, piece.size() - 2);
            } else {
                child->str.assign(scratch_);
            }
            ok = stringOk_;
        } else {
            ReadScalar(piece, *child, ok);
        }
        if (!ok) {
            frame.failed = true;
            return;
        }
        AddChild(frame, child);
    }

    void AddChild(const Frame& frame, JSONObject* child) {
        children_.push_back(child);
        childNames_.push_back(frame.isObject ? Intern(frame.name) : std::string_view());
    }

    // An opening bracket that starts the top frame's piece opens a frame of its own.
    void MaybeOpen(size_t i, char c) {
        const Frame& top = frames_.back();
        if (top.level > JSONObject::MAX_PARSE_DEPTH || !Blank(top.start, i)) return;
        JSONObject* value = nullptr;
        if (top.level < JSONObject::MAX_PARSE_DEPTH) {
            value = arena_->NewValue();
            value->type = c == '[' ? JSONObject::Type::ARRAY : JSONObject::Type::OBJECT;
            value->hasList_ = true;
        }
        const bool alone = value && depth_ - top.base == 1;
        frames_.push_back(
            Frame{value, depth_, i + 1, {}, children_.size(), top.level + 1, c == '{', false, false, alone});
    }

    // Drops the frames above k with their unread pieces.
    void PopAbove(size_t k) {
        if (frames_.size() > k + 1) [[unlikely]] {
            children_.resize(frames_[k + 1].firstChild);
            childNames_.resize(frames_[k + 1].firstChild);
            frames_.resize(k + 1);
        }
    }

    // Moves a frame's children into its container.
    void Finish(Frame& frame) {
        JSONObject& value = *frame.value;
        const size_t first = frame.firstChild;
        value.list.reserve(children_.size() - first);
        for (size_t k = first; k < children_.size(); ++k) value.list.emplace_back(children_[k]);
        if (frame.isObject)
            value.keys.assign(childNames_.begin() + static_cast<ptrdiff_t>(first), childNames_.end());
        children_.resize(first);
        childNames_.resize(first);
    }

    // A name's length with its first and last eight bytes: for names of up to 16 bytes (nearly all)
    // equal words mean equal names, so most look-ups compare no bytes.
    struct NameWords {
        uint64_t head = 0;
        uint64_t tail = 0;
        size_t size = 0;
        bool operator==(const NameWords&) const = default;
    };
    struct NameSlot {
        NameWords words;
        std::string_view stored;
    };

    // Loads whole words: a name of the text is followed by its closing quote and more, so a short one
    // is read with the bytes after it, which are then cleared.
    NameWords Words(std::string_view name) const {
        NameWords words;
        words.size = name.size();
        if (words.size >= 8) {
            std::memcpy(&words.head, name.data(), 8);
            std::memcpy(&words.tail, name.data() + words.size - 8, 8);
        } else if (std::endian::native == std::endian::little && name.data() + 8 <= s_ + length_) {
            std::memcpy(&words.head, name.data(), 8);
            words.head &= ~0ull >> (64 - 8 * words.size);
        } else {
            for (size_t k = 0; k < words.size; ++k)
                words.head |= uint64_t{static_cast<unsigned char>(name[k])} << (8 * k);
        }
        return words;
    }

    // The top bits of a multiplicative hash, which depend on every bit of the words.
    size_t Slot(const NameWords& words) const {
        const uint64_t mixed = words.head ^ (words.tail << 31 | words.tail >> 33) ^ words.size;
        return static_cast<size_t>((mixed * 0x9E3779B97F4A7C15ull) >> nameShift_);
    }

    // One stored copy of each name per document (open addressing, at most half full).
    std::string_view Intern(std::string_view name) {
        if (name.empty()) return {};
        if (nameCount_ * 2 >= names_.size()) GrowNames();
        const NameWords words = Words(name);
        const size_t mask = names_.size() - 1;
        for (size_t slot = Slot(words);; slot = (slot + 1) & mask) {
            NameSlot& entry = names_[slot];
            if (!entry.stored.data()) {
                entry = {words, arena_->Store(name)};
                ++nameCount_;
                return entry.stored;
            }
            if (entry.words == words && (words.size <= 16 || entry.stored == name)) return entry.stored;
        }
    }

    [[gnu::noinline]] void GrowNames() {
        std::vector<NameSlot> old(std::max<size_t>(64, names_.size() * 2));
        old.swap(names_);
        nameShift_ = 64 - static_cast<int>(std::countr_zero(names_.size()));
        const size_t mask = names_.size() - 1;
        for (const NameSlot& entry : old) {
            if (!entry.stored.data()) continue;
            size_t slot = Slot(entry.words);
            while (names_[slot].stored.data()) slot = (slot + 1) & mask;
            names_[slot] = entry;
        }
    }

    static bool IsNumberWord(std::string_view text) {
        return text == JSONObject::INFINITY_ || text == JSONObject::NEGINFINITY || text == JSONObject::NaN;
    }

    static void ReadScalar(std::string_view text, JSONObject& value, bool& ok);

    std::string_view text_;
    const char* s_ = nullptr;
    size_t length_ = 0;
    int64_t depth_ = 0;
    std::unique_ptr<JSONObject::Arena> arena_;
    std::vector<Frame> frames_;
    // The children read so far by every open frame, each frame's after those of the frame below, with
    // their names (empty in an ARRAY).
    std::vector<JSONObject*> children_;
    std::vector<std::string_view> childNames_;
    std::vector<NameSlot> names_;
    int nameShift_ = 58;
    size_t nameCount_ = 0;
    // The quoted text decoded last: its quotes' positions, its text and whether it decoded.
    std::string scratch_;
    size_t decodedOpen_ = std::string_view::npos;
    size_t decodedClose_ = 0;
    bool stringOk_ = true;
    bool decodedRaw_ = false;
    // The number read ahead last: its extent and value.
    size_t numberStart_ = std::string_view::npos;
    size_t numberEnd_ = 0;
    PlainNumber number_;
};

// A piece that is not a container, trimmed and not empty.
void JSONParser::ReadScalar(std::string_view text, JSONObject& value, bool& ok) {
    using Type = JSONObject::Type;
    PlainNumber number;
    if (ReadPlainNumber(text, number)) {
        value.type = number.type;
        value.n = number.n;
        value.f = number.f;
        return;
    }
    if (text.size() <= 5) {
        if (EqualsLower(text, "true") || EqualsLower(text, "false")) {
            value.type = Type::BOOL;
            value.b = text.size() == 4;
            return;
        }
        if (EqualsLower(text, "null")) return;
    }
    if (text[0] == '"') {
        if (text == JSONObject::INFINITY_ || text == JSONObject::NEGINFINITY) {
            const bool positive = text == JSONObject::INFINITY_;
            value.type = Type::NUMBER;
            value.n = positive ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
            value.f = positive ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
            return;
        }
        if (text == JSONObject::NaN) {
            value.type = Type::NUMBER;
            return;
        }
        // A lone double quote encloses nothing.
        if (text.size() == 1) return;
        // Whatever follows the closing quote in the piece is read as part of the text.
        value.type = Type::STRING;
        DecodeString<false>(text.data() + 1, text.data() + text.size() - 1, value.str, ok);
        return;
    }
    if (std::memchr(text.data(), '.', text.size())) {
        float f = 0;
        switch (ReadFloat(text, f)) {
            case NumberRead::OK:
                value.type = Type::FLOAT_NUMBER;
                value.f = f;
                value.n = JSONObject::FloatToLong(f);
                break;
            case NumberRead::OUT_OF_RANGE:
                ok = false;
                break;
            case NumberRead::NOT_A_NUMBER:
                break;  // stays NULL
        }
        return;
    }
    int64_t n = 0;
    switch (ReadInteger(text, n)) {
        case NumberRead::OK:
            value.type = Type::NUMBER;
            value.n = n;
            value.f = static_cast<float>(n);
            break;
        case NumberRead::OUT_OF_RANGE:
            ok = false;
            break;
        case NumberRead::NOT_A_NUMBER:
            break;  // stays NULL
    }
}

std::unique_ptr<JSONObject> JSONObject::Create(std::string_view text) {
    return JSONParser(text).Read();
}

}  // namespace morvane
