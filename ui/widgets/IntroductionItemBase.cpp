/*
 * Requests the page's picture from ImageLoder and shows it once it arrives.
 */
#include "ui/widgets/IntroductionItemBase.h"

#include "ui/content/ImageLoder.h"

namespace morvane {

void IntroductionItemBase::Set(const std::string& folder, const std::string& file) {
    ImageLoder* loader = ImageLoder::Instance();
    if (!loader) return;
    loader->LoadLocalSprite(
        folder, file,
        platform::Guard(RefAs<IntroductionItemBase>(),
                        [](IntroductionItemBase& self, std::shared_ptr<platform::Sprite> s) {
                            // Without a sprite or an image object nothing is touched, so img keeps
                            // the picture and active state it had.
                            if (!s || !self.img) return;
                            self.img->SetSprite(std::move(s));
                            self.img->SetActive(true);
                        }),
        false);
}

}  // namespace morvane
