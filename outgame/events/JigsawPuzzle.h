#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/jigsawPuzzleInfo.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneObject.h"
#include "ui/audio/SoundClip.h"

namespace morvane {

class JigsawPiece;

// A jigsaw sheet: a card picture cut into pieces. Each piece sees its own window of the picture on a
// fixed grid (positions run down the columns, six to a column from the top row, columns from the left;
// the windows overlap, which leaves room for the shapes' tabs) and is cut out by its shape. The sheet
// shows, hides and animates pieces for the jigsaw popup; it does no work per frame.
class JigsawPuzzle : public platform::SceneObject {
public:
    static constexpr int kRowsPerColumn = 6;
    // A piece's window in the picture's texture coordinates, from its lower left corner.
    struct Window {
        float x, y, w, h;
    };

    using SceneObject::SceneObject;

    std::shared_ptr<platform::Sprite> picture;
    // Position i is piece number i + 1 of the event's records.
    std::vector<JigsawPiece*> pieces;
    int pieceNum = 0;
    // Shape sprites by shape, when the sheet has its own; else the pieces use the shape atlas.
    std::vector<std::shared_ptr<platform::Sprite>> spritePieces;
    float w = 0.222f;
    float h = 0.222f;
    float offsetX = 0.103f;
    float offsetY = -0.0288f;
    float pitchX = 0.143f;
    float pitchY = 0.167f;
    std::vector<JigsawPiece*> backup;

    void SetActive(bool active) { SceneObject::SetActive(active); }
    void SetPicture(std::shared_ptr<platform::Sprite> sprite);
    // Gives every piece the picture, its shape and its window.
    void UpdatePieces();
    // Hides every piece at once, then shows the listed pieces that are not new (none for no list).
    void InitPieces(const std::optional<jigsawPuzzleInfo::PieceList>& list);
    // Nothing for a position outside the sheet. Animated, the piece comes in drawn over the others;
    // otherwise it shows at once, drawn under them.
    void ShowPiece(int position, bool animated);
    void HideAllPieces(bool animated);
    void ShowAllPieces();
    void SetGetPieceSound(const SoundClip& sound);
    // The drawing order of the pieces.
    void BackupHierarchy();
    void RestoreHierarchy();
    void ShuffleHierarchy(platform::Random& random);
    void UpdatePeacesHierarchy(const std::vector<JigsawPiece*>& order);

    Window WindowAt(int position) const;
};

}  // namespace morvane
