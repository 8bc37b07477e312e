/*
 * Places, dresses and reorders the pieces of a sheet, skipping null entries. An index into pieces
 * is both the sheet position, from which WindowAt derives the picture window, and the record's
 * piece number less one. ShuffleHierarchy reorders pieces itself, so that link is broken until
 * RestoreHierarchy puts back the list saved by BackupHierarchy. The backup has to come first: a
 * restore without one leaves the list empty.
 */
#include "outgame/events/JigsawPuzzle.h"

#include <utility>

#include "outgame/events/JigsawPiece.h"

namespace morvane {

// Texture y grows upward, so rows are counted from the bottom. Position 6 is column 1, row 0: x =
// 0.103 + 0.143 = 0.246 and y = -0.0288 + 5 * 0.167 = 0.8062.
JigsawPuzzle::Window JigsawPuzzle::WindowAt(int position) const {
    return {offsetX + pitchX * static_cast<float>(position / kRowsPerColumn),
            offsetY + pitchY * static_cast<float>(kRowsPerColumn - 1 - position % kRowsPerColumn), w, h};
}

void JigsawPuzzle::SetPicture(std::shared_ptr<platform::Sprite> sprite) {
    picture = std::move(sprite);
    UpdatePieces();
}

void JigsawPuzzle::UpdatePieces() {
    for (size_t i = 0; i < pieces.size(); ++i) {
        JigsawPiece* piece = pieces[i];
        if (!piece) continue;
        piece->SetPicture(picture);
        // A shape number outside spritePieces leaves the piece's current shape alone.
        if (!spritePieces.empty() && piece->pieceType >= 0 &&
            piece->pieceType < static_cast<int>(spritePieces.size()))
            piece->SetPiece(spritePieces[static_cast<size_t>(piece->pieceType)]);
        const Window window = WindowAt(static_cast<int>(i));
        piece->UpdateUV(window.x, window.y, window.w, window.h);
    }
}

void JigsawPuzzle::InitPieces(const std::optional<jigsawPuzzleInfo::PieceList>& list) {
    HideAllPieces(false);
    if (!list) return;
    for (const jigsawPuzzleInfo::Piece& piece : *list) {
        // Piece numbers count from 1, positions from 0. New pieces stay hidden here, so a later
        // animated ShowPiece can bring them in.
        if (!piece.isNew) ShowPiece(piece.number - 1, false);
    }
}

void JigsawPuzzle::ShowPiece(int position, bool animated) {
    // The position comes from the server's records.
    if (position < 0 || position >= pieceNum || position >= static_cast<int>(pieces.size())) return;
    JigsawPiece* piece = pieces[static_cast<size_t>(position)];
    if (!piece) return;
    if (animated) {
        piece->SetAsLastSibling();
        piece->In();
    } else {
        piece->SetAsFirstSibling();
        piece->Show();
    }
}

void JigsawPuzzle::HideAllPieces(bool animated) {
    for (JigsawPiece* piece : pieces) {
        if (!piece) continue;
        if (animated)
            piece->Out();
        else
            piece->Hide();
    }
}

void JigsawPuzzle::ShowAllPieces() {
    for (JigsawPiece* piece : pieces) {
        if (piece) piece->SetActive(true);
    }
}

void JigsawPuzzle::SetGetPieceSound(const SoundClip& sound) {
    for (JigsawPiece* piece : pieces) {
        if (piece) piece->SetGetSound(sound);
    }
}

void JigsawPuzzle::BackupHierarchy() {
    backup = pieces;
}

void JigsawPuzzle::RestoreHierarchy() {
    pieces = backup;
}

void JigsawPuzzle::ShuffleHierarchy(platform::Random& random) {
    const int n = static_cast<int>(pieces.size());
    for (int i = 0; i < n; ++i)
        std::swap(pieces[static_cast<size_t>(i)], pieces[static_cast<size_t>(random.Range(0, n))]);
    UpdatePeacesHierarchy(pieces);
}

void JigsawPuzzle::UpdatePeacesHierarchy(const std::vector<JigsawPiece*>& order) {
    // Moving each piece to the end in turn leaves the siblings in list order, the last entry drawn
    // on top.
    for (JigsawPiece* piece : order) {
        if (piece) piece->SetAsLastSibling();
    }
}

}  // namespace morvane
