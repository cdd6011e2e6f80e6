// A batch of random characters saved at once: the same files one save after
// another would write, each seed in turn, and a file that cannot be saved
// named while the others are saved.

#include "files/randombatch.h"

#include "files/characterfile.h"

#include "samplecharacter.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

using testing::QuietSampleScreen;
using testing::ReadBytes;
using testing::ScratchDirectory;

TEST(RandomBatchTest, savesWhatOneSaveAfterAnotherWouldAndNamesEachFailure)
{
    ScratchDirectory scratch;
    QuietSampleScreen screen;
    CharacterRules started(screen);
    testing::StartOnSampleCatalogue(started);
    started.SelectCampaignSetting(Campaign::Gritty);
    const CharacterRules::State before = started.Snapshot();

    std::vector<std::string> paths;
    for (int k = 0; k < 150; ++k) {
        paths.push_back((scratch.Path() / ("npc-" + std::to_string(k) + ".chr")).string());
    }
    paths[70] = (scratch.Path() / "no-such-folder" / "npc.chr").string();
    const RandomCharacterRequest request{BalancedArchetype(), 500, {"Adra Quillon", "Bren Hollowmere"}};
    const RandomBatchOutcome outcome = SaveRandomCharacters(started, request, paths);

    EXPECT_EQ(outcome.saved, 149);
    ASSERT_EQ(outcome.problems.size(), 1U);
    EXPECT_NE(outcome.problems[0].find("no-such-folder"), std::string::npos) << outcome.problems[0];
    EXPECT_EQ(started.Snapshot(), before);

    CharacterRules one(screen, started);
    RandomCharacterRequest single = request;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        if (k == 70) {
            continue;
        }
        single.seed = request.seed + k;
        MakeRandomCharacter(one, single);
        ASSERT_EQ(ReadBytes(paths[k]), CharacterFile::ComposeCharacterFile(one).bytes) << "file " << k;
    }
}

} // namespace
} // namespace vantorel
