/*
 * Runs the random-character command in a fixed order. The catalogue, the archetypes and the name
 * list are read first, and an unreadable catalogue or an unknown archetype ends the run with
 * status 2. Every output is then checked against the files the command reads and against files
 * already there, and any refusal stops the run before a byte is written. Only after that is the
 * seed printed and the batch passed to SaveRandomCharacters. RandomOutputs derives the numbered
 * file names that both the checks and the save use.
 */
#include "app/randomcommand.h"

#include "core/cataloguewording.h"
#include "core/datafilereport.h"
#include "core/filenames.h"
#include "core/randomcharacter.h"
#include "core/seededrandom.h"
#include "files/commandcatalogue.h"
#include "files/randombatch.h"
#include "files/randomdatafiles.h"
#include "files/startupsearch.h"

#include <filesystem>
#include <system_error>

namespace vantorel {

namespace {

// Every line of a refusal or a warning, as the command line tells them.
void Tell(std::ostream& errors, const std::string& line)
{
    errors << "zaduzir: " << line << '\n';
}

// Joins the names with ", " in the order the file gave them; an empty list gives an empty string.
std::string ArchetypeNames(const std::vector<Archetype>& archetypes)
{
    std::string names;
    for (const Archetype& archetype : archetypes) {
        names += (names.empty() ? "" : ", ") + archetype.Name;
    }
    return names;
}

// Why an output may not be written; empty when it may.
std::string Refusal(const std::string& output, const CommandInputs& inputs, bool force)
{
    // A clash with a file the command reads is told even under --force, and it is told ahead of
    // the exists reason.
    if (std::string refusal = inputs.Refusal(output); !refusal.empty()) {
        return refusal;
    }
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as existing. Any status
    // other than not_found refuses, and that includes an error that leaves the type unknown.
    if (!force &&
        std::filesystem::symlink_status(output, error).type() != std::filesystem::file_type::not_found) {
        return "Could not write " + QuotedFileName(output) + ": it exists; --force replaces it.";
    }
    return {};
}

} // namespace

std::vector<std::string> RandomOutputs(const RandomRequest& request)
{
    // Count 0 is the single-character form: the output name is used unchanged.
    if (request.count == 0) {
        return {request.output};
    }
    const std::size_t slash = request.output.rfind('/');
    const std::size_t dot = request.output.rfind('.');
    // The extension is the last dot after the last slash, and only when that dot is not the first
    // character after the slash. "out/hero.chr" with count 2 gives "out/hero-1.chr" and
    // "out/hero-2.chr". "a.b/hero" and "dir/.chr" have no extension, so they give "a.b/hero-1" and
    // "dir/.chr-1".
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = extension ? request.output.substr(0, dot) : request.output;
    const std::string suffix = extension ? request.output.substr(dot) : std::string();
    std::vector<std::string> outputs;
    outputs.reserve(static_cast<std::size_t>(request.count));
    for (int k = 1; k <= request.count; ++k) {
        outputs.push_back(stem + "-" + std::to_string(k) + suffix);
    }
    return outputs;
}

int RunRandom(const RandomRequest& request, const std::string& programDirectory, std::ostream& out,
              std::ostream& errors)
{
    const CommandCatalogue catalogue(request.catalogue, programDirectory);
    if (!catalogue.Problem().empty()) {
        Tell(errors, catalogue.Problem());
        return 2;
    }
    const ArchetypeFile archetypes = LoadArchetypes(std::string(kArchetypeFileName), programDirectory);
    if (archetypes.report.HasProblems()) {
        Tell(errors, ArchetypeReportSummary(archetypes.report));
    }
    const std::string wanted =
        request.archetype.empty() ? std::string(kBalancedArchetypeName) : request.archetype;
    const Archetype* archetype = FindArchetype(archetypes.archetypes, wanted);
    if (archetype == nullptr) {
        Tell(errors, "no archetype is called " + wording::Quoted(wanted) + "; the archetypes are " +
                         ArchetypeNames(archetypes.archetypes));
        return 2;
    }
    // value_or takes an already evaluated argument, so FreshSeed is called even when a seed was
    // given.
    const std::uint64_t seed = request.seed.value_or(FreshSeed());
    const NameList names = LoadNameList(std::string(kNameListFileName), programDirectory);
    // An empty list is told as well as one with problems, since either way the fallback name is
    // used; the message names that fallback for this archetype and seed.
    if (names.names.empty() || names.report.HasProblems()) {
        Tell(errors, NameListReportSummary(names.report, FallbackName(*archetype, seed)));
    }
    if (!catalogue.HoldsSkills()) {
        Tell(errors, "the skill catalogue holds no skills, so the characters have none");
    }

    // Nothing the command reads is written over, and, unless asked for,
    // nothing that is there; either way nothing at all is written.
    CommandInputs inputs;
    catalogue.AddTo(inputs);
    // Each start-up place the search reports for the two data files is marked as read, so none of
    // them can be chosen as an output.
    for (const auto& [name, what] : {std::pair{kArchetypeFileName, "the archetype file"},
                                     std::pair{kNameListFileName, "the name list"}}) {
        SearchStartUpPlaces(std::string(name), programDirectory, [&inputs, what](const StartUpPlace& place) {
            inputs.Add(place.path, what);
            return false;
        });
    }
    const std::vector<std::string> outputs = RandomOutputs(request);
    bool refused = false;
    // The loop does not stop at the first refusal, so every output that cannot be written is told
    // before the single "no character was written".
    for (const std::string& output : outputs) {
        if (const std::string refusal = Refusal(output, inputs, request.force); !refusal.empty()) {
            Tell(errors, refusal);
            refused = true;
        }
    }
    if (refused) {
        Tell(errors, "no character was written.");
        return 1;
    }

    // The seed is printed only once nothing was refused, and it is flushed before the saves, which
    // may take a while.
    if (!request.seed) {
        out << "Seed " << seed << ": give --seed " << seed << " to make the same characters again.\n"
            << std::flush;
    }
    SilentScreen screen;
    CharacterRules rules(screen, catalogue.Started());
    if (request.campaign) {
        // The campaign is set on the rules before any character is made, so every character in the
        // batch shares it.
        rules.SelectCampaignSetting(*request.campaign);
    }
    const RandomBatchOutcome saved = SaveRandomCharacters(rules, {*archetype, seed, names.names}, outputs);
    for (const std::string& line : saved.problems) {
        Tell(errors, line);
    }
    for (const std::string& line : saved.warnings) {
        Tell(errors, line);
    }
    // Warnings are told but leave the status at 0; only problems make it 1.
    return saved.problems.empty() ? 0 : 1;
}

} // namespace vantorel
