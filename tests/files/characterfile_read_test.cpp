// Reading a character file's content: its tags, SETTING, the points lift
// while attributes are charged, and the structure of its lines.

#include "files/characterfile.h"

#include "core/characterrules.h"

#include "characterfilefixture.h"
#include "scratchfiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantorel {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// ---------------------------------------------------------------- reading: tags

TEST_F(CharacterFileTest, readNameTag_comparedInUpperCase)
{
    // Each pair is one line of content and the name expected after it: the tag is matched in any
    // mix of capitals, text around the element is ignored, only the first NAME on the line is
    // read, a '<' inside the value stays in it, and the byte 0xEB comes back as "ë".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<NAME>Ann</NAME>", "Ann"},
        {"<name>Ann</name>", "Ann"},
        {"<Name>Ann</Name>", "Ann"},
        {"<NAME></NAME>", ""},
        {"junk before <NAME>Ann</NAME> and after", "Ann"},
        {"<NAME>Ann</NAME><NAME>Bob</NAME>", "Ann"},
        {"<NAME>A<b>c</NAME>", "A<b>c"},
        {"<NAME>Zo\xEB</NAME>", "Zoë"},
    };
    // Load resets the character before every read, so each case starts with an empty name and
    // never sees the previous case's result.
    for (const auto& [line, name] : cases) {
        SCOPED_TRACE(line);
        // A nullopt result means the read went to the end without stopping at a bad line.
        EXPECT_EQ(std::nullopt, Load(CrLfLines({line})));
        EXPECT_EQ(Record().Name, name);
    }
}

// Only the "ATT_" prefix must be in capitals; the key after it is compared without regard to case,
// and every attribute whose name contains it is set. The arrays run in attribute order, Agility
// first and Willpower tenth.
TEST_F(CharacterFileTest, readAttributeTag_prefixExactKeyBySubstring)
{
    using Values = std::array<int16_t, kAttributeCount>;
    struct Case {
        const char* line;
        Values values;
    };
    // "E" sets eight attributes, all but Agility and Build, which hold no E; an empty key is
    // inside every name; "(WIL)" reaches only Willpower; "BUILDING" is inside none; "2.5" is
    // stored as 2 and "abc" as 0, neither stopping the read.
    const std::vector<Case> cases = {
        {"<ATT_BUILD>2</ATT_BUILD>", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_build>2</ATT_build>", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"<att_BUILD>2</att_BUILD>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<Att_BUILD>2</Att_BUILD>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_E>1</ATT_E>", {0, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"<ATT_>1</ATT_>", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"<ATT_(WIL)>-3</ATT_(WIL)>", {0, 0, 0, 0, 0, 0, 0, 0, 0, -3}},
        {"<ATT_BUILDING>2</ATT_BUILDING>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_AGILITY>2.5</ATT_AGILITY>", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<ATT_AGILITY>abc</ATT_AGILITY>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(std::nullopt, Load(CrLfLines({c.line})));
        Values values{};
        // Copying the first kAttributeCount values gives a fixed array of ten to compare with the
        // expected row in one check.
        std::copy_n(Record().AttributeValue.begin(), kAttributeCount, values.begin());
        EXPECT_EQ(values, c.values);
    }
}

// Loaded attribute values go through the same charging as typed ones, so points left and the shown
// texts follow each line as it is read.
TEST_F(CharacterFileTest, readAttributeValue_chargedAsIfTyped)
{
    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<ATT_AGILITY>3</ATT_AGILITY>", "<ATT_BUILD>-2</ATT_BUILD>"})));

    EXPECT_EQ(Attribute(kAgility), 3);
    EXPECT_EQ(Attribute(kBuild), -2);
    // 20 left at the start, 15 for Agility 3, 2 back for Build -2.
    EXPECT_EQ(Record().AttributePointsLeft, 7);
    // The shown texts are checked as well as the record, because loading must also refresh what
    // the screen displays.
    EXPECT_EQ(m_rules.Shown().AttPoints, "7");
    EXPECT_EQ(m_rules.Shown().Att[kBuild], "-2");
    // Index 10 is the entry shown after the ten attributes; with Build -2 and every other
    // attribute 0 it must read "-1".
    EXPECT_EQ(m_rules.Shown().Att[10], "-1") << "Strength follows the loaded Build";
}

// A value outside the allowed range is refused with one beep and leaves the attribute at 0, and
// the read still goes on to the next line.
TEST_F(CharacterFileTest, readAttributeOutsideLimits_beepsKeepsZeroAndReadsOn)
{
    // Beeps are counted from just before the load, so any the fixture caused while starting up do
    // not matter.
    const int beepsBefore = m_screen.Beeps();

    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<ATT_AGILITY>6</ATT_AGILITY>", "<ATT_BUILD>1</ATT_BUILD>"})));

    EXPECT_EQ(m_screen.Beeps(), beepsBefore + 1);
    EXPECT_EQ(Attribute(kAgility), 0);
    EXPECT_EQ(m_rules.Shown().Att[kAgility], "0");
    EXPECT_EQ(Attribute(kBuild), 1);
    // Only Build 1 is charged: 20 - 3 = 17, since the refused Agility 6 costs nothing.
    EXPECT_EQ(Record().AttributePointsLeft, 17);
}

// When a catalogue name equals the key, ignoring case, only that skill is set; otherwise every
// shown skill whose name contains the key is set.
TEST_F(CharacterFileTest, readSkillTag_exactNameBeforeSubstring)
{
    struct Case {
        const char* line;
        std::vector<SkillSlot> setToOne;
    };
    // "PILOT" names Pilot alone though it is also inside "Pilot Starship", while "PIL" names both;
    // "O" sets five slots, all but Disguise and Zen; an empty key sets every named shown slot;
    // Yoga sits in a row the grid never shows and is never matched; "skill_" in small letters is
    // no skill tag.
    const std::vector<Case> cases = {
        {"<SKILL_PILOT>1</SKILL_PILOT>", {kPilot}},
        {"<SKILL_PILOT STARSHIP>1</SKILL_PILOT STARSHIP>", {kPilotStarship}},
        {"<SKILL_pilot starship>1</SKILL_pilot starship>", {kPilotStarship}},
        {"<SKILL_PIL>1</SKILL_PIL>", {kPilot, kPilotStarship}},
        {"<SKILL_STAR>1</SKILL_STAR>", {kPilotStarship}},
        {"<SKILL_O>1</SKILL_O>", {kAcrobatics, kPilot, kPilotStarship, kAstronomy, kComputers}},
        {"<SKILL_>1</SKILL_>", kNamedShownSlots},
        {"<SKILL_YOGA>1</SKILL_YOGA>", {}},
        {"<skill_PILOT>1</skill_PILOT>", {}},
        {"<SKILL_GARDENING>1</SKILL_GARDENING>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(std::nullopt, Load(CrLfLines({c.line})));
        // Every row of every category is checked, so a case also fails when any slot outside its
        // list was set.
        for (int category = 0; category < kCategoryCount; ++category) {
            for (int row = 0; row < kRowCount; ++row) {
                const SkillSlot slot{static_cast<int16_t>(category), static_cast<int16_t>(row)};
                const bool expected =
                    std::find(c.setToOne.begin(), c.setToOne.end(), slot) != c.setToOne.end();
                EXPECT_EQ(Level(slot), expected ? 1 : 0) << "slot " << category << "," << row;
            }
        }
    }
}

TEST_F(CharacterFileTest, readSkillKeysRepeatedInOneFile_nameTheSameSkillsEachTime)
{
    // Part keys and whole names, each met more than once in one file.
    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<SKILL_PIL>1</SKILL_PIL>", "<SKILL_PILOT>2</SKILL_PILOT>",
                                            "<SKILL_STAR>2</SKILL_STAR>", "<SKILL_PIL>0</SKILL_PIL>",
                                            "<SKILL_PILOT>2</SKILL_PILOT>", "<SKILL_STAR>1</SKILL_STAR>"})));

    // Tracing the lines: PIL 1 sets both to 1, PILOT 2 raises Pilot, STAR 2 raises Pilot Starship,
    // PIL 0 clears both, then PILOT 2 and STAR 1 leave 2 and 1.
    EXPECT_EQ(Level(kPilot), 2);
    EXPECT_EQ(Level(kPilotStarship), 1);
}

// The value is a level, optionally followed by a dash and a specialization count.
TEST_F(CharacterFileTest, readSkillValue_levelAndSpecializations)
{
    struct Case {
        const char* value;
        int16_t level;
        int16_t count;
    };
    // A doubled dash still gives a count of 3; "1.5" gives level 2 while "0.5" gives no
    // specializations; blanks around either number are allowed; a level of 0 may still carry
    // specializations.
    const std::vector<Case> cases = {
        {"2", 2, 0}, {"2-3", 2, 3}, {"2--3", 2, 3}, {"1.5-0.5", 2, 0}, {" 2 - 1 ", 2, 1}, {"0-4", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string line = std::string("<SKILL_ZEN>") + c.value + "</SKILL_ZEN>";
        EXPECT_EQ(std::nullopt, Load(CrLfLines({line})));
        EXPECT_EQ(Level(kZen), c.level);
        EXPECT_EQ(Count(kZen), c.count);
    }
}

// A level above what the attribute allows is taken from the file and only brought down when the
// skill points are recalculated as loading ends.
TEST_F(CharacterFileTest, readSkillLevelAboveCap_heldToCapByFinalRecalculation)
{
    EXPECT_EQ(std::nullopt,
              Load(CrLfLines({"<ATT_AGILITY>3</ATT_AGILITY>", "<SKILL_PILOT>7</SKILL_PILOT>"})));

    // With Agility 3 Pilot is held to 5; its cost of 5 * 5 = 25 leaves 15 of the 40 skill points.
    EXPECT_EQ(Level(kPilot), 5);
    EXPECT_EQ(Record().SkillPointsLeft, 40 - 25);
    EXPECT_EQ(m_rules.Shown().RemainingSkillPoints, "15");
}

// Skills are clamped each time an attribute line is charged, so a later, higher value for the same
// attribute cannot restore levels already cut.
TEST_F(CharacterFileTest, readAttributeAfterSkills_clampsLineByLineAndShowsTheCharacterAsLoaded)
{
    // Agility -1 holds Pilot and Acrobatics to 1 as its line comes; Agility 3
    // afterwards gives them nothing back. Build 2.5 counts as 2 for Strength,
    // and Fitness 9 is refused with a beep.
    EXPECT_EQ(std::nullopt,
              Load(CrLfLines({"<SKILL_PILOT>4-1</SKILL_PILOT>", "<SKILL_ACROBATICS>2</SKILL_ACROBATICS>",
                              "<ATT_AGILITY>-1</ATT_AGILITY>", "<ATT_AGILITY>3</ATT_AGILITY>",
                              "<ATT_BUILD>2.5</ATT_BUILD>", "<ATT_FITNESS>9</ATT_FITNESS>",
                              "<ATT_FITNESS>2</ATT_FITNESS>"})));
    EXPECT_EQ(Level(kPilot), 1);
    EXPECT_EQ(Level(kAcrobatics), 1);
    // The caption carries the clamped level in brackets ahead of the skill name.
    EXPECT_EQ(m_rules.Shown().Rows[kPilot.row].Caption, "[1] Pilot");
    // Build 2.5 is charged as 2, and the refused Fitness 9 leaves Fitness 2 from the following
    // line.
    EXPECT_EQ(m_rules.Shown().Att[10], "2") << "Strength from Build 2 and Fitness 2";

    // Everything shown is what the rules show for the character as loaded.
    CharacterRules shownAgain(m_screen, m_rules);
    // A second CharacterRules constructed from m_rules and recalculated from scratch gives the
    // reference; equal snapshots mean nothing shown depends on the order the lines came in.
    shownAgain.RecalcSkillPoints();
    EXPECT_EQ(m_rules.Snapshot(), shownAgain.Snapshot());
}

// ---------------------------------------------------------------- reading: SETTING

TEST_F(CharacterFileTest, readSetting_selectsCampaignByNumber)
{
    struct Case {
        const char* value;
        Campaign campaign;
    };
    // 1, 2 and 3 pick Gritty, Adventure and Cinematic, and "1.0" and " 3 " are read as those
    // numbers; 4, 1.5 and -1 all end up Cinematic, which is also the setting selected before each
    // case.
    const std::vector<Case> cases = {
        {"1", Campaign::Gritty},      {"3", Campaign::Cinematic},   {"2", Campaign::Adventure},
        {"1.0", Campaign::Gritty},    {" 3 ", Campaign::Cinematic}, {"4", Campaign::Cinematic},
        {"1.5", Campaign::Cinematic}, {"-1", Campaign::Cinematic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Selecting Cinematic before every case gives all cases the same starting setting.
        m_rules.SelectCampaignSetting(Campaign::Cinematic);
        const std::string line = std::string("<SETTING>") + c.value + "</SETTING>";

        // The NAME line after SETTING shows that any of these numbers lets the read carry on.
        EXPECT_EQ(std::nullopt, Load(CrLfLines({line, "<NAME>after</NAME>"})));

        EXPECT_EQ(Record().CampaignSetting, c.campaign);
        // The pools must follow the chosen campaign, not only the campaign field.
        EXPECT_EQ(Record().AttributePool, PoolsOf(c.campaign).attributePool);
        EXPECT_EQ(Record().SkillPool, PoolsOf(c.campaign).skillPool);
        EXPECT_EQ(Record().Name, "after");
    }
}

// SETTING takes effect when its line is read, so attributes after it are charged against Gritty's
// pool of 20 and not the 50 of Cinematic.
TEST_F(CharacterFileTest, readGrittyFileUnderCinematic_switchesBeforeCharging)
{
    m_rules.SelectCampaignSetting(Campaign::Cinematic);

    EXPECT_EQ(std::nullopt, Load(CrLfLines({"<SETTING>1</SETTING>", "<ATT_AGILITY>2</ATT_AGILITY>"})));

    EXPECT_EQ(Record().CampaignSetting, Campaign::Gritty);
    EXPECT_EQ(Record().AttributePool, 20);
    EXPECT_EQ(Record().AttributePointsLeft, 20 - 10 - 8);
    // The skill points left are Gritty's whole skill pool of 30, since no skill was loaded.
    EXPECT_EQ(Record().SkillPointsLeft, 30);
}

// ---------------------------------------------------------------- reading: the 100-point lift

TEST_F(CharacterFileTest, readOverspentCharacter_pointsLeftColourCheckedAtTheEnd)
{
    // Each case lists attribute lines, the points left expected after loading them, and whether
    // the points text is shown red.
    struct Case {
        const char* label;
        std::vector<std::string> lines;
        int16_t pointsLeft;
        bool red;
    };
    // Overspent: Agility 5, Appearance 4 and Build 2 cost 67 together and the seven -1 values give
    // 7 back, so 20 - 67 + 7 = -40. Exactly spent: Agility 3, Build 1, Appearance 1 and Psyche -1
    // come to 15 + 3 + 3 - 1 = 20.
    const std::vector<Case> cases = {
        {"overspent by 40",
         {"<ATT_AGILITY>5</ATT_AGILITY>", "<ATT_APPEARANCE>4</ATT_APPEARANCE>", "<ATT_BUILD>2</ATT_BUILD>",
          "<ATT_CREATIVITY>-1</ATT_CREATIVITY>", "<ATT_FITNESS>-1</ATT_FITNESS>",
          "<ATT_INFLUENCE>-1</ATT_INFLUENCE>", "<ATT_KNOWLEDGE>-1</ATT_KNOWLEDGE>",
          "<ATT_PERCEPTION>-1</ATT_PERCEPTION>", "<ATT_PSYCHE>-1</ATT_PSYCHE>",
          "<ATT_WILLPOWER>-1</ATT_WILLPOWER>"},
         -40,
         true},
        {"within the pool", {"<ATT_AGILITY>3</ATT_AGILITY>"}, 5, false},
        {"exactly spent",
         {"<ATT_AGILITY>3</ATT_AGILITY>", "<ATT_BUILD>1</ATT_BUILD>", "<ATT_APPEARANCE>1</ATT_APPEARANCE>",
          "<ATT_PSYCHE>-1</ATT_PSYCHE>"},
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string content;
        for (const auto& line : c.lines) {
            content += line + "\r\n";
        }

        EXPECT_EQ(std::nullopt, Load(content));

        EXPECT_EQ(Record().AttributePointsLeft, c.pointsLeft);
        EXPECT_EQ(m_rules.Shown().AttPoints, std::to_string(c.pointsLeft));
        // The red flag must agree with the final total: red for -40, not for 5 or for exactly 0.
        EXPECT_EQ(m_rules.Shown().AttPointsRed, c.red);
    }
}

// ---------------------------------------------------------------- reading: line structure

TEST_F(CharacterFileTest, readValueOverSeveralLines_joinedWithoutLineBreak)
{
    // A value may run over CR LF, LF or lone CR breaks, which are dropped from it; because lines
    // are joined with no break, a closing tag split across lines still closes the element once
    // joined, and only the first closing tag ends it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<NAME>Ann\r\nBell</NAME>\r\n", "AnnBell"}, {"<NAME>Ann\nBell</NAME>\n", "AnnBell"},
        {"<NAME>A\r\n\r\nB</NAME>\r\n", "AB"},       {"<NAME>Ann</NA\r\nME>\r\n", "Ann"},
        {"<NAME>Ann<\r\n/NAME>\r\n", "Ann"},         {"<NAME>Ann</\r\nNAME\r\n>tail\r\n", "Ann"},
        {"<NAME>\r\nAnn</NAME></NAME>\r\n", "Ann"},  {"<NAME>Ann\rBell</NAME>\r", "AnnBell"},
    };
    for (const auto& [content, name] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(std::nullopt, Load(content));
        EXPECT_EQ(Record().Name, name);
    }
}

// Each case holds the same two elements with different line ends: LF, lone CR, a missing last
// break, trailing blank lines, CR then LF, and a leading UTF-8 byte order mark that is skipped.
TEST_F(CharacterFileTest, readLineEnds_crLfLfCrAndMissingLastBreak)
{
    const std::vector<std::string> cases = {
        "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
        "<NAME>Ann</NAME>\n<ATT_BUILD>2</ATT_BUILD>\n",
        "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>",
        "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n\r\n\r\n",
        "<NAME>Ann</NAME>\n<ATT_BUILD>2</ATT_BUILD>\n\n",
        "<NAME>Ann</NAME>\r<ATT_BUILD>2</ATT_BUILD>\r",
        "<NAME>Ann</NAME>\r<ATT_BUILD>2</ATT_BUILD>\n",
        "\xEF\xBB\xBF<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
    };
    for (const auto& content : cases) {
        SCOPED_TRACE(content);
        // Every form must load with no stop and give the same name and Build.
        EXPECT_EQ(Load(content), std::nullopt);
        EXPECT_EQ(Record().Name, "Ann");
        EXPECT_EQ(Attribute(kBuild), 2);
    }
}

// A bad line ends the read: lines before it are kept, the rest is not loaded, and the returned
// number is that of the bad line, here 3.
TEST_F(CharacterFileTest, readStops_atFirstBadLineKeepingWhatCameBefore)
{
    struct Case {
        const char* label;
        std::string badLine;
        int16_t pilotLevel; // what the bad line itself leaves in Pilot
    };
    // Empty or blank lines, lines without a whole tag, an empty or non-numeric SETTING, and
    // unreadable skill values all stop the read. In the cases whose trouble lies after the dash,
    // level 2 is already stored when the rest is found bad, so Pilot keeps 2 with no
    // specializations.
    const std::vector<Case> cases = {
        {"empty line", "", 0},
        {"line of blanks", "   ", 0},
        {"no opening bracket", "NAME>Bob</NAME>", 0},
        {"no closing bracket", "<NAME", 0},
        {"closing bracket only before", "> <NAME", 0},
        {"empty setting", "<SETTING></SETTING>", 0},
        {"setting not a number", "<SETTING>two</SETTING>", 0},
        {"skill level not a number", "<SKILL_PILOT>x</SKILL_PILOT>", 0},
        {"skill level out of range", "<SKILL_PILOT>40000</SKILL_PILOT>", 0},
        {"skill level empty", "<SKILL_PILOT></SKILL_PILOT>", 0},
        {"skill value begins with dash", "<SKILL_PILOT>-2</SKILL_PILOT>", 0},
        {"skill value ends with dash", "<SKILL_PILOT>2-</SKILL_PILOT>", 2},
        {"specializations not a number", "<SKILL_PILOT>2-x</SKILL_PILOT>", 2},
        {"specializations out of range", "<SKILL_PILOT>2-99999</SKILL_PILOT>", 2},
        {"specializations below 0", "<SKILL_PILOT>2- -1</SKILL_PILOT>", 2},
        {"specializations at the 16-bit minimum", "<SKILL_PILOT>2- -32768</SKILL_PILOT>", 2},
        {"element never closed", "<NAME>Bob", 0},
        {"closed with other capitals", "<Name>Bob</NAME>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string content =
            CrLfLines({"<NAME>Ann</NAME>", "<ATT_AGILITY>1</ATT_AGILITY>", c.badLine,
                       "<ATT_BUILD>2</ATT_BUILD>", "<ATT_WILLPOWER>1</ATT_WILLPOWER>"});

        EXPECT_EQ(Load(content), 3);

        EXPECT_EQ(Record().Name, "Ann");
        EXPECT_EQ(Attribute(kAgility), 1);
        EXPECT_EQ(Attribute(kBuild), 0);
        EXPECT_EQ(Attribute(kWillpower), 0);
        EXPECT_EQ(Level(kPilot), c.pilotLevel);
        EXPECT_EQ(Count(kPilot), 0);
        // The end steps ran: category 0 on show and the skill points worked out.
        EXPECT_EQ(Record().CurrentCategory, 0);
        EXPECT_EQ(m_rules.Shown().SkillCats, 0);
        // Pilot costs its level squared: 40 is left with no Pilot, and 40 - 4 = 36 when the bad
        // line left it at 2.
        EXPECT_EQ(Record().SkillPointsLeft, 40 - c.pilotLevel * c.pilotLevel);
        EXPECT_EQ(m_rules.Shown().Rows[kPilot.row].LevelText, std::to_string(c.pilotLevel));
    }
}

// "PIL" names Pilot and Pilot Starship; the dash with nothing after it stops the read after the
// first of them in slot order is stored.
TEST_F(CharacterFileTest, readStopAtDashInSkillValue_storesOnlyFirstMatchingSkill)
{
    EXPECT_EQ(Load(CrLfLines({"<SKILL_PIL>2-</SKILL_PIL>"})), 1);

    EXPECT_EQ(Level(kPilot), 2);
    EXPECT_EQ(Level(kPilotStarship), 0);
}

// Blank lines and line ends at the very end leave nothing unread and count as no stop; a blank
// line with text after it stops at that blank line.
TEST_F(CharacterFileTest, readStopWarning_onlyWhenTextIsLeftUnread)
{
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"<NAME>Ann</NAME>\r\n\r\n", std::nullopt},
        {"<NAME>Ann</NAME>\r\n\r\n\r\n\n\r\n", std::nullopt},
        {"\r\n", std::nullopt},
        {"", std::nullopt},
        {"<NAME>Ann</NAME>\r\n\r\n\r\n<ATT_BUILD>2</ATT_BUILD>\r\n", 2},
        {"<NAME>Ann</NAME>\r\n<NAME>Bob\r\n\r\n", 2},
        {"<NAME>Ann</NAME>\r\n<SETTING>x</SETTING>\r\n", 2},
        {"\r\n<NAME>Ann</NAME>\r\n", 1},
        {"<NAME>Ann</NAME>\r\r<ATT_BUILD>2</ATT_BUILD>\r", 2},
        {"<NAME>Ann</NAME>\r\n\r<ATT_BUILD>2</ATT_BUILD>", 2},
        {"<NAME>Ann</NAME>\r\r\n<ATT_BUILD>2</ATT_BUILD>\r\n", 2},
        {"\xEF\xBB\xBF", std::nullopt},
        {"\xEF\xBB\xBF\r\n", std::nullopt},
    };
    for (const auto& [content, stoppedAt] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(Load(content), stoppedAt);
    }
}

// ReadCharacterFile is called directly because Load hands back only the stop line, and this case
// needs the whole report.
TEST_F(CharacterFileTest, readTextAfterAClosingTag_droppedAndItsFirstLineNamed)
{
    struct Case {
        const char* label;
        std::string content;
        std::optional<int> textAfterOnLine;
        std::string name;
        int16_t build;
    };
    const std::vector<Case> cases = {
        {"two elements on one line", "<NAME>Ann</NAME><ATT_BUILD>2</ATT_BUILD>\r\n", 1, "Ann", 0},
        {"blanks and tabs after the closing tag", "<NAME>Ann</NAME> \t \r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
         std::nullopt, "Ann", 2},
        {"text before the opening tag", "name: <NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n",
         std::nullopt, "Ann", 2},
        {"a value over two lines, text after it on the second",
         "<NAME>Ann\r\nBell</NAME>!\r\n<ATT_BUILD>2</ATT_BUILD>\r\n", 2, "AnnBell", 2},
        {"the first of several such lines",
         "<NAME>Ann</NAME>\r\n<ATT_BUILD>2</ATT_BUILD>x\r\n<ATT_AGILITY>1</ATT_AGILITY>y\r\n", 2, "Ann", 2},
        {"carriage returns alone between the elements", "<NAME>Ann</NAME>\r<ATT_BUILD>2</ATT_BUILD>\r",
         std::nullopt, "Ann", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The same preparation Load does, repeated by hand since Load is not used here.
        m_rules.ResetCharacter();
        m_rules.ClearSuppressChange();
        MemorySource source(c.content);

        const auto report = CharacterFile::ReadCharacterFile(source, m_rules);

        EXPECT_EQ(report.textAfterElementLine, c.textAfterOnLine);
        EXPECT_EQ(report.stoppedAtLine, std::nullopt);
        EXPECT_EQ(Record().Name, c.name);
        EXPECT_EQ(Attribute(kBuild), c.build);
    }
}

// Content handed over in pieces must give the same report and the same rules state as the same
// content read whole, even when a piece boundary falls inside a tag, a CR LF pair or a long value.
TEST_F(CharacterFileTest, readContentArrivingInPieces_givesTheSameCharacterAndReport)
{
    BuildSampleCharacter("Ann");
    const std::string saved = CharacterFile::ComposeCharacterFile(m_rules).bytes;
    // The contents cover a plain saved file, values broken by lone CRs with text after elements, a
    // name longer than the name box so nameCut is set, and an element left open at the end.
    const std::vector<std::pair<const char*, std::string>> contents = {
        {"a saved character", saved},
        {"values over several lines, lone carriage returns and text after elements",
         "\xEF\xBB\xBF<NAME>A\rn\r\nn</NA\nME>x\r<SETTING>\r3</SETTING>\n<ATT_BUILD>-2</ATT_BUILD>\r\n"
         "<SKILL_PIL>2-1</SKILL_PIL>\r\n\r\n<ATT_AGILITY>1</ATT_AGILITY>"},
        {"a name longer than the name box", "<NAME>" + std::string(40'000, 'n') + "</NAME>\r\n" + saved},
        {"an element that never closes", saved + "<NAME>" + std::string(5'000, 'x') + "\r\n</NAME"},
    };
    for (const auto& [label, bytes] : contents) {
        SCOPED_TRACE(label);
        m_rules.ResetCharacter();
        m_rules.ClearSuppressChange();
        MemorySource whole(bytes);
        const auto atOnce = CharacterFile::ReadCharacterFile(whole, m_rules);
        // The whole-content read sets the expected report and snapshot for every piece size below.
        const CharacterRules::State state = m_rules.Snapshot();
        for (const std::vector<std::size_t>& pieces :
             {std::vector<std::size_t>{1}, std::vector<std::size_t>{2, 3},
              std::vector<std::size_t>{7, 1, 4096}}) {
            // Resetting before each read keeps values from the previous read from making the
            // snapshots equal by themselves.
            m_rules.ResetCharacter();
            m_rules.ClearSuppressChange();
            testing::PieceSource source(bytes, pieces);

            const auto inPieces = CharacterFile::ReadCharacterFile(source, m_rules);

            EXPECT_EQ(inPieces.stoppedAtLine, atOnce.stoppedAtLine);
            EXPECT_EQ(inPieces.textAfterElementLine, atOnce.textAfterElementLine);
            EXPECT_EQ(inPieces.nameCut, atOnce.nameCut);
            EXPECT_TRUE(m_rules.Snapshot() == state);
        }
    }
}

TEST_F(CharacterFileTest, readUnknownTagsAndUnmatchedSkills_skippedAndReadingGoesOn)
{
    const std::string content =
        CrLfLines({"<COMMENT>anything</COMMENT>", "<SKILL_GARDENING>x</SKILL_GARDENING>", "<>empty tag</>",
                   "<NAME>Ann</NAME>"});

    EXPECT_EQ(Load(content), std::nullopt);

    EXPECT_EQ(Record().Name, "Ann");
}

TEST_F(CharacterFileTest, readHugeElementNeverClosed_swallowsTheRestAndStops)
{
    const std::string line(98, 'x');
    std::string manyLines = "<NAME>Ann</NAME>\r\n<NAME>";
    while (manyLines.size() < 10'000'000) {
        manyLines += line + "\r\n";
    }
    const std::string oneLine = "<NAME>Ann</NAME>\r\n<NAME>" + std::string(10'000'000, '<') + "\r\n";

    // std::as_const gives both pointers the type const std::string*, so they fit one initializer
    // list.
    for (const std::string* content : {&std::as_const(manyLines), &oneLine}) {
        EXPECT_EQ(Load(*content), 2);
        EXPECT_EQ(Record().Name, "Ann");
    }
}

} // namespace
} // namespace vantorel
