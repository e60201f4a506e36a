// The instruction line format: fixed head columns, a TAB, a note.
#include "line_format.h"

#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "short_copy.h"
#include "text_functions.h"

namespace trimmo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The head's width in columns; its separator columns (2, 11, 20, 22 and 26,
// counting from 1) are not stored.
constexpr std::size_t kHeadColumns = 110;

// Fills and copies of N >= 16 bytes in 16-byte blocks, laid from the end
// backwards (the first block may overlap the second). Written out without a
// loop, since the compiler turns a loop or a large fixed-size memset or
// memcpy into a string instruction with a slow start; and from the end,
// since the trailing-blank scan that reads these fields next loads the same
// blocks.
template <std::size_t N>
inline void FillBlanksFromEnd(char* p) {
  static_assert(N >= 16);
#if defined(__SSE2__)
  const __m128i blanks = _mm_set1_epi8(' ');
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (_mm_storeu_si128(reinterpret_cast<__m128i*>(p + N - 16 * (I + 1)), blanks), ...);
  }(std::make_index_sequence<N / 16>());
  if constexpr (N % 16 != 0) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), blanks);
#else
  FillBlanks(p, N);
#endif
}

template <std::size_t N>
inline void CopyFromEnd(char* to, const char* from) {
  static_assert(N >= 16);
#if defined(__SSE2__)
  auto copy16 = [to, from](std::size_t at) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (copy16(N - 16 * (I + 1)), ...);
  }(std::make_index_sequence<N / 16>());
  if constexpr (N % 16 != 0) copy16(0);
#else
  std::memcpy(to, from, N);
#endif
}

// A copy of a length the compiler cannot bound, so that it calls the library
// copy instead of expanding a string instruction.
inline void CopyVariable(char* to, const char* from, std::size_t n) {
#if defined(__GNUC__)
  asm("" : "+r"(n));
#endif
  std::memcpy(to, from, n);
}

// Lays the record's head fields from a line whose TAB, at `tab`, lies
// behind the type's separator (column 22): the register takes the part of
// its columns in front of the TAB. Neighbouring fields are copied together
// (code to aux3 are the record's bytes 1 to 8, as they are the line's
// columns 3 to 10).
inline void LayHead(const char* s, std::size_t tab, LineRecord& record) {
  char* const rec = reinterpret_cast<char*>(&record);
  record.marker = s[0];
  static_assert(offsetof(LineRecord, aux3) + sizeof record.aux3 - offsetof(LineRecord, code) == 8);
  std::memcpy(rec + offsetof(LineRecord, code), s + 2, 8);
  std::memcpy(record.mnemonic, s + 11, sizeof record.mnemonic);
  record.type = s[20];
  constexpr std::size_t kRegisterAt = 22;
  if (tab >= kRegisterAt + sizeof record.reg) {
    std::memcpy(record.reg, s + kRegisterAt, sizeof record.reg);
  } else {
    std::memset(record.reg, ' ', sizeof record.reg);
    std::memcpy(record.reg, s + kRegisterAt, tab - kRegisterAt);
  }
}

}  // namespace

FieldEnds ParseLine(std::string_view line, LineRecord& record) {
  const void* tab_at = line.empty() ? nullptr : std::memchr(line.data(), '\t', line.size());
  if (tab_at == nullptr) Halt("Input line format error");
  std::size_t tab = static_cast<std::size_t>(static_cast<const char*>(tab_at) - line.data());
  std::string_view note = line.substr(tab + 1);
  constexpr std::size_t kOperandAt = 26;

  if (tab >= kOperandAt && tab <= kHeadColumns) {
    // The usual line: every head field up to the operand lies in the line,
    // so the fields are copied from it directly.
    const char* const s = line.data();
    LayHead(s, tab, record);
    FillBlanksFromEnd<sizeof record.operand>(record.operand);
    CopyShort(record.operand, s + kOperandAt, tab - kOperandAt);

    FillBlanksFromEnd<sizeof record.note>(record.note);
    std::size_t note_end = note.size() < sizeof record.note ? note.size() : sizeof record.note;
    CopyShort(record.note, note.data(), note_end);

    std::size_t head_end = tab;
    while (head_end > kOperandAt && s[head_end - 1] == ' ') --head_end;
    while (note_end > 0 && record.note[note_end - 1] == ' ') --note_end;
    FieldEnds ends;
    ends.operand = static_cast<uint16_t>(head_end - kOperandAt);
    ends.note = static_cast<uint16_t>(note_end);
    return ends;
  }

  // The head is laid out in a blank buffer first, so that every field is
  // then a fixed-size copy: what lies past the head's end reads as blank.
  char head[kHeadColumns];
  FillBlanksFromEnd<sizeof head>(head);
  CopyVariable(head, line.data(), tab < sizeof head ? tab : sizeof head);
  record.marker = head[0];
  record.code = static_cast<unsigned char>(head[2]);
  record.aux1 = head[3];
  record.aux2 = head[4];
  std::memcpy(record.aux3, head + 5, sizeof record.aux3);
  std::memcpy(record.mnemonic, head + 11, sizeof record.mnemonic);
  record.type = head[20];
  std::memcpy(record.reg, head + 22, sizeof record.reg);
  CopyFromEnd<sizeof record.operand>(record.operand, head + 26);

  FillBlanksFromEnd<sizeof record.note>(record.note);
  std::size_t note_end = note.size() < sizeof record.note ? note.size() : sizeof record.note;
  CopyVariable(record.note, note.data(), note_end);

  // The fields end where the line's text does, less any blanks there: for
  // a trimmed line, mostly none.
  std::size_t head_end = tab < sizeof head ? tab : sizeof head;
  while (head_end > kOperandAt && head[head_end - 1] == ' ') --head_end;
  while (note_end > 0 && record.note[note_end - 1] == ' ') --note_end;
  FieldEnds ends;
  ends.operand = static_cast<uint16_t>(head_end > kOperandAt ? head_end - kOperandAt : 0);
  ends.note = static_cast<uint16_t>(note_end);
  return ends;
}

LineShape ShapeOfLine(std::string_view line) {
  LineShape shape;
  const void* tab_at = line.empty() ? nullptr : std::memchr(line.data(), '\t', line.size());
  if (tab_at == nullptr) return shape;  // ParseLine's to report
  const std::size_t tab = static_cast<std::size_t>(static_cast<const char*>(tab_at) - line.data());
  const std::size_t note_size = line.size() - tab - 1;
  constexpr std::size_t kFirstTab = 22;  // the type and its separator lie before it
  if (tab < kFirstTab || tab > kHeadColumns || note_size > sizeof LineRecord::note) return shape;
  const char* const s = line.data();
  shape.held_as_text = true;
  shape.tab = static_cast<uint16_t>(tab);

  constexpr std::size_t kOperandAt = 26;
  std::size_t head_end = tab;
  while (head_end > kOperandAt && s[head_end - 1] == ' ') --head_end;
  shape.ends.operand = static_cast<uint16_t>(head_end > kOperandAt ? head_end - kOperandAt : 0);
  std::size_t note_end = note_size;
  while (note_end > 0 && s[tab + note_end] == ' ') --note_end;
  shape.ends.note = static_cast<uint16_t>(note_end);

  // As WriteLine lays the record out: the marker, the head with its
  // separators blank up to its last non-blank byte, which is the one before
  // the TAB, then the note trimmed.
  const bool separators_blank = s[1] == ' ' && s[10] == ' ' && s[19] == ' ' && s[21] == ' ' &&
                                (tab <= 25 || s[25] == ' ');
  shape.written_as_is = separators_blank && s[0] != ' ' && s[tab - 1] != ' ' &&
                        note_end == note_size && (note_size == 0 || s[tab + 1] != ' ');
  return shape;
}

void ParseHeldLine(std::string_view line, std::size_t tab, FieldEnds ends, LineRecord& record) {
  const char* const s = line.data();
  LayHead(s, tab, record);
  CopyShort(record.operand, s + 26, ends.operand);
  CopyShort(record.note, s + tab + 1, ends.note);
}

void WriteLine(const LineRecord& r, int channel) {
  WriteLine(r, channel, Trimmed(r.operand, sizeof r.operand), Trimmed(r.note, sizeof r.note));
}

void WriteLine(const LineRecord& r, int channel, std::string_view operand,
               std::string_view note) {
  // laid out in the channel's buffer
  velt::WriteLaidOut(velt::OutputSinkOf(channel), kMostLineBytes,
                     [&](char* at) { return LayOutLine(r, at, operand, note); });
}

uint32_t LayOutLine(const LineRecord& r, char* const out, std::string_view operand,
                    std::string_view note) {
  // The head's columns up to the operand, code to aux3 (the record's bytes
  // 1 to 8, the line's columns 3 to 10) in one piece.
  const char* const rec = reinterpret_cast<const char*>(&r);
  out[0] = r.marker;
  out[1] = ' ';
  static_assert(offsetof(LineRecord, aux3) + sizeof r.aux3 - offsetof(LineRecord, code) == 8);
  std::memcpy(out + 2, rec + offsetof(LineRecord, code), 8);
  out[10] = ' ';
  std::memcpy(out + 11, r.mnemonic, sizeof r.mnemonic);
  out[19] = ' ';
  out[20] = r.type;
  out[21] = ' ';
  std::memcpy(out + 22, r.reg, sizeof r.reg);
  out[25] = ' ';

  // The head's blanks are found from the record's fields, not from `out`:
  // it was just written in small pieces, and wide loads of it would stall.
  // Its end is the operand's end, or, for a blank operand, found bytewise
  // in the 26 columns before it; it starts at the first non-blank column.
  constexpr std::size_t kOperandColumn = 26;
  std::size_t head_end =
      operand.empty() ? 0 : static_cast<std::size_t>(operand.data() + operand.size() - r.operand);
  if (head_end != 0) {
    // Only the operand's text up to its end: the line's end follows it.
    CopyShort(out + kOperandColumn, r.operand, head_end);
    head_end += kOperandColumn;
  } else {
    head_end = kOperandColumn;
    while (head_end > 0 && out[head_end - 1] == ' ') --head_end;
  }
  std::size_t head_begin = 0;
  while (head_begin < head_end && out[head_begin] == ' ') ++head_begin;

  char* p = out + head_end;
  *p++ = '\t';
  CopyShort(p, note.data(), note.size());
  p += note.size();
  std::memcpy(p, kLineEnd.data(), kLineEnd.size());
  p += kLineEnd.size();
  // Only a record whose marker is blank has leading blanks to drop.
  if (head_begin != 0) std::memmove(out, out + head_begin, static_cast<std::size_t>(p - out) - head_begin);
  return static_cast<uint32_t>(p - out - head_begin);
}

void WriteTextLine(int channel, std::string_view text) {
  WriteTextLine(velt::OutputSinkOf(channel), text);
}

}  // namespace trimmo
