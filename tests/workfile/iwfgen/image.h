// The in-memory picture of a work file that iwfgen builds before writing
// it: fixed-size records per section, counted strings, header overrides,
// the layout order and an optional truncation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace iwfgen {

enum class Section {
  kNames,
  kSymbols,
  kParmDims,
  kBlocks,
  kStmts,
  kExprs,
  kStrings,
  kNumbers,
  kLongNames,
};
constexpr int kSectionCount = 9;

enum class FieldKind { kInt, kText40 };

struct Field {
  const char* name;
  int offset;
  FieldKind kind;
};

// One fixed-size record; fields are set by name or by byte offset.
class Record {
 public:
  explicit Record(int size) : bytes_(static_cast<size_t>(size), 0) {}
  void SetWord(int offset, int32_t value);
  void SetText40(int offset, std::string_view text);
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

struct CountedString {
  std::string text;
  std::optional<int32_t> declared_length;  // written in place of the real one
};

struct WorkImage {
  std::vector<CountedString> names;
  std::vector<Record> symbols;
  std::vector<Record> parmdims;
  std::vector<Record> blocks;
  std::vector<Record> stmts;
  std::vector<Record> exprs;
  std::vector<CountedString> strings;
  std::vector<CountedString> numbers;
  std::vector<CountedString> long_names;
  std::vector<std::pair<int, int32_t>> header_overrides;  // offset, value
  std::vector<Section> order;                             // sections to put first
  std::optional<int64_t> truncate_at;
};

// Record sizes and field tables of each record kind.
constexpr int kHeaderSize = 128;
constexpr int kSymbolSize = 168;
constexpr int kParmDimSize = 32;
constexpr int kBlockSize = 32;
constexpr int kStmtSize = 64;
constexpr int kExprSize = 32;

struct RecordKind {
  const char* keyword;  // as written in a description
  int size;
  const Field* fields;
  int field_count;
};

const RecordKind* FindRecordKind(std::string_view keyword);
const Field* FindField(const RecordKind& kind, std::string_view name);
const RecordKind& HeaderKind();
const RecordKind& SymbolKind();
const RecordKind& ParmDimKind();
const RecordKind& BlockKind();
const RecordKind& StmtKind();
const RecordKind& ExprKind();

// Sets the field `name` of `record` (of kind `kind`) to an integer; the
// caller has checked that the field exists and is an integer field.
void SetInt(Record& record, const RecordKind& kind, std::string_view name, int32_t value);

// Lays the sections out, fills the header and returns the file's bytes
// (truncated when the image asks for it).
std::vector<uint8_t> BuildFile(const WorkImage& image);

// Section keyword of `order` lines ("names", "symbols", ...).
std::optional<Section> SectionByKeyword(std::string_view keyword);

}  // namespace iwfgen
