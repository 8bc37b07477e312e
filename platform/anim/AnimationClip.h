#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

// What a track of a clip sets on its target node.
enum class TrackKind {
    Position,          // local transform position (an offset for interface nodes)
    Rotation,          // local Euler rotation, degrees
    Scale,             // local scale
    AnchoredPosition,  // the rect's anchored position (x, y)
    Color,             // a graphic's colour (r, g, b, a)
    Alpha,             // a graphic's alpha, or a canvas group's
    Active,            // the node's active flag; steps, never blends
    Sprite,            // an image's sprite; steps through the clip's sprite list
    Value,             // a custom float given to the track's setter
};

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{0, 0, 0, 0};
};

// One animated property of one node. The path names the node from the animator's owner ("" is the
// owner, "Panel/Icon" a descendant).
struct Track {
    std::string path;
    TrackKind kind = TrackKind::Value;
    std::vector<Keyframe> keys;  // sorted by time
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::function<void(SceneObject&, float)> setter;

    // The value at a time: linear between keys (steps for Active and Sprite), held past the ends.
    std::array<float, 4> Sample(float time) const;
};

// A named call made when a clip's time passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// Keyframe tracks and events built in code as scene data. A clip that does not loop ends at its
// length and holds its last values.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length, bool loop = false)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loops() const { return loop_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    AnimationClip& Position(std::string path, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& Rotation(std::string path, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& Scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& AnchoredPosition(std::string path, std::vector<std::pair<float, Vec2>> keys);
    AnimationClip& ColorTrack(std::string path, std::vector<std::pair<float, Color>> keys);
    AnimationClip& Alpha(std::string path, std::vector<std::pair<float, float>> keys);
    AnimationClip& Active(std::string path, std::vector<std::pair<float, bool>> keys);
    AnimationClip& SpriteTrack(std::string path, std::vector<std::pair<float, std::shared_ptr<Sprite>>> keys);
    AnimationClip& Value(std::string path, std::vector<std::pair<float, float>> keys,
                         std::function<void(SceneObject&, float)> setter);
    AnimationClip& AddEvent(AnimationEvent e);
    AnimationClip& AddEvent(float time, std::string function) {
        return AddEvent({time, std::move(function)});
    }

private:
    Track& AddTrack(std::string path, TrackKind kind);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

// Sets what the track says on the node at a time.
void ApplyTrack(const Track& track, SceneObject& target, float time);

}  // namespace platform
