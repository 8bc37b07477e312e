#pragma once

#include "platform/runtime/Template.h"
#include "ui/widgets/IntroductionBase.h"
#include "ui/widgets/IntroductionItemBase.h"

namespace morvane {

// One page of the prologue: a packaged picture.
class PrologueItem : public IntroductionItemBase {
public:
    using IntroductionItemBase::IntroductionItemBase;
};

// The short series of pictures a new player sees before the first free gacha: the paged picture popup
// with its arrows, dots and automatic advance; its start button works once the last page has shown and
// closes it, answering the caller.
class Prologue : public IntroductionBase {
public:
    using IntroductionBase::IntroductionBase;
    static platform::Template Layout();
};

}  // namespace morvane
