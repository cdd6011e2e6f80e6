#pragma once

// The character files and catalogue that the command-line tests run the
// program on.

namespace vantorel::testing {

// A Cinematic character of the sample catalogue, with a problem to report.
inline constexpr const char* kBren = "<NAME>Bren Oakhart</NAME>\r\n<SETTING>3</SETTING>\r\n"
                                     "<ATT_AGILITY>3</ATT_AGILITY>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n"
                                     "<SKILL_MELEE>3-1</SKILL_MELEE>\r\n<SKILL_FENCING>2</SKILL_FENCING>\r\n"
                                     "<SKILL_LOCKPICKING>4</SKILL_LOCKPICKING>\r\n";
// Reading stops at line 3; Dodge after it is never read.
inline constexpr const char* kHalf = "<NAME>Half</NAME>\r\n<SKILL_MELEE>2</SKILL_MELEE>\r\nbroken line\r\n"
                                     "<SKILL_DODGE>2</SKILL_DODGE>\r\n";
// A skill only the small catalogue below has.
inline constexpr const char* kCaver = "<NAME>Caver</NAME>\r\n<SKILL_SPELUNKING>2</SKILL_SPELUNKING>\r\n";
inline constexpr const char* kSmallCatalogue = "Spelunking\tFitness\r\n";

} // namespace vantorel::testing
