#pragma once

// The skill catalogues the fuzz targets build characters on, each read once.

#include "files/catalogueloader.h"
#include "fuzzcheck.h"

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

} // namespace vantorel::fuzz
