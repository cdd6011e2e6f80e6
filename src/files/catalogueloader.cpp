#include "files/catalogueloader.h"

#include "core/cataloguelines.h"
#include "files/windows1252.h"

#include <array>
#include <cstdint>
#include <utility>

namespace vantorel {

namespace {

// Stores each skill as its line ends. A line's name and requirement are only
// measured while they stream past, and fetched once the line turns out to
// store a skill, so a line of a gigabyte that stores nothing costs no memory.
class SkillStore final : public CatalogueLineSink {
  public:
    SkillStore(ByteSource& source, SkillCatalogue& catalogue) : m_source(source), m_catalogue(catalogue) {}

    // The chunk the scanner takes next; fields that lie in it are taken from it.
    void InHand(const ContentChunks::Chunk& chunk) { m_chunk = chunk; }

    // Whether fetching a field failed; nothing is stored from then on.
    bool Failed() const { return m_failed; }

    void TakeField(CatalogueField field, std::string_view piece, std::uint64_t offset) override
    {
        if (field == CatalogueField::Category) {
            return;
        }
        Range& range = m_ranges[field == CatalogueField::Name ? 0 : 1];
        range.from = range.to == 0 ? offset : range.from;
        range.to = offset + piece.size();
    }

    void EndLine(const CatalogueLine& line) override
    {
        std::array<std::string, 2> fields;
        if (line.slot && !m_failed) {
            m_failed = !Fetch(m_ranges[0], fields[0]) || !Fetch(m_ranges[1], fields[1]);
            if (!m_failed) {
                m_catalogue.Store(*line.slot, fields[0], fields[1]);
            }
        }
        m_ranges = {};
    }

  private:
    // Where a field lies in the content; `to` is 0 while nothing of it came.
    struct Range final {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
    };

    // The field's bytes, decoded: from the chunk in hand when they lie in it,
    // as they nearly always do, else read again.
    bool Fetch(Range range, std::string& text)
    {
        if (range.to == 0) {
            return true;
        }
        const std::uint64_t chunkEnd = m_chunk.offset + m_chunk.bytes.size();
        if (range.from >= m_chunk.offset && range.to <= chunkEnd) {
            text =
                Windows1252::Decode(m_chunk.bytes.substr(range.from - m_chunk.offset, range.to - range.from));
            return true;
        }
        std::string bytes(static_cast<std::size_t>(range.to - range.from), '\0');
        if (m_source.ReadAt(range.from, bytes) != static_cast<std::ptrdiff_t>(bytes.size())) {
            return false;
        }
        text = Windows1252::Decode(bytes);
        return true;
    }

    ByteSource& m_source;
    SkillCatalogue& m_catalogue;
    ContentChunks::Chunk m_chunk{};
    std::array<Range, 2> m_ranges{}; // the name's and the requirement's
    bool m_failed = false;
};

CatalogueOutcome ReadCatalogue(ByteSource& source, SkillCatalogue& catalogue)
{
    SkillStore store(source, catalogue);
    CatalogueLineScanner scanner(store);
    ContentChunks chunks(source);
    while (const auto chunk = chunks.Next()) {
        store.InHand(*chunk);
        const bool goOn = scanner.Scan(chunk->bytes, chunk->offset);
        if (store.Failed()) {
            return CatalogueOutcome::FailedPartway;
        }
        if (!goOn) {
            return CatalogueOutcome::Stopped;
        }
    }
    if (chunks.Failed()) {
        return CatalogueOutcome::FailedPartway;
    }
    const bool goOn = scanner.Finish();
    if (store.Failed()) {
        return CatalogueOutcome::FailedPartway;
    }
    return goOn ? CatalogueOutcome::Complete : CatalogueOutcome::Stopped;
}

} // namespace

bool ReadSkillCatalogue(ByteSource& source, SkillCatalogue& catalogue)
{
    return ReadCatalogue(source, catalogue) == CatalogueOutcome::Complete;
}

bool ReadSkillCatalogue(std::string_view bytes, SkillCatalogue& catalogue)
{
    MemorySource source(bytes);
    return ReadSkillCatalogue(source, catalogue);
}

CatalogueFileOutcome LoadCatalogueFile(const std::string& path, SkillCatalogue& catalogue)
{
    return ReadCatalogueFile(path, [&catalogue](ByteSource& file) { return ReadCatalogue(file, catalogue); });
}

void LoadSkillCatalogue(const std::string& name, const std::string& programDirectory,
                        SkillCatalogue& catalogue)
{
    // Each file from an empty catalogue: the copy must not inherit rows or
    // flags the first file stored before it failed.
    std::array<SkillCatalogue, 2> read;
    std::size_t next = 0;
    const auto serving = SearchStartUpCatalogue(name, programDirectory, [&](const StartUpPlace& place) {
        return LoadCatalogueFile(place.path, read[next++]).outcome;
    });
    catalogue = serving ? std::move(read[*serving]) : SkillCatalogue{};
}

} // namespace vantorel
