/*
 * Checks the null-tolerant helpers that read availability and the resume position from an episode.
 * Absent objects are ordinary input here: they lead to "unavailable" or to 0, not to an exception.
 * The position is stored as text, so most of the work is in deciding which texts count as a
 * number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/foundation/EpisodeExtenstions.h"
#include "data/foundation/models/EpisodeModel.h"

namespace rewinda::data {
namespace {

// Builds an episode with only the resume position set, passing the text on unparsed.
std::shared_ptr<EpisodeModel> WithResumeSeconds(const QString& seconds) {
    auto episode = std::make_shared<EpisodeModel>();
    auto resume = std::make_shared<ResumeModel>();
    resume->SetSeconds(seconds);
    episode->SetResume(resume);
    return episode;
}

TEST(EpisodeExtenstionsTest, IsUnavailableWithoutEpisodeOrAssetAddress) {
    EXPECT_TRUE(EpisodeExtenstions::IsUnavailable(nullptr));
    auto episode = std::make_shared<EpisodeModel>();
    // A fresh episode has no asset address, which alone makes it unavailable; setting the address
    // below is enough to change that.
    EXPECT_TRUE(EpisodeExtenstions::IsUnavailable(episode));
    episode->SetAssetInfoServiceUrl(QUrl(QStringLiteral("https://assets.example/1-2345-0001")));
    EXPECT_FALSE(EpisodeExtenstions::IsUnavailable(episode));
}

TEST(EpisodeExtenstionsTest, ResumeInSecondsWithoutResumeIsZero) {
    EXPECT_EQ(EpisodeExtenstions::ResumeInSeconds(nullptr), 0);
    EXPECT_EQ(EpisodeExtenstions::ResumeInSeconds(std::make_shared<EpisodeModel>()), 0);
}

TEST(EpisodeExtenstionsTest, ResumeInSecondsParsesWholeNumbersOnly) {
    struct Case {
        QString seconds;
        qint32 expected;
    };
    // Unreadable text gives 0, the same answer as a real "0". Surrounding blanks and a leading
    // plus are accepted, but fractions and group separators are not. 99999999999 is above
    // 2,147,483,647, the largest qint32, and gives 0 instead of a wrapped value.
    const Case cases[] = {
        {QString(), 0},
        {QStringLiteral(""), 0},
        {QStringLiteral("  \t"), 0},
        {QStringLiteral("ninety"), 0},
        {QStringLiteral("12.5"), 0},
        {QStringLiteral("1,200"), 0},
        {QStringLiteral("99999999999"), 0},
        {QStringLiteral("120"), 120},
        {QStringLiteral(" 42 "), 42},
        {QStringLiteral("+7"), 7},
        {QStringLiteral("0"), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EpisodeExtenstions::ResumeInSeconds(WithResumeSeconds(c.seconds)), c.expected)
            << c.seconds.toStdString();
    }
}

}  // namespace
}  // namespace rewinda::data
