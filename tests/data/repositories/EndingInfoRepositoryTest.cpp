/*
 * Checks that ending comments change with the language and that figures are read per event, with
 * separate outcomes for an unknown figure and a missing row.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SampleDesignerTables.hpp"

namespace vt {
namespace {

TEST(EndingInfoRepository, CommentsFollowTheLanguageAndAnUnknownFigureIsHuman) {
    testing::DesignerTableRepositories tables;
    EndingInfoRepository& repository = tables.endingInfo;
    repository.SetData(testing::SampleMasterData());

    EXPECT_EQ(repository.Comment(EventKey::D_KOWARERUKOTONONAI), "壊れないもの");
    tables.localize->ChangeLanguage(Language::English);
    EXPECT_EQ(repository.Comment(EventKey::D_KOWARERUKOTONONAI), "What never breaks");

    EXPECT_EQ(repository.EndingFigure(EventKey::D_KOWARERUKOTONONAI), EndingFigure::Goddess);
    // This row exists but its figure is not a known one, so Human stands in.
    EXPECT_EQ(repository.EndingFigure(EventKey::D_HAKAITOSOZO), EndingFigure::Human);
    // The fallback does not cover a missing row: both lookups throw.
    EXPECT_THROW(repository.Comment(EventKey::D_NORENWAKE), std::out_of_range);
    EXPECT_THROW(repository.EndingFigure(EventKey::D_NORENWAKE), std::out_of_range);
}

}  // namespace
}  // namespace vt
