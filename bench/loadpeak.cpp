// Loads one file as the program does, so that scripts/bench.sh can measure
// the peak memory it takes from outside, under /usr/bin/time, beside the
// footprint of the same program that loads nothing.
//
//   loadpeak idle             the rules started on the full catalogue, nothing loaded
//   loadpeak character FILE   then the Load command on FILE
//   loadpeak catalogue FILE   then FILE read as the skill catalogue
//
// Exits 0 when the file was read, 1 when it could not be, 2 on a wrong call.

#include "benchfixture.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace vantorel;
    using namespace vantorel::bench;
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "idle" && argc == 2) {
        StartedRules started;
        return started.rules.Catalogue().SkillName[8][26].empty() ? 1 : 0;
    }
    if (argc != 3 || (what != "character" && what != "catalogue")) {
        std::fprintf(stderr, "usage: loadpeak idle | character FILE | catalogue FILE\n");
        return 2;
    }
    StartedRules started;
    if (what == "character") {
        return CharacterFile::LoadCharacterFile(argv[2], started.rules).ok ? 0 : 1;
    }
    SkillCatalogue catalogue;
    LoadSkillCatalogue(argv[2], "/nonexistent", catalogue);
    return 0;
}
