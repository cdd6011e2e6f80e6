/*
 * Tells whether paths name one file: by device and inode for files that exist, and by folder and
 * name for files not made yet. IdentityOf feeds FirstSharedOutput, which finds two outputs of one
 * command that would collide. CommandInputs keeps the identities of the files a command reads, so
 * that Refusal can stop an output from replacing one.
 */
#include "files/fileidentity.h"

#include "core/filenames.h"
#include "files/savetarget.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vantorel {

namespace {

std::optional<std::pair<std::uint64_t, std::uint64_t>> ExistingFile(const std::string& path)
{
    struct stat status {};
    // stat follows links, so a symbolic link and its target give one pair; a missing file or any
    // stat failure gives none.
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair<std::uint64_t, std::uint64_t>{status.st_dev, status.st_ino};
}

} // namespace

FileIdentity IdentityOf(const std::string& path)
{
    if (const auto file = ExistingFile(path)) {
        return {file->first, file->second, {}};
    }
    // The file is not there: the folder a save would use gives the identity, with the name the
    // file would take in it.
    const SaveTarget target = FindSaveTarget(path);
    struct stat folder {};
    if (target.problem.empty() && fstat(target.folder.Get(), &folder) == 0) {
        return {folder.st_dev, folder.st_ino, target.name};
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Last resort, with device and inode 0: the normalised absolute path, or the path as given
    // when absolute fails, so two spellings of one missing path still meet.
    return {0, 0, (error ? std::filesystem::path(path) : absolute).lexically_normal().native()};
}

void CommandInputs::Add(const std::string& path, const std::string& what)
{
    if (const auto file = ExistingFile(path)) {
        // emplace keeps the first entry for an identity, so a file added twice keeps its first
        // path and description.
        m_inputs.emplace(*file, std::pair{path, what});
    }
}

std::string CommandInputs::Refusal(const std::string& output) const
{
    // An output that does not exist yet can replace no input, so it is never refused.
    const auto file = ExistingFile(output);
    const auto input = file ? m_inputs.find(*file) : m_inputs.end();
    if (input == m_inputs.end()) {
        return {};
    }
    const auto& [path, what] = input->second;
    return "Could not write " + QuotedFileName(output) + ": it is the same file as " + what + " " +
           QuotedFileName(path) + ", which this command reads.";
}

std::optional<std::pair<std::size_t, std::size_t>> FirstSharedOutput(const std::vector<std::string>& outputs)
{
    std::vector<std::pair<FileIdentity, std::size_t>> identities;
    identities.reserve(outputs.size());
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        identities.emplace_back(IdentityOf(outputs[k]), k);
    }
    // Sorting by identity and then by position puts equal identities side by side, each run in the
    // order given.
    std::sort(identities.begin(), identities.end());
    std::optional<std::pair<std::size_t, std::size_t>> first;
    for (std::size_t k = 1; k < identities.size(); ++k) {
        if (identities[k].first == identities[k - 1].first) {
            // For outputs a, b, a, b the pairs are (0, 2) and (1, 3); the smaller second position
            // wins, so (0, 2) is told.
            const std::pair<std::size_t, std::size_t> shared{identities[k - 1].second, identities[k].second};
            // Sorted by position within one identity: the earlier pair in
            // the order given is the one to tell.
            if (!first || shared.second < first->second) {
                first = shared;
            }
        }
    }
    return first;
}

std::string SharedOutputProblem(const std::string& first, const std::string& second)
{
    // Equal spellings mean one path was named twice; otherwise the paths differ but reach one
    // file.
    if (first == second) {
        return "the output " + QuotedFileName(first) + " is given twice";
    }
    return "the outputs " + QuotedFileName(first) + " and " + QuotedFileName(second) + " are the same file";
}

} // namespace vantorel
