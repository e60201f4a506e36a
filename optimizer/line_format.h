// Splitting, holding and writing the instruction lines of a listing.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "channels_write_inline.h"
#include "line_record.h"
#include "support.h"

namespace trimmo {

// The lengths of a parsed record's operand and note without their trailing
// blanks, found while parsing (where the line's own length gives them away).
struct FieldEnds {
  uint16_t operand = 0;
  uint16_t note = 0;
};

// Fills `record` from an instruction line; a line without a TAB stops the
// run with "Input line format error".
FieldEnds ParseLine(std::string_view line, LineRecord& record);

// How an instruction line can be held without a record. A line whose TAB
// lies in columns 23 to 111 (counting from 1) and whose note fits the note
// field has every field up to the register in its text, at the record's
// columns, so its fields can be read there. Most such lines are also
// written back exactly as they stand (separator columns blank, no blank
// before the TAB, the note without blanks at its ends): WriteLine of their
// record gives the same bytes.
struct LineShape {
  bool held_as_text = false;
  bool written_as_is = false;
  uint16_t tab = 0;          // the TAB's index in the line
  FieldEnds ends;            // as ParseLine finds them
};
LineShape ShapeOfLine(std::string_view line);

// Lays the head of `record` and its operand's and note's texts from a line
// held as text (its TAB at `tab` and the ends ShapeOfLine found), as
// ParseLine would, but leaves the fields' bytes past those texts' ends as
// they were: a record whose padding is laid later, or never.
void ParseHeldLine(std::string_view line, std::size_t tab, FieldEnds ends, LineRecord& record);

// The register field of a line held as text, trimmed: the part of columns
// 23 to 25 in front of the TAB.
inline std::string_view TextRegister(const char* line, std::size_t tab) {
  return Trimmed(line + 22, tab - 22 < 3 ? tab - 22 : 3);
}

// Writes `record` to `channel` as one line, ending in CR LF.
void WriteLine(const LineRecord& record, int channel);
// The same, given the record's operand and note trimmed already.
// REQUIRES: `operand` and `note` are Trimmed views of record's own fields.
void WriteLine(const LineRecord& record, int channel, std::string_view operand,
               std::string_view note);

// The most bytes one record takes as a line: head, TAB, note, CR LF.
constexpr uint32_t kMostLineBytes = 110 + 1 + sizeof(LineRecord::note) + 2;
// Lays `record` out at `out` as WriteLine writes it and returns the bytes
// used, so that several lines can be handed to a channel at once.
// REQUIRES: room for kMostLineBytes at `out`; `operand` and `note` as for
// WriteLine.
uint32_t LayOutLine(const LineRecord& record, char* out, std::string_view operand,
                    std::string_view note);

// Writes `text` and CR LF to `channel`.
void WriteTextLine(int channel, std::string_view text);
// The same to a sink, inline for the driver's loop of pass-through lines.
inline void WriteTextLine(const velt::OutputSink& sink, std::string_view text) {
  const uint32_t length = static_cast<uint32_t>(text.size() + 2);
  velt::WriteLaidOut(sink, length, [text, length](char* at) {
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    std::memcpy(at + text.size(), "\r\n", 2);
    return length;
  });
}

}  // namespace trimmo
