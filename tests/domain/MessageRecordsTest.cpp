/*
 * Checks that the small message records behave as plain values. Embeds compare field by field, and
 * sign-in data and face expressions can also be kept in hashed sets.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "domain/DiscordEmbed.hpp"
#include "domain/FaceExpression.hpp"
#include "domain/PlayFabSigninData.hpp"

namespace vt {
namespace {

TEST(MessageRecords, EmbedsAreEqualFieldByFieldImageIncluded) {
    // Designated initialisers compile only in declaration order, which is also
    // the order of the JSON members.
    const DiscordEmbed report{.title = "BUG REPORT",
                              .description = "mail\ntext",
                              .color = 3907686,
                              .image = DiscordEmbed::Image{.url = "attachment://screen_shot.jpg"}};
    // A copy that loses nothing but its image, so the optional image alone must make the two
    // differ.
    DiscordEmbed withoutImage = report;
    withoutImage.image.reset();
    EXPECT_EQ(report, report);
    EXPECT_NE(report, withoutImage);
    EXPECT_EQ(DiscordEmbed{}.image, std::nullopt);

    const DiscordEmbedContent piece{.description = "log", .color = 3907686};
    EXPECT_EQ(piece, (DiscordEmbedContent{"log", 3907686}));
    EXPECT_NE(piece, (DiscordEmbedContent{"log", 0}));
}

TEST(MessageRecords, SigninDataAndFaceExpressionsAreValuesWithHashing) {
    const PlayFabSigninData typed{
        .UserName = "user", .Email = "", .Password = "secret", .IsVerified = false};
    // The same value twice collapses into one element, which needs hash and equality to agree.
    std::unordered_set<PlayFabSigninData> signins = {typed, typed};
    EXPECT_EQ(signins.size(), 1u);
    // The first pair differs in IsVerified alone, the second in the case of one letter, so names
    // compare case-sensitively.
    EXPECT_NE(typed, (PlayFabSigninData{"user", "", "secret", true}));
    EXPECT_NE(typed, (PlayFabSigninData{"User", "", "secret", false}));

    EXPECT_EQ(FaceExpression::Smile, FaceExpression{"笑顔"});
    EXPECT_NE(FaceExpression::Smile, FaceExpression::Happy);
    // Normal and the expression built from its text are one value, leaving two elements out of
    // three.
    const std::unordered_set<FaceExpression> faces = {
        FaceExpression::Normal, FaceExpression{"通常"}, FaceExpression::Puzzled};
    EXPECT_EQ(faces.size(), 2u);
}

}  // namespace
}  // namespace vt
