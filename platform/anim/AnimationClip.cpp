/*
 * Packs typed keys into tracks of four floats and later turns a time back into a change on a node.
 * Each track builder adds a track, stores its keys and sorts them; ApplyTrack then has
 * Track::Sample work out the four floats for a time and unpacks them by the track's kind. The slot
 * order a builder uses must therefore match the case in ApplyTrack.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

// Finds the two keys around the time and blends them slot by slot. With keys 0 at time 0 and 100
// at time 1, time 0.25 gives u = 0.25 and the value 25. A track without keys gives four zeros.
std::array<float, 4> Track::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key later than time. The two returns above leave time strictly inside the track,
    // so next is neither the first key nor the end, and next - 1 exists.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // A sprite value is an index, so blending 0 and 2 would show picture 1 on the way; these kinds
    // keep the earlier key's value. The time test keeps the division below from a zero span.
    if (kind == TrackKind::Active || kind == TrackKind::Sprite || b.time <= a.time) return a.value;
    const float u = (time - a.time) / (b.time - a.time);
    std::array<float, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
    return out;
}

// The reference points into tracks_ and holds only until the next AddTrack, which may move the
// vector's elements.
Track& AnimationClip::AddTrack(std::string path, TrackKind kind) {
    tracks_.push_back({});
    tracks_.back().path = std::move(path);
    tracks_.back().kind = kind;
    return tracks_.back();
}

namespace {
// Stable, so keys at the same time keep the order given. Between other keys, two at 0.5 with
// values 1 and 2 make a jump: the value runs towards 1 and is 2 from 0.5 on.
void SortKeys(Track& t) {
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}
}  // namespace

AnimationClip& AnimationClip::Position(std::string path, std::vector<std::pair<float, Vec3>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::Position);
    for (const auto& [time, v] : keys) t.keys.push_back({time, {v.x, v.y, v.z, 0}});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<std::pair<float, Vec3>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::Rotation);
    for (const auto& [time, v] : keys) t.keys.push_back({time, {v.x, v.y, v.z, 0}});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<std::pair<float, Vec3>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::Scale);
    for (const auto& [time, v] : keys) t.keys.push_back({time, {v.x, v.y, v.z, 0}});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::AnchoredPosition(std::string path, std::vector<std::pair<float, Vec2>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::AnchoredPosition);
    for (const auto& [time, v] : keys) t.keys.push_back({time, {v.x, v.y, 0, 0}});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::ColorTrack(std::string path, std::vector<std::pair<float, Color>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::Color);
    for (const auto& [time, c] : keys) t.keys.push_back({time, {c.r, c.g, c.b, c.a}});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Alpha(std::string path, std::vector<std::pair<float, float>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::Alpha);
    for (const auto& [time, a] : keys) t.keys.push_back({time, {a, 0, 0, 0}});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<std::pair<float, bool>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::Active);
    for (const auto& [time, on] : keys) t.keys.push_back({time, {on ? 1.0f : 0.0f, 0, 0, 0}});
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::SpriteTrack(std::string path,
                                          std::vector<std::pair<float, std::shared_ptr<Sprite>>> keys) {
    Track& t = AddTrack(std::move(path), TrackKind::Sprite);
    for (auto& [time, sprite] : keys) {
        // The key holds the picture's index, fixed before the sort, so the sprite list needs no
        // sorting: keys given at 0.5 and then 0 get indices 0 and 1, and sort to 1, 0.
        t.keys.push_back({time, {static_cast<float>(t.sprites.size()), 0, 0, 0}});
        t.sprites.push_back(std::move(sprite));
    }
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::Value(std::string path, std::vector<std::pair<float, float>> keys,
                                    std::function<void(SceneObject&, float)> setter) {
    Track& t = AddTrack(std::move(path), TrackKind::Value);
    for (const auto& [time, v] : keys) t.keys.push_back({time, {v, 0, 0, 0}});
    t.setter = std::move(setter);
    SortKeys(t);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent e) {
    events_.push_back(std::move(e));
    // Events at the same time fire in the order they were added, since the sort is stable and
    // Animator walks this list from the front.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

void ApplyTrack(const Track& track, SceneObject& target, float time) {
    const auto v = track.Sample(time);
    switch (track.kind) {
        case TrackKind::Position:
            target.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case TrackKind::Rotation:
            target.SetLocalRotation({v[0], v[1], v[2]});
            break;
        case TrackKind::Scale:
            target.SetLocalScale({v[0], v[1], v[2]});
            break;
        case TrackKind::AnchoredPosition:
            target.Rect().anchoredPosition = {v[0], v[1]};
            break;
        case TrackKind::Color:
            if (auto* g = dynamic_cast<Graphic*>(&target)) g->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case TrackKind::Alpha:
            if (auto* g = dynamic_cast<Graphic*>(&target))
                g->SetAlpha(v[0]);
            else if (auto* group = dynamic_cast<CanvasGroup*>(&target))
                group->alpha = v[0];
            break;
        case TrackKind::Active:
            target.SetActive(v[0] > 0.5f);
            break;
        case TrackKind::Sprite:
            if (auto* image = dynamic_cast<Image*>(&target)) {
                // Back from float to a whole index. The bound check also covers a track without
                // pictures, whose sample is 0.
                const auto index = static_cast<size_t>(std::lround(v[0]));
                if (index < track.sprites.size()) image->SetSprite(track.sprites[index]);
            }
            break;
        case TrackKind::Value:
            if (track.setter) track.setter(target, v[0]);
            break;
    }
}

}  // namespace platform
