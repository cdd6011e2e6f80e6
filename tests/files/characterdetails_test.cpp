// Who the character is, in its file: the concept, background, description,
// notes, portrait and specialization names come back exactly; a reader that
// knows only the name, campaign, attribute and skill lines loads the same
// numbers; elements of a later version are kept and written back; and what
// cannot be read is said, never half-loaded in silence.

#include "files/catalogueloader.h"
#include "files/characterdetails.h"
#include "files/characterfile.h"

#include "../core/rulesfixture.h"
#include "roundtripcheck.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantorel::testing {
namespace {

using vantorel::testing::PrintTo;
using Names = std::vector<std::string>;
using namespace std::string_literals;

// Skills that one name, or names differing only in letter case, share.
const std::string kCatalogue = "Dodge\tAgility\r\n"
                               "Fencing\tAgility\r\n"
                               "Caf\xE9 Lore\tAgility\r\n"
                               "Dodge\tBuild\r\n"
                               "DODGE\tBuild\r\n"
                               "CAF\xC9 LORE\tPsyche\r\n";

// Category indices as the rules number them; within a category, rows follow the order of
// kCatalogue's lines, so Dodge is row 0 of Agility and DODGE is row 1 of Build.
constexpr int kAgility = 0;
constexpr int kBuild = 2;
constexpr int kPsyche = 8;
// kDodge, kBuildDodge and kBuildUpperDodge share a name up to letter case, as do kCafeLore and
// kUpperCafeLore, so specialization names have to be kept apart by slot.
constexpr SkillSlot kDodge{kAgility, 0};
constexpr SkillSlot kFencing{kAgility, 1};
constexpr SkillSlot kCafeLore{kAgility, 2};
constexpr SkillSlot kBuildDodge{kBuild, 0};
constexpr SkillSlot kBuildUpperDodge{kBuild, 1};
constexpr SkillSlot kUpperCafeLore{kPsyche, 0};

// Every character a text can hold that a file must escape or spell out as
// a reference: markup, "|", line breaks, a tab, a NUL, controls, Windows-1252
// letters, and letters, symbols and emoji it has no byte for.
const std::string kAwkwardText =
    "<b>&amp; | a&b <c> \"q\" 'a'\n\tline two\n\0 \x7F \xC2\x81 \xC3\xA9 \xE2\x82\xAC "
    "\xCE\xBB \xE6\x97\xA5 \xF0\x9F\x97\xA1\n"s;

// Repeats kAwkwardText, NUL included thanks to the s suffix, until the string holds at least
// 1,000,000 bytes, so it ends just past a million bytes, not at a million exactly.
std::string MillionCharacters()
{
    std::string text;
    while (text.size() < 1'000'000) {
        text += kAwkwardText;
    }
    return text;
}

// A PNG's signature and bytes of every value, as a 300 KB picture holds them.
std::string PortraitBytes(std::size_t size = 300'000)
{
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    for (std::size_t k = 0; bytes.size() < size; ++k) {
        // 7919 is odd, so each run of 256 consecutive k gives every byte value once; k=1 gives
        // 7919 % 256 = 239.
        bytes += static_cast<char>((k * 7919) % 256);
    }
    return bytes;
}

// Splits the bytes at each "\r\n" and drops the separators.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < bytes.size();) {
        const auto end = bytes.find("\r\n", from);
        lines.push_back(bytes.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// Returns the text between the opening '<' and the first '>', so "<NAME>x</NAME>" gives "NAME".
std::string TagOf(const std::string& line)
{
    return line.substr(1, line.find('>') - 1);
}

// Whether a tag is one that a reader of the name, campaign, attribute and
// skill lines applies: NAME and SETTING in any letter case, ATT_ and SKILL_
// in capitals.
bool OlderReaderApplies(const std::string& tag)
{
    // ToUpper makes NAME and SETTING match in any letter case, while the ATT_ and SKILL_ prefixes
    // must match as written.
    return ToUpper(tag) == "NAME" || ToUpper(tag) == "SETTING" || tag.starts_with("ATT_") ||
           tag.starts_with("SKILL_");
}

// `bytes` without the lines of who the character is, as such a reader sees them.
std::string WithoutDetails(const std::string& bytes)
{
    std::string kept;
    for (const std::string& line : Lines(bytes)) {
        if (!characterdetails::IsDetailTag(TagOf(line))) {
            kept += line + "\r\n";
        }
    }
    return kept;
}

class CharacterDetailsTest : public ::testing::Test, protected RulesHarness {
  protected:
    void SetUp() override
    {
        // Start-up is handed a loader that reads kCatalogue instead of a file, so each test has
        // the shared-name skills; a failed ASSERT here only returns from the lambda.
        rules.StartUp(m_scratch.Path().string(), [](const std::string&, SkillCatalogue& loaded) {
            ASSERT_TRUE(ReadSkillCatalogue(kCatalogue, loaded));
        });
    }

    std::string Path() const { return (m_scratch.Path() / "whole.chr").string(); }

    // Raises the skill in `slot` `levels` times and gives it `count`
    // specializations named `names`.
    void Specialized(SkillSlot slot, int levels, int16_t count, const Names& names)
    {
        // RaiseSkillLevel and EditSpecializations take just a row, so the category has to be
        // selected first.
        rules.SetSkillCatsSelection(slot.category);
        for (int k = 0; k < levels; ++k) {
            rules.RaiseSkillLevel(slot.row);
        }
        // The dialog's count and names are queued on screen before EditSpecializations, which
        // takes its answers from there.
        screen.dialogAnswers.push_back(count);
        screen.dialogNames.push_back(names);
        rules.EditSpecializations(slot.row);
    }

    // A Cinematic character with every detail and named specializations on
    // skills that share their key.
    void MakeWholeCharacter()
    {
        rules.SelectCampaignSetting(Campaign::Cinematic);
        rules.SetCharacterName("Iskra Velmorn");
        for (int i = 0; i < kAttributeCount; ++i) {
            // Attribute texts cycle through 0, 1, 2, so the attributes do not all hold one value.
            rules.SetAttributeText(i, std::to_string(i % 3));
        }
        rules.SetConcept("Duelist <of> the Ninth Ward & more");
        rules.SetBackground("Born in Vantor.\nRaised by wolves.\n");
        rules.SetDescription(kAwkwardText);
        rules.SetNotes(MillionCharacters());
        rules.SetPortrait(PortraitBytes());
        // The empty names check that a blank specialization keeps its place among the named ones.
        Specialized(kFencing, 2, 3, {"Rapier", "", "Sabre & <Foil> | \"Epee\""});
        Specialized(kDodge, 1, 1, {"Left"});
        Specialized(kBuildDodge, 1, 2, {"", "Right"});
        Specialized(kBuildUpperDodge, 1, 1, {"Upper"});
        Specialized(kCafeLore, 1, 1, {"Caf\xC3\xA9s of Vantor"});
        Specialized(kUpperCafeLore, 1, 1, {"\xCE\xBB\xF0\x9F\x97\xA1"});
        // Selection goes back to category 0 and the screen is cleared, so the tests start without
        // this setup's queued or shown state.
        rules.SetSkillCatsSelection(0);
        screen.Clear();
    }

    // Loads `bytes` onto a fresh character, as Load does.
    CharacterFile::ReadReport Load(const std::string& bytes)
    {
        // The character is reset and change suppression cleared before reading, so nothing left
        // from building the character leaks into what is loaded.
        rules.ResetCharacter();
        rules.ClearSuppressChange();
        MemorySource source(bytes);
        return CharacterFile::ReadCharacterFile(source, rules);
    }

    std::string Compose() const
    {
        const CharacterFile::Composition composition = CharacterFile::ComposeCharacterFile(rules);
        // The bytes are returned even when composition was not complete, so the EXPECT records the
        // failure while the test goes on.
        EXPECT_TRUE(composition.Complete());
        return composition.bytes;
    }

  private:
    ScratchDirectory m_scratch;
};

TEST_F(CharacterDetailsTest, wholeCharacter_comesBackExactly)
{
    MakeWholeCharacter();
    // The expected state is taken before composing and is compared with the loaded state once
    // hidden rows are removed; composing again must then give the same bytes.
    const CharacterRules::State expected = AsLoadingEndsIt(rules);
    const std::string bytes = Compose();

    const CharacterFile::ReadReport report = Load(bytes);

    EXPECT_FALSE(report.stoppedAtLine);
    EXPECT_EQ(report.unreadDetails, Names{});
    EXPECT_FALSE(report.unknownElements);
    EXPECT_EQ(FirstDifference(expected, WithoutHiddenRows(rules.Snapshot())), "");
    EXPECT_EQ(Rec().Notes, MillionCharacters());
    EXPECT_EQ(Rec().Portrait, PortraitBytes());
    EXPECT_EQ(Rec().SpecializationName.Of(kFencing), (Names{"Rapier", "", "Sabre & <Foil> | \"Epee\""}));
    EXPECT_EQ(Rec().SpecializationName.Of(kBuildDodge), (Names{"", "Right"}));
    EXPECT_EQ(Rec().SpecializationName.Of(kBuildUpperDodge), (Names{"Upper"}));
    EXPECT_EQ(Rec().SpecializationName.Of(kUpperCafeLore), (Names{"\xCE\xBB\xF0\x9F\x97\xA1"}));
    EXPECT_EQ(Compose(), bytes);
}

TEST_F(CharacterDetailsTest, everyLine_fitsAndHoldsNoRawMarkup_andOlderReadersSkipTheNewOnes)
{
    MakeWholeCharacter();
    const std::vector<std::string> lines = Lines(Compose());

    int detailLines = 0;
    for (const std::string& line : lines) {
        const std::string tag = TagOf(line);
        const std::string closing = "</" + tag + ">";
        ASSERT_TRUE(line.ends_with(closing)) << line.substr(0, 80);
        if (!characterdetails::IsDetailTag(tag)) {
            continue;
        }
        ++detailLines;
        // The value starts after "<", the tag and ">" (tag.size() + 2 bytes) and ends before the
        // closing tag.
        const std::string value = line.substr(tag.size() + 2, line.size() - tag.size() - 2 - closing.size());
        EXPECT_LE(line.size(), characterdetails::kLongestLine) << tag;
        EXPECT_EQ(value.find_first_of(std::string("<>\r\n")), std::string::npos) << tag;
        EXPECT_FALSE(OlderReaderApplies(tag)) << tag;
    }
    // Notes of a million bytes cannot fit on one line within kLongestLine, so they must be split
    // across many lines.
    EXPECT_GT(detailLines, 40) << "a million characters of notes take many lines";
    // Every new line comes after the last line an older reader applies.
    const auto lastOlder = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return OlderReaderApplies(TagOf(line));
    });
    EXPECT_TRUE(std::all_of(lines.begin(), lastOlder.base(), [](const std::string& line) {
        return !characterdetails::IsDetailTag(TagOf(line));
    }));
}

TEST_F(CharacterDetailsTest, fileWithoutTheNewLines_loadsTheSameNumbers)
{
    MakeWholeCharacter();
    const std::string bytes = Compose();
    Load(bytes);
    // Loading the full file first gives the state the stripped file's numbers are compared with.
    const CharacterRules::State full = rules.Snapshot();

    const CharacterFile::ReadReport report = Load(WithoutDetails(bytes));

    EXPECT_FALSE(report.stoppedAtLine);
    const CharacterRules::State older = rules.Snapshot();
    EXPECT_EQ(older.shown, full.shown);
    EXPECT_EQ(older.record.AttributeValue, full.record.AttributeValue);
    EXPECT_EQ(older.record.SkillLevel, full.record.SkillLevel);
    EXPECT_EQ(older.record.SpecializationCount, full.record.SpecializationCount);
    EXPECT_EQ(older.record.AttributePointsLeft, full.record.AttributePointsLeft);
    EXPECT_EQ(older.record.SkillPointsLeft, full.record.SkillPointsLeft);
    EXPECT_EQ(older.record.CampaignSetting, full.record.CampaignSetting);
    EXPECT_EQ(older.record.Name, full.record.Name);
    EXPECT_TRUE(older.record.Notes.empty());
    EXPECT_TRUE(older.record.SpecializationName.empty());
    // And it is what this version writes for the character without them.
    EXPECT_EQ(Compose(), WithoutDetails(bytes));
}

// Unknown elements, one of them holding escaped markup; the lowercase "notes" must be treated as
// unknown, not as NOTES.
const std::string kLaterElements = "<HISTORY>Fought at &amp; the <i>Gate</i></HISTORY>\r\n"
                                   "<PORTRAIT_FRAME>gold</PORTRAIT_FRAME>\r\n"
                                   "<notes>small letters are another tag</notes>\r\n";

TEST_F(CharacterDetailsTest, elementsOfALaterVersion_keptAndWrittenBackUnchanged_withOneWarning)
{
    Specialized(kFencing, 1, 1, {"Rapier"});
    const std::string bytes = Compose() + kLaterElements;
    WriteBytes(Path(), bytes);

    // Loaded from disk through LoadCharacterFile, whose outcome carries the one warning text
    // checked below.
    const CharacterFile::LoadOutcome loaded = CharacterFile::LoadCharacterFile(Path(), rules);

    ASSERT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.unknownElements);
    EXPECT_EQ(loaded.problem, "\"" + Path() +
                                  "\" holds parts that this version of the program does not show; they are "
                                  "kept, and saved with the character.");
    EXPECT_EQ(Rec().SpecializationName.Of(kFencing), Names{"Rapier"});
    ASSERT_TRUE(CharacterFile::WriteCharacterFile(Path(), rules).ok);
    // Saving the unchanged character must give back the file byte for byte, unknown elements
    // included.
    EXPECT_EQ(ReadBytes(Path()), bytes);

    // Changed and saved again, the character still carries them, last.
    rules.SetNotes("Owes Mirek 3 crowns.");
    const std::string changed = Compose();
    EXPECT_NE(changed.find("<NOTES>Owes Mirek 3 crowns.</NOTES>\r\n"), std::string::npos);
    // After an edit the known lines are written again, and the kept elements still follow them at
    // the end.
    EXPECT_TRUE(changed.ends_with(kLaterElements));
}

// ---------------------------------------------------------------- what cannot be read

struct BadInputCase {
    std::string name;
    // Builds the damaged file from the bytes composed for the character this test makes.
    std::function<std::string(const std::string& whole)> damage; // the file, from the whole character's
    std::vector<std::string> unread;                             // the report's unreadDetails
    bool stopped = false;                                        // the reading stops early too
};

// Mixing in the parameter interface lets the cases reuse CharacterDetailsTest's catalogue and
// helpers.
class BadDetailTest : public ::testing::WithParamInterface<BadInputCase>, public CharacterDetailsTest {};

// Each damaged detail is left out with a word that says which and why; the
// rest of the character loads as saved.
TEST_P(BadDetailTest, damagedDetail_leftOutAndNamed_restLoaded)
{
    const BadInputCase& c = GetParam();
    rules.SetSkillCatsSelection(kAgility);
    Specialized(kFencing, 1, 1, {"Rapier"});
    rules.SetNotes("Owes Mirek 3 crowns.");
    // The cases below expect this picture to be written as five PORTRAIT_n_OF_5 lines.
    rules.SetPortrait(PortraitBytes(100'000));
    const CharacterRules::State saved = rules.Snapshot();

    const CharacterFile::ReadReport report = Load(c.damage(Compose()));

    EXPECT_EQ(report.unreadDetails, c.unread);
    EXPECT_EQ(report.stoppedAtLine.has_value(), c.stopped);
    EXPECT_EQ(Rec().AttributeValue, saved.record.AttributeValue);
    EXPECT_EQ(Rec().SkillLevel, saved.record.SkillLevel);
    // A detail counts as untouched when no unread entry starts with its words; a detail that was
    // left out must load as an empty SharedText, never half-loaded.
    const auto untouched = [&c](std::string_view what) {
        return std::none_of(c.unread.begin(), c.unread.end(),
                            [what](const std::string& unread) { return unread.starts_with(what); });
    };
    EXPECT_EQ(Rec().Portrait, untouched("the portrait") ? saved.record.Portrait : SharedText());
    EXPECT_EQ(Rec().Notes, untouched("the notes") ? saved.record.Notes : SharedText());
}

// `text` with every `from` made `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // This fails the case if the text to damage is absent, so no case passes on an unchanged file.
    EXPECT_NE(text.find(from), std::string::npos) << from;
    // Searching again from after the inserted text means a replacement holding the original, such
    // as "Mirek" becoming "Mirek & Jana", is not matched again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The whole file without the lines whose tags start with `prefix`.
std::string WithoutLines(const std::string& whole, const std::string& prefix)
{
    std::string kept;
    for (const std::string& line : Lines(whole)) {
        // The prefix is matched against the tag, so "PORTRAIT_3_OF_5" removes just that one part.
        if (!TagOf(line).starts_with(prefix)) {
            kept += line + "\r\n";
        }
    }
    return kept;
}

// Cutting at the start of part 4 keeps three whole parts, so 2 of 5 are missing with no stop;
// cutting 100 bytes into part 2 leaves an unfinished line, so 4 are missing and the reading stops.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDetailTest,
    ::testing::Values(
        BadInputCase{
            "portraitCutAtTheEndOfALine",
            [](const std::string& whole) { return whole.substr(0, whole.find("<PORTRAIT_4_OF_5>")); },
            {"the portrait: it is cut short, 2 of its 5 parts are missing"}},
        BadInputCase{
            "portraitCutInsideALine",
            [](const std::string& whole) { return whole.substr(0, whole.find("<PORTRAIT_2_OF_5>") + 100); },
            {"the portrait: it is cut short, 4 of its 5 parts are missing"},
            true},
        BadInputCase{"portraitPartMissing",
                     [](const std::string& whole) { return WithoutLines(whole, "PORTRAIT_3_OF_5"); },
                     {"the portrait: some of its parts are missing or out of order"}},
        BadInputCase{"portraitNotBase64",
                     [](const std::string& whole) {
                         return Replaced(whole, "<PORTRAIT_1_OF_5>", "<PORTRAIT_1_OF_5>*");
                     },
                     {"the portrait: it is not written in base64"}},
        BadInputCase{
            "portraitPartsNumberedWrongly",
            [](const std::string& whole) { return Replaced(whole, "PORTRAIT_5_OF_5>", "PORTRAIT_6_OF_5>"); },
            {"the portrait: its parts are numbered wrongly"}},
        BadInputCase{"notesWithAStrayAmpersand",
                     [](const std::string& whole) { return Replaced(whole, "Mirek", "Mirek & Jana"); },
                     {"the notes: it holds an \"&\" that starts no character reference"}},
        BadInputCase{"notesWithAnEmptyReference",
                     [](const std::string& whole) { return Replaced(whole, "Mirek", "Mirek &; Jana"); },
                     {"the notes: it holds an \"&\" that starts no character reference"}},
        BadInputCase{"notesWithAReferencePastUnicode",
                     [](const std::string& whole) { return Replaced(whole, "Mirek", "&#1114112;"); },
                     {"the notes: it holds an \"&\" that starts no character reference"}},
        BadInputCase{
            "nameOfASkillNotOnTheList",
            [](const std::string& whole) { return Replaced(whole, "FENCING|1|", "FENCE|1|"); },
            {"the name \"Rapier\" of a specialization of FENCE: the skill list holds no such skill"}},
        BadInputCase{"nameOfASpecializationTheSkillDoesNotHave",
                     [](const std::string& whole) { return Replaced(whole, "FENCING|1|1|", "FENCING|1|2|"); },
                     {"1 name of specializations Fencing does not have"}},
        BadInputCase{
            "nameWithoutItsNumbers",
            [](const std::string& whole) { return Replaced(whole, "FENCING|1|1|", "FENCING|"); },
            {"a specialization's name on line 20: it is not written as a character file writes one"}}),
    CaseName{});

TEST_F(CharacterDetailsTest, damagedDetailOnDisk_loadWarnsOnceSayingWhat)
{
    rules.SetNotes("Owes Mirek 3 crowns.");
    rules.SetPortrait(PortraitBytes(1000));
    // A 1000-byte picture is expected on a single <PORTRAIT> line; "!" spoils its base64, and
    // "&bad;" is a reference that names no character.
    WriteBytes(Path(), Replaced(Replaced(Compose(), "<PORTRAIT>", "<PORTRAIT>!"), "Mirek", "&bad;"));

    const CharacterFile::LoadOutcome loaded = CharacterFile::LoadCharacterFile(Path(), rules);

    ASSERT_TRUE(loaded.ok);
    // Both faults appear in one message, notes first, after the load has still succeeded.
    EXPECT_EQ(loaded.problem,
              "Parts of \"" + Path() +
                  "\" could not be read and were not loaded: the notes: it holds an \"&\" that "
                  "starts no character reference; the portrait: it is not written in base64.");
}

} // namespace
} // namespace vantorel::testing
