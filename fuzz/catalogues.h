#pragma once

// The skill catalogues the fuzz targets build characters on, each read once,
// and the tags a character file writes for them.

#include "core/texthelpers.h"
#include "files/catalogueloader.h"
#include "fuzzcheck.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace vantorel::fuzz {

// Reads a catalogue that must read in full; a finding otherwise.
inline SkillCatalogue ReadWholeCatalogue(std::string_view bytes)
{
    SkillCatalogue catalogue;
    Require(!bytes.empty() && ReadSkillCatalogue(bytes, catalogue), "the catalogue reads in full");
    return catalogue;
}

// The sample catalogue the program ships with (ZADUZIR_SAMPLE_CATALOGUE).
inline const SkillCatalogue& SampleCatalogue()
{
    static const SkillCatalogue catalogue = [] {
        std::ifstream file(ZADUZIR_SAMPLE_CATALOGUE, std::ios::binary);
        return ReadWholeCatalogue(
            std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    }();
    return catalogue;
}

// The closing tag of each attribute's line: "</ATT_", the first word of its
// caption upper-cased, ">". A box holding it cannot be written back.
inline const std::array<std::string, kAttributeCount>& AttributeClosingTags()
{
    static const std::array<std::string, kAttributeCount> tags = [] {
        std::array<std::string, kAttributeCount> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            std::string caption(AttributeCaption[i]);
            made[i] = "</ATT_" + ToUpper(GetToken(caption, ' ')) + ">";
        }
        return made;
    }();
    return tags;
}

} // namespace vantorel::fuzz
