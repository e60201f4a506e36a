// Field tables of the header and of each record kind: names, byte offsets
// and whether a field is a 32-bit word or a 40-byte text.
#include <cstring>

#include "image.h"

namespace iwfgen {
namespace {

// Tables stand for two sorts of field: kInt takes 4 bytes at its offset, kText40 takes 40. Words
// absent here, such as 24 and 28, can be set only by raw offset, as in @24=1.
constexpr Field kHeaderFields[] = {
    {"NameTablePos", 16, FieldKind::kInt},  {"NameTableCount", 20, FieldKind::kInt},
    {"SymbolPos", 32, FieldKind::kInt},     {"SymbolCount", 36, FieldKind::kInt},
    {"ParmDimPos", 40, FieldKind::kInt},    {"ParmDimCount", 44, FieldKind::kInt},
    {"BlockPos", 48, FieldKind::kInt},      {"BlockCount", 52, FieldKind::kInt},
    {"StmtPos", 56, FieldKind::kInt},       {"StmtCount", 60, FieldKind::kInt},
    {"ExprPos", 64, FieldKind::kInt},       {"ExprCount", 68, FieldKind::kInt},
    {"StringPos", 72, FieldKind::kInt},     {"StringCount", 76, FieldKind::kInt},
    {"NumberPos", 80, FieldKind::kInt},     {"NumberCount", 84, FieldKind::kInt},
    {"LongNamePos", 88, FieldKind::kInt},   {"LongNameCount", 92, FieldKind::kInt},
};

// The 40-byte texts fix what follows them: KeyName covers 4 to 43, so Src starts at 44, and sName
// covers 96 to 135, so xn starts at 136. The words at 0, 88, 92 and 152 have no name.
constexpr Field kSymbolFields[] = {
    {"KeyName", 4, FieldKind::kText40}, {"Src", 44, FieldKind::kInt},
    {"Scope", 48, FieldKind::kInt},     {"Alc", 52, FieldKind::kInt},
    {"Use", 56, FieldKind::kInt},       {"T", 60, FieldKind::kInt},
    {"ns", 64, FieldKind::kInt},        {"ar", 68, FieldKind::kInt},
    {"offs", 72, FieldKind::kInt},      {"size", 76, FieldKind::kInt},
    {"fg", 80, FieldKind::kInt},        {"F2", 84, FieldKind::kInt},
    {"sName", 96, FieldKind::kText40},  {"xn", 136, FieldKind::kInt},
    {"yn", 140, FieldKind::kInt},       {"ParmDim", 144, FieldKind::kInt},
    {"Line", 148, FieldKind::kInt},     {"ElCt", 156, FieldKind::kInt},
};

// Named words start at 8; those at 0 and 4 have no name.
constexpr Field kParmDimFields[] = {
    {"pas", 8, FieldKind::kInt},  {"typ", 12, FieldKind::kInt},
    {"ary", 16, FieldKind::kInt}, {"lbn", 20, FieldKind::kInt},
    {"ubn", 24, FieldKind::kInt}, {"xty", 28, FieldKind::kInt},
};

// Eight words without a gap, from 0 to 31.
constexpr Field kBlockFields[] = {
    {"This", 0, FieldKind::kInt},  {"Link", 4, FieldKind::kInt},
    {"Name", 8, FieldKind::kInt},  {"Type", 12, FieldKind::kInt},
    {"Init", 16, FieldKind::kInt}, {"Stmt", 20, FieldKind::kInt},
    {"Done", 24, FieldKind::kInt}, {"Exit", 28, FieldKind::kInt},
};

// Sixteen words without a gap, so the last one, at 60, ends at byte 64.
constexpr Field kStmtFields[] = {
    {"Ln", 0, FieldKind::kInt},  {"Tp", 4, FieldKind::kInt},  {"Rt", 8, FieldKind::kInt},
    {"In", 12, FieldKind::kInt}, {"St", 16, FieldKind::kInt}, {"Dn", 20, FieldKind::kInt},
    {"P0", 24, FieldKind::kInt}, {"P1", 28, FieldKind::kInt}, {"P2", 32, FieldKind::kInt},
    {"P3", 36, FieldKind::kInt}, {"P4", 40, FieldKind::kInt}, {"P5", 44, FieldKind::kInt},
    {"I0", 48, FieldKind::kInt}, {"I1", 52, FieldKind::kInt}, {"I2", 56, FieldKind::kInt},
    {"I3", 60, FieldKind::kInt},
};

constexpr Field kExprFields[] = {
    {"Ty", 0, FieldKind::kInt},       {"RT", 4, FieldKind::kInt},
    {"RC", 8, FieldKind::kInt},       {"Pointer", 12, FieldKind::kInt},
    {"L", 16, FieldKind::kInt},       {"R", 20, FieldKind::kInt},
    {"X", 24, FieldKind::kInt},       {"Lnk", 28, FieldKind::kInt},
};

// N is deduced from the array, so the field count follows when a table gains or loses a row. Only
// a pointer to the table is stored, so the table must outlive the kind.
template <size_t N>
constexpr RecordKind MakeKind(const char* keyword, int size, const Field (&fields)[N]) {
  return RecordKind{keyword, size, fields, static_cast<int>(N)};
}

constexpr RecordKind kHeader = MakeKind("header", kHeaderSize, kHeaderFields);
constexpr RecordKind kSymbol = MakeKind("symbol", kSymbolSize, kSymbolFields);
constexpr RecordKind kParmDim = MakeKind("parmdim", kParmDimSize, kParmDimFields);
constexpr RecordKind kBlock = MakeKind("block", kBlockSize, kBlockFields);
constexpr RecordKind kStmt = MakeKind("stmt", kStmtSize, kStmtFields);
constexpr RecordKind kExpr = MakeKind("expr", kExprSize, kExprFields);

// Holds addresses, not copies: the parser tells kinds apart by comparing them with what
// HeaderKind() and its siblings return. A kind missing here cannot be found by its keyword.
constexpr const RecordKind* kKinds[] = {&kHeader, &kSymbol, &kParmDim,
                                        &kBlock,  &kStmt,   &kExpr};

}  // namespace

// The match is exact, including case; nullptr means that no kind has this keyword.
const RecordKind* FindRecordKind(std::string_view keyword) {
  for (const RecordKind* kind : kKinds) {
    if (keyword == kind->keyword) return kind;
  }
  return nullptr;
}

// Searches only the given kind's table, so the same name may have different offsets in different
// kinds. Returns nullptr for an unknown name, which ApplyFields turns into an error.
const Field* FindField(const RecordKind& kind, std::string_view name) {
  for (int i = 0; i < kind.field_count; ++i) {
    if (name == kind.fields[i].name) return &kind.fields[i];
  }
  return nullptr;
}

const RecordKind& HeaderKind() { return kHeader; }
const RecordKind& SymbolKind() { return kSymbol; }
const RecordKind& ParmDimKind() { return kParmDim; }
const RecordKind& BlockKind() { return kBlock; }
const RecordKind& StmtKind() { return kStmt; }
const RecordKind& ExprKind() { return kExpr; }

// Writes the low byte first whatever the host's byte order: -5 is 0xFFFFFFFB and becomes FB FF FF
// FF. Converting to unsigned first keeps the shifts well defined for negative values. An offset
// outside the record makes at() throw std::out_of_range, which ParseDescription does not catch.
void Record::SetWord(int offset, int32_t value) {
  uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) {
    bytes_.at(static_cast<size_t>(offset + i)) = static_cast<uint8_t>(u >> (8 * i));
  }
}

// Always writes 40 bytes, so an earlier longer text leaves nothing behind: "AB" becomes A, B and
// 38 blanks, with no NUL. Text beyond 40 bytes would be cut here, but ApplyFields refuses it
// first.
void Record::SetText40(int offset, std::string_view text) {
  for (int i = 0; i < 40; ++i) {
    size_t at = static_cast<size_t>(offset + i);
    bytes_.at(at) = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : ' ';
  }
}

// The name must be in the kind's table, because the result of FindField is used without a check;
// it is meant for fixed names such as xn, not for input.
void SetInt(Record& record, const RecordKind& kind, std::string_view name, int32_t value) {
  const Field* field = FindField(kind, name);
  record.SetWord(field->offset, value);
}

}  // namespace iwfgen
