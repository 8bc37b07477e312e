/*
 * Holds the collection summaries, one entry per reply element, found by member id; null when the
 * member has none.
 */
#pragma once

#include "data/JSonBasedList.h"
#include "data/userCollection.h"

namespace morvane {

class userCollectionList : public JSonBasedList<userCollection> {
public:
    userCollectionList() : JSonBasedList("userCollectionList") {}
    const userCollection* FindById(int memberId) const {
        return FindFirst(&userCollection::memberId, memberId);
    }
};

}  // namespace morvane
