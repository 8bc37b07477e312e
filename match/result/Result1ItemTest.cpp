/*
 * Checks on a real scene row that Set shows a given picture and that the count appears only from
 * two on.
 */
#include "match/result/Result1Item.h"

#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {
namespace {

TEST(Result1Item, ShowsTheGivenPictureAndACountFromTwoOn) {
    platform::testing::Harness harness;
    auto* row = harness.Scene().AddChild<Result1Item>("Row");
    row->icon = row->AddChild<platform::Image>("icon");
    row->text_count = row->AddChild<platform::Text>("text_count", "");
    // Hidden beforehand, so the check below proves that Set turns the icon on.
    row->icon->SetActive(false);
    const auto picture = platform::Sprite::Whole(std::make_shared<platform::Texture>("coin", 2, 2));
    row->Set(2, 0, 1, picture);
    EXPECT_EQ(row->icon->GetSprite(), picture);
    EXPECT_TRUE(row->icon->ActiveSelf());
    EXPECT_FALSE(row->text_count->ActiveSelf());
    // The same row is filled again, so the count hidden for 1 has to come back for 30.
    row->Set(2, 0, 30, picture);
    EXPECT_TRUE(row->text_count->ActiveSelf());
    EXPECT_EQ(row->text_count->GetText(), "x30");
    row->Hide();
    EXPECT_FALSE(row->ActiveSelf());
}

}  // namespace
}  // namespace morvane
