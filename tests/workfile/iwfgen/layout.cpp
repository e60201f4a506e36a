// Lays a work image out as file bytes: header first, then the sections in
// the chosen order without gaps; the header gets each section's position
// and count, then the description's overrides.
#include <algorithm>

#include "image.h"

namespace iwfgen {
namespace {

// Byte offsets of two header words: one takes the section's 1-based file position, the other its
// number of entries.
struct SectionSlots {
  int pos_offset;
  int count_offset;
};

// Header words of each section, in Section order.
constexpr SectionSlots kSlots[kSectionCount] = {
    {16, 20}, {32, 36}, {40, 44}, {48, 52}, {56, 60},
    {64, 68}, {72, 76}, {80, 84}, {88, 92},
};

// Must stay in the order of the Section enum, because SectionByKeyword casts the index of a match
// straight to a Section.
constexpr const char* kKeywords[kSectionCount] = {
    "names", "symbols", "parmdims", "blocks", "stmts",
    "exprs", "strings", "numbers", "longnames",
};

// Writes the low byte first whatever the host's byte order. The buffer must already hold four
// bytes from at; nothing is grown here.
void PutWord(std::vector<uint8_t>& out, size_t at, int32_t value) {
  uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

void AppendWord(std::vector<uint8_t>& out, int32_t value) {
  out.resize(out.size() + 4);
  PutWord(out, out.size() - 4, value);
}

void AppendStrings(std::vector<uint8_t>& out, const std::vector<CountedString>& list) {
  for (const CountedString& s : list) {
    // A declared length replaces only the prefix. The whole text still follows, so a description
    // can produce a length that disagrees with its string.
    AppendWord(out, s.declared_length.value_or(static_cast<int32_t>(s.text.size())));
    out.insert(out.end(), s.text.begin(), s.text.end());
  }
}

void AppendRecords(std::vector<uint8_t>& out, const std::vector<Record>& list) {
  for (const Record& r : list) out.insert(out.end(), r.bytes().begin(), r.bytes().end());
}

// Counts entries, not bytes; for the string sections that is the number of strings, however long
// they are.
size_t CountOf(const WorkImage& image, Section s) {
  switch (s) {
    case Section::kNames: return image.names.size();
    case Section::kSymbols: return image.symbols.size();
    case Section::kParmDims: return image.parmdims.size();
    case Section::kBlocks: return image.blocks.size();
    case Section::kStmts: return image.stmts.size();
    case Section::kExprs: return image.exprs.size();
    case Section::kStrings: return image.strings.size();
    case Section::kNumbers: return image.numbers.size();
    case Section::kLongNames: return image.long_names.size();
  }
  return 0;
}

void AppendSection(std::vector<uint8_t>& out, const WorkImage& image, Section s) {
  switch (s) {
    case Section::kNames: AppendStrings(out, image.names); break;
    case Section::kSymbols: AppendRecords(out, image.symbols); break;
    case Section::kParmDims: AppendRecords(out, image.parmdims); break;
    case Section::kBlocks: AppendRecords(out, image.blocks); break;
    case Section::kStmts: AppendRecords(out, image.stmts); break;
    case Section::kExprs: AppendRecords(out, image.exprs); break;
    case Section::kStrings: AppendStrings(out, image.strings); break;
    case Section::kNumbers: AppendStrings(out, image.numbers); break;
    case Section::kLongNames: AppendStrings(out, image.long_names); break;
  }
}

}  // namespace

// The match is exact, including case. An unknown keyword gives nullopt, so the caller can tell it
// from a section.
std::optional<Section> SectionByKeyword(std::string_view keyword) {
  for (int i = 0; i < kSectionCount; ++i) {
    if (keyword == kKeywords[i]) return static_cast<Section>(i);
  }
  return std::nullopt;
}

std::vector<uint8_t> BuildFile(const WorkImage& image) {
  // Works on a copy and adds each section the image did not list, in enum order. An empty order
  // therefore gives plain enum order.
  std::vector<Section> order = image.order;
  for (int i = 0; i < kSectionCount; ++i) {
    Section s = static_cast<Section>(i);
    if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
  }

  // The zeroed header is reserved first so that section positions already include it: the first
  // section starts at position 129.
  std::vector<uint8_t> out(kHeaderSize, 0);
  for (Section s : order) {
    const SectionSlots& slots = kSlots[static_cast<int>(s)];
    // The position must be taken before the section is appended. An empty section gets a count of
    // 0 and the same position as the section after it.
    PutWord(out, static_cast<size_t>(slots.pos_offset), static_cast<int32_t>(out.size() + 1));
    PutWord(out, static_cast<size_t>(slots.count_offset), static_cast<int32_t>(CountOf(image, s)));
    AppendSection(out, image, s);
  }
  // Applied after the loop so that an override replaces the computed word. The offset has to leave
  // four bytes inside the buffer.
  for (const auto& [offset, value] : image.header_overrides) {
    PutWord(out, static_cast<size_t>(offset), value);
  }
  // Truncation only shortens: a limit at or past the end changes nothing, and a negative one gives
  // an empty file. It comes last, so the header still describes the full layout.
  if (image.truncate_at && *image.truncate_at < static_cast<int64_t>(out.size())) {
    out.resize(static_cast<size_t>(std::max<int64_t>(0, *image.truncate_at)));
  }
  return out;
}

}  // namespace iwfgen
