#include "core/protocol/registerReview.h"

namespace morvane::protocol {

bool registerReview::Create(bool isReviewed) {
    return Protocol::Create() && joRequest->AddField("isReviewed", isReviewed);
}

}  // namespace morvane::protocol
