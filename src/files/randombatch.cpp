/*
 * Makes a batch of random characters and saves each to its own path. The characters are made one
 * after another on this thread while writer threads save them. Each save's outcome lands in its
 * own slot, and after the writers' block ends the outcomes are told in path order as a count,
 * problems and warnings.
 */
#include "files/randombatch.h"

#include "core/silentscreen.h"
#include "files/characterfile.h"
#include "files/writerthreads.h"

#include <new>

namespace vantorel {

namespace {

// Saves waiting for the disk at once, and characters made ahead of them.
constexpr std::size_t kWriters = 8;
constexpr std::size_t kMadeAhead = 64;

// What became of one file; set by a writer thread, told in order at the end.
struct FileOutcome final {
    CharacterFile::SaveOutcome saved;
    // Set when memory ran out before the file reached a writer; saved then keeps its default.
    bool outOfMemory = false;
};

} // namespace

RandomBatchOutcome SaveRandomCharacters(const CharacterRules& started, const RandomCharacterRequest& request,
                                        const std::vector<std::string>& paths)
{
    SilentScreen screen;
    CharacterRules maker(screen, started);
    RandomCharacterRequest next = request;
    // Sized once and never resized, so the references the writers hold stay valid.
    std::vector<FileOutcome> outcomes(paths.size());
    {
        WriterThreads writers(WritersForDescriptors(kWriters), kMadeAhead);
        for (std::size_t k = 0; k < paths.size(); ++k) {
            FileOutcome& outcome = outcomes[k];
            try {
                // Seeds run on from the request's: seed 100 and three paths give 100, 101 and 102.
                next.seed = request.seed + k;
                MakeRandomCharacter(maker, next);
                // The composition is made here, as the lambda is built, so the writer saves this
                // character even while maker moves on to the next.
                writers.Run([&outcome, &path = paths[k],
                             composition = CharacterFile::ComposeCharacterFile(maker)]() noexcept {
                    outcome.saved = CharacterFile::SaveComposition(path, composition);
                });
            } catch (const std::bad_alloc&) {
                // A failure to make, compose or hand over a character marks only that file, and
                // the batch goes on.
                outcome.outOfMemory = true;
            }
        }
    }
    RandomBatchOutcome batch;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        FileOutcome& outcome = outcomes[k];
        // Checked first, since such a file's saved outcome was never set.
        if (outcome.outOfMemory) {
            batch.problems.push_back(CharacterFile::SaveOutOfMemory(paths[k]).problem);
        } else if (!outcome.saved.ok) {
            batch.problems.push_back(std::move(outcome.saved.problem));
        } else {
            ++batch.saved;
            // Saved but with the folder unconfirmed: the file is counted and its warning kept.
            if (outcome.saved.folderUnconfirmed) {
                batch.warnings.push_back(std::move(outcome.saved.problem));
            }
        }
    }
    return batch;
}

} // namespace vantorel
