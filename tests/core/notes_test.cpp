// Who the character is beyond its numbers: the concept, background,
// description and notes as the player writes them, the portrait, and what a
// snapshot of them costs.

#include "rulesfixture.h"

#include <functional>
#include <string>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;

using Setter = void (CharacterRules::*)(const std::string&);
using Field = SharedText CharacterRecord::*;

// The member pointers let one test drive every text box: set is the box's setter, field the record
// text it fills. kept is what typing typed must leave.
struct TextCase {
    std::string name;
    Setter set;
    Field field;
    std::string typed;
    std::string kept;
};

class NotesTextTest : public RulesParamTest<TextCase> {};

TEST_P(NotesTextTest, keepsTheTextAsItsBoxHoldsIt)
{
    const TextCase& c = GetParam();
    Start(CatalogueBuilder{}.Add(0, "Fencing"));
    (rules.*c.set)(c.typed);
    // The record is compared with kept byte for byte.
    EXPECT_EQ(Rec().*c.field, c.kept);
}

// A million bytes kept whole, which shows that the notes are not cut to any length this size.
const std::string kMillion(1'000'000, 'n');
// Leaves room for exactly one more unit, but the final character needs two. So the whole character
// and the "more" after it are dropped, never half a character.
const std::string kLongLine =
    std::string(kConceptLength - 1, 'c') + "\xF0\x9F\x97\xA1"; // U+1F5E1 takes two units

INSTANTIATE_TEST_SUITE_P(
    Cases, NotesTextTest,
    ::testing::Values(TextCase{"conceptIsOneLine", &CharacterRules::SetConcept, &CharacterRecord::Concept,
                               "Duelist\r\nof the\rNinth\nWard", "Duelist of the Ninth Ward"},
                      TextCase{"conceptIsCutBeforeACharacterThatDoesNotFit", &CharacterRules::SetConcept,
                               &CharacterRecord::Concept, kLongLine + "more",
                               std::string(kConceptLength - 1, 'c')},
                      TextCase{"backgroundLinesEndInLineFeeds", &CharacterRules::SetBackground,
                               &CharacterRecord::Background, "Born in Vantor.\r\nRaised\rby\nwolves.\r\n",
                               "Born in Vantor.\nRaised\nby\nwolves.\n"},
                      TextCase{"descriptionKeepsTabsAndMarkup", &CharacterRules::SetDescription,
                               &CharacterRecord::Description, "Tall\t<scarred> & \"grim\"",
                               "Tall\t<scarred> & \"grim\""},
                      TextCase{"notesKeepEveryScript", &CharacterRules::SetNotes, &CharacterRecord::Notes,
                               "\xCE\x9B\xCE\xAD\xCE\xBE\xCE\xB7 \xF0\x9F\x97\xA1 \xE6\x97\xA5",
                               "\xCE\x9B\xCE\xAD\xCE\xBE\xCE\xB7 \xF0\x9F\x97\xA1 \xE6\x97\xA5"},
                      TextCase{"malformedSequencesBecomeReplacementCharacters", &CharacterRules::SetNotes,
                               &CharacterRecord::Notes,
                               "a\xFF"
                               "b\xE2\x82"
                               "c\xED\xA0\x80",
                               "a\xEF\xBF\xBD"
                               "b\xEF\xBF\xBD"
                               "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      TextCase{"aMillionCharactersOfNotes", &CharacterRules::SetNotes,
                               &CharacterRecord::Notes, kMillion, kMillion}),
    CaseName{});

// Points are spent on AGI and Fencing before each test, so the text and portrait actions run on a
// character that is already in use.
class NotesTest : public RulesTest {
  protected:
    void SetUp() override
    {
        Start(CatalogueBuilder{}.Add(0, "Fencing"));
        Paste(AGI, "2");
        Raise("Fencing");
    }
};

TEST_F(NotesTest, portrait_keptByteForByteUpToItsLimit)
{
    // The explicit length of 16 keeps the embedded NUL bytes, which the C-string constructor would
    // cut at.
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    ASSERT_TRUE(rules.SetPortrait(png));
    EXPECT_EQ(Rec().Portrait, png);

    // One byte over the limit is refused and the earlier portrait stays. Exactly the limit is
    // accepted.
    EXPECT_FALSE(rules.SetPortrait(std::string(kPortraitBytes + 1, 'x')));
    EXPECT_EQ(Rec().Portrait, png);
    EXPECT_TRUE(rules.SetPortrait(std::string(kPortraitBytes, 'x')));

    // An empty portrait is accepted and clears the one held.
    EXPECT_TRUE(rules.SetPortrait(""));
    EXPECT_TRUE(Rec().Portrait.empty());
}

TEST_F(NotesTest, reset_forgetsWhoTheCharacterWas)
{
    rules.SetConcept("Duelist");
    rules.SetBackground("Born in Vantor.");
    rules.SetDescription("Tall.");
    rules.SetNotes("Owes Mirek 3 crowns.");
    rules.SetPortrait("png");
    Specialize("Fencing", 1, {"Rapier"});
    rules.KeepFileElements("<LATER>x</LATER>\r\n");

    rules.ResetCharacter();

    // A reset must restore each text to what a newly constructed record holds.
    const CharacterRecord fresh;
    for (const Field field :
         {&CharacterRecord::Concept, &CharacterRecord::Background, &CharacterRecord::Description,
          &CharacterRecord::Notes, &CharacterRecord::Portrait, &CharacterRecord::KeptFileElements}) {
        EXPECT_EQ(Rec().*field, fresh.*field);
    }
    EXPECT_TRUE(Rec().SpecializationName.empty());
}

// What keeps the undo history small: snapshots taken around an action hold
// the long texts it did not change in the very same buffer, and a text set
// again unchanged stays the one the snapshots hold.
TEST_F(NotesTest, snapshotsShareEveryLongTextAnActionLeavesAlone)
{
    // A box holding "2" padded to over 100,000 bytes, so that sharing its shown text matters.
    const std::string longBox = "2" + std::string(100'000, ' ');
    Paste(BLD, longBox);
    rules.SetNotes(std::string(100'000, 'n'));
    rules.SetPortrait(std::string(300'000, 'p'));
    Specialize("Fencing", 1, {std::string(150, 'r')});
    const CharacterRules::State before = rules.Snapshot();

    // The actions run one after another against the one earlier snapshot. None of them changes
    // BLD, the notes, the portrait or the specialisation. The notes and portrait are set again to
    // identical text.
    const std::vector<std::function<void()>> actions = {
        [this] { rules.RaiseAttribute(AGI); },
        [this] { Raise("Fencing"); },
        [this] { rules.SetNotes(std::string(100'000, 'n')); },
        [this] { rules.SetPortrait(std::string(300'000, 'p')); },
        [this] { rules.SetConcept("Duelist"); },
    };
    for (const auto& action : actions) {
        action();
        const CharacterRules::State after = rules.Snapshot();
        // SharesBufferWith demands the very same storage, not merely equal contents.
        EXPECT_TRUE(after.shown.Att[BLD].SharesBufferWith(before.shown.Att[BLD]));
        EXPECT_TRUE(after.record.Notes.SharesBufferWith(before.record.Notes));
        EXPECT_TRUE(after.record.Portrait.SharesBufferWith(before.record.Portrait));
        // The specialisation name is checked only for equal contents.
        EXPECT_EQ(after.record.SpecializationName, before.record.SpecializationName);
    }
}

} // namespace
} // namespace vantorel::testing
