#pragma once

#include <memory>

#include "core/Protocol.h"
#include "data/MstNoticeList.h"

namespace morvane::protocol {

// The news.
class getMstNotice : public Protocol {
public:
    getMstNotice() : Protocol("getMstNotice") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<MstNoticeList> mstNoticeList;
};

}  // namespace morvane::protocol
