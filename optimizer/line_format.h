// Reading, splitting and writing the lines of a listing.
#pragma once

#include <cstdint>
#include <string_view>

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

}  // namespace trimmo
