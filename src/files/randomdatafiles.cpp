/*
 * Reads the archetype file and the name list as streams of lines, decodes each kept line as UTF-8
 * or Windows-1252, and records every place it looked in a report. ForEachLine drives either
 * ArchetypeReader or NameListReader, and gives an overlong line only its length, so memory stays
 * bounded. Open turns a path into an InputFile and fills a DataFileAttempt with where the file
 * was, its shown name and why it failed. FromPlace builds a result from one path.
 * FromStartUpPlaces walks the start-up places until a report has an attempt in use, and gathers
 * every attempt in order. The public functions only choose the reader and how the place is found.
 */
#include "files/randomdatafiles.h"

#include "core/cataloguewording.h"
#include "core/filenames.h"
#include "core/texthelpers.h"
#include "core/translate.h"
#include "files/characterfileformat.h"
#include "files/inputfile.h"
#include "files/linestream.h"
#include "files/startupsearch.h"
#include "files/windows1252.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace vantorel {

namespace {

namespace fs = std::filesystem;

using wording::Quoted;

// Most of a line that is kept; a longer line is only measured.
constexpr std::size_t kKeptLineBytes = ArchetypeReader::kLongestLine;

// The choice is made for the whole line: a line that is well-formed UTF-8 is kept byte for byte,
// and any other line is decoded as Windows-1252.
std::string DecodeLine(std::string_view bytes)
{
    return IsWellFormedUtf8(bytes) ? std::string(bytes) : Windows1252::Decode(bytes);
}

// Hands each line of `source` to `take(text)`, or its length to
// `overlong(length)` when it is longer than kKeptLineBytes. False when a
// read failed part-way.
template <typename Take, typename Overlong> bool ForEachLine(ByteSource& source, Take take, Overlong overlong)
{
    // `kept` is reused for every line; clearing it keeps its capacity, so a file of many short
    // lines does not allocate again for each one.
    LineStream lines(source);
    std::string kept;
    while (lines.NextLine()) {
        kept.clear();
        std::size_t length = 0;
        std::string_view piece;
        while (lines.NextPiece(piece)) {
            length += piece.size();
            // Only the first kKeptLineBytes bytes are stored, but `length` counts every piece. If
            // the limit were 100, a line of 105 bytes would keep 100 bytes, reach a length of 105
            // and go to `overlong`, and the kept bytes would be dropped.
            if (kept.size() < kKeptLineBytes) {
                kept.append(piece.substr(0, kKeptLineBytes - kept.size()));
            }
        }
        // A line of exactly kKeptLineBytes bytes is still taken. The limit is on raw bytes before
        // decoding, not on characters.
        if (length > kKeptLineBytes) {
            overlong(length);
        } else {
            take(DecodeLine(kept));
        }
    }
    // Lines already handed to `take` stay taken when this returns false; each caller decides
    // whether to use them.
    return !lines.Failed();
}

// Finds U+0080 to U+009F as UTF-8 writes them: the byte 0xC2 followed by a byte from 0x80 to 0x9F.
// In well-formed UTF-8 a 0xC2 byte can only start a character, so a match is never the tail of
// another character. A lone 0xC2 at the end is never matched.
bool HasC1Control(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (static_cast<unsigned char>(text[i]) == 0xC2 && next >= 0x80 && next <= 0x9F) {
            return true;
        }
    }
    return false;
}

// Says that the line gives no name, and why.
std::string GivesNoName(const std::string& reason)
{
    return FormatText(Translate("Files", "%1; the line gives no name"), {reason});
}

// Reads a name list line by line.
class NameListReader final {
  public:
    void TakeLine(std::string_view line)
    {
        // Every line bumps the count, even a skipped one, so a problem carries the line's number
        // as it stands in the file.
        const long long number = ++m_check.lineCount;
        const std::string_view name = TrimBlanksAndTabs(line);
        // Blank lines, "#" comments and every line after the list is full are dropped without a
        // problem.
        if (name.empty() || name.front() == '#' || m_full) {
            return;
        }
        // The limit is checked only when one more valid-looking line arrives. With kMostNames
        // names taken, that line is reported once and sets m_full. After that, no line is
        // reported, even a bad one.
        if (m_names.size() >= NameList::kMostNames) {
            m_full = true;
            m_check.AddProblem(number,
                               FormatText(Translate("Files", "a list holds at most %1 names, so the names "
                                                             "from here on are not used"),
                                          {std::to_string(NameList::kMostNames)}));
            return;
        }
        // A rejected line is reported and does not count toward kMostNames.
        if (const std::string problem = WhyNoName(name); !problem.empty()) {
            m_check.AddProblem(number, GivesNoName(problem));
            return;
        }
        m_names.emplace_back(name);
    }

    // An overlong line is reported even if it would have been blank or a comment, because its text
    // is never seen. Once the list is full it is silent like every other line.
    void TakeOverlongLine(std::size_t length)
    {
        const long long number = ++m_check.lineCount;
        if (!m_full) {
            m_check.AddProblem(
                number,
                GivesNoName(FormatText(Translate("Files", "the line is %1 bytes long, and a name holds at "
                                                          "most %2 characters"),
                                       {std::to_string(length), std::to_string(NameList::kLongestName)})));
        }
    }

    NameList Finish(DataFileAttempt attempt)
    {
        // itemCount is the number of names kept, not the number of lines. The check and the names
        // are moved out, so Finish is meant for one call only.
        m_check.itemCount = static_cast<long long>(m_names.size());
        attempt.check = std::move(m_check);
        NameList list;
        list.names = std::move(m_names);
        list.report.attempts.push_back(std::move(attempt));
        return list;
    }

  private:
    // Why `name` cannot be a character's name that a character file holds;
    // empty when it can.
    static std::string WhyNoName(std::string_view name)
    {
        // The length is counted in characters with CharacterCount, not in bytes. The checks run in
        // order and the first one that fails gives the reason.
        if (CharacterCount(name) > NameList::kLongestName) {
            return FormatText(
                Translate("Files", "the name is %1 characters long, and a name holds at most %2"),
                {std::to_string(CharacterCount(name)), std::to_string(NameList::kLongestName)});
        }
        // C0 controls, DEL, and the C1 controls that stand for the bytes
        // Windows-1252 leaves undefined.
        const bool controls = std::any_of(name.begin(), name.end(),
                                          [](char c) {
                                              const auto byte = static_cast<unsigned char>(c);
                                              return byte < 0x20 || byte == 0x7F;
                                          }) ||
                              HasC1Control(name);
        if (controls) {
            return FormatText(Translate("Files", "the name %1 holds control characters"), {Quoted(name)});
        }
        // Each character that Windows-1252 cannot encode is quoted and listed, separated by ", ".
        if (const Windows1252::Encoded encoded = Windows1252::Encode(name); !encoded.Complete()) {
            std::string characters;
            for (const std::string& character : encoded.unencodable) {
                characters += (characters.empty() ? "" : ", ") + Quoted(character);
            }
            return FormatText(Translate("Files", "a character file cannot hold %1 of the name %2"),
                              {characters, Quoted(name)});
        }
        // A name holding the tag that closes a name in a character file cannot be saved in one, so
        // the line gives no name.
        if (name.find(characterfileformat::kNameClosingTag) != std::string_view::npos) {
            return FormatText(Translate("Files", "a character file cannot hold \"%1\" inside a name"),
                              {characterfileformat::kNameClosingTag});
        }
        return {};
    }

    std::vector<std::string> m_names;
    DataFileCheck m_check;
    // Set when a line arrives after kMostNames names; from then on TakeLine and TakeOverlongLine
    // ignore lines apart from counting them.
    bool m_full = false;
};

fs::path PathFromUtf8(const std::string& name)
{
    // Building from std::u8string makes std::filesystem read the bytes as UTF-8, whatever the
    // narrow encoding of the locale.
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Opens `path` as the catalogue is opened (a regular file only); on failure
// the attempt says why and nothing is given.
std::optional<InputFile> Open(const fs::path& path, DataFileAttempt& attempt)
{
    std::error_code error;
    // The absolute form is only used for display. If it cannot be made, the path is shown as
    // given.
    const fs::path shown = fs::absolute(path, error);
    attempt.path = ShownFileName(Utf8Of(error ? path : shown));
    std::string problem;
    std::optional<InputFile> file = InputFile::Open(Utf8Of(path), &problem);
    if (!file) {
        // The status check separates a missing file from one that exists but cannot be opened. A
        // missing file gets no reason text, and any other status result counts as Unreadable.
        const bool missing = fs::status(path, error).type() == fs::file_type::not_found;
        attempt.outcome = missing ? DataFileAttempt::Outcome::Missing : DataFileAttempt::Outcome::Unreadable;
        attempt.whyUnreadable = missing ? std::string() : problem;
    }
    return file;
}

ArchetypeFile ArchetypesFrom(ByteSource& source, DataFileAttempt attempt)
{
    ArchetypeReader reader;
    const bool whole = ForEachLine(
        source, [&reader](std::string_view line) { reader.TakeLine(line); },
        [&reader](std::size_t length) { reader.TakeOverlongLine(length); });
    ArchetypeFile file;
    // After a partial read, whatever the reader took is discarded and only the built-in Balanced
    // archetype is given. attempt.check stays as it came in.
    if (!whole) {
        attempt.outcome = DataFileAttempt::Outcome::Unreadable;
        attempt.whyUnreadable =
            FormatText(Translate("Files", "reading it failed partway (%1)"), {source.Problem()});
        file.archetypes = {BalancedArchetype()};
    } else {
        attempt.outcome = DataFileAttempt::Outcome::Read;
        // On a whole read, the reader's problems go into the attempt's check.
        file.archetypes = reader.Finish(attempt.check);
    }
    file.report.attempts.push_back(std::move(attempt));
    return file;
}

NameList NamesFrom(ByteSource& source, DataFileAttempt attempt)
{
    NameListReader reader;
    const bool whole = ForEachLine(
        source, [&reader](std::string_view line) { reader.TakeLine(line); },
        [&reader](std::size_t length) { reader.TakeOverlongLine(length); });
    // A partial read gives no names at all, not the names taken before the failure.
    if (!whole) {
        attempt.outcome = DataFileAttempt::Outcome::Unreadable;
        attempt.whyUnreadable =
            FormatText(Translate("Files", "reading it failed partway (%1)"), {source.Problem()});
        NameList none;
        none.report.attempts.push_back(std::move(attempt));
        return none;
    }
    attempt.outcome = DataFileAttempt::Outcome::Read;
    return reader.Finish(std::move(attempt));
}

// One place: the file at `path`, read with `from`, or what kept it from being read.
template <typename Result, typename From> Result FromPlace(const fs::path& path, std::string where, From from)
{
    DataFileAttempt attempt;
    attempt.where = std::move(where);
    std::optional<InputFile> file = Open(path, attempt);
    if (!file) {
        // When the file could not be opened, `from` is called with no source and an empty attempt,
        // so each result type builds its own empty result (the archetype file still gets
        // Balanced). Its report is then replaced by the one attempt that says why.
        Result nothing = from(nullptr, DataFileAttempt{});
        nothing.report.attempts = {std::move(attempt)};
        return nothing;
    }
    return from(&*file, std::move(attempt));
}

// The file found as start-up finds the catalogue: every place looked at is
// in the report, up to the one whose file could be read.
template <typename Result, typename From>
Result FromStartUpPlaces(const std::string& name, const std::string& programDirectory, From from)
{
    Result found;
    std::vector<DataFileAttempt> attempts;
    // Each place's result overwrites `found`, while its attempts are added to `attempts`.
    // Returning true ends the search, which happens once this place's report has an attempt in
    // use. The result given is therefore that of the last place looked at, carrying every attempt
    // made.
    SearchStartUpPlaces(name, programDirectory, [&](const StartUpPlace& place) {
        found = FromPlace<Result>(PathFromUtf8(place.path), place.where, from);
        attempts.insert(attempts.end(), found.report.attempts.begin(), found.report.attempts.end());
        return found.report.InUse() != nullptr;
    });
    found.report.attempts = std::move(attempts);
    return found;
}

// Reads an open source, or gives what a file that could not be read leaves.
ArchetypeFile ArchetypesOrNone(ByteSource* source, DataFileAttempt attempt)
{
    // No source means the file was never opened. The report is left empty because FromPlace fills
    // it.
    if (source == nullptr) {
        return ArchetypeFile{{BalancedArchetype()}, {}};
    }
    return ArchetypesFrom(*source, std::move(attempt));
}

NameList NamesOrNone(ByteSource* source, DataFileAttempt attempt)
{
    return source == nullptr ? NameList{} : NamesFrom(*source, std::move(attempt));
}

} // namespace

ArchetypeFile LoadArchetypes(const std::string& name, const std::string& programDirectory)
{
    return FromStartUpPlaces<ArchetypeFile>(name, programDirectory, ArchetypesOrNone);
}

ArchetypeFile LoadArchetypeFile(const std::string& path)
{
    // An empty `where`, since this path is not one of the start-up places.
    return FromPlace<ArchetypeFile>(PathFromUtf8(path), "", ArchetypesOrNone);
}

ArchetypeFile ReadArchetypes(ByteSource& source)
{
    // The attempt has no path or place, because the source was opened elsewhere.
    return ArchetypesFrom(source, DataFileAttempt{});
}

NameList LoadNameList(const std::string& name, const std::string& programDirectory)
{
    return FromStartUpPlaces<NameList>(name, programDirectory, NamesOrNone);
}

NameList LoadNameListFile(const std::string& path)
{
    return FromPlace<NameList>(PathFromUtf8(path), "", NamesOrNone);
}

NameList ReadNameList(ByteSource& source)
{
    return NamesFrom(source, DataFileAttempt{});
}

} // namespace vantorel
