// Text functions shared by the rewriting rules: operands, notes, numbers and
// jump conditions. They work on trimmed field texts and return new text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "line_record.h"
#include "support.h"

namespace trimmo {

using velt::StrRef;
using velt::Temp;

// Prints `message` on the console as one line, then stops the program with
// the fatal error report for STOP.
[[noreturn]] void Halt(StrRef message);

// The register of `family`'s family with the width class of `size`.
Temp FR$(std::string_view size, std::string_view family);
// `s` as a bracketed memory operand, prefix kept.
Temp MemOperand(StrRef s);
// `s` with at most one prefix and squeezed text.
Temp FO$(StrRef s);
// Like FO$, but a bracketed operand without prefix gets `type` as prefix.
Temp FOO$(std::string_view type, StrRef s);
// `s` without the empty-note marks at its ends.
Temp TrimBars(StrRef s);
// The notes joined by blanks, trimmed, then TrimBars.
Temp JoinNotes(StrRef a, StrRef b);
Temp JoinNotes(StrRef a, StrRef b, StrRef c);
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d);
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e);
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e, StrRef f);
// The same for any number of notes given as views (fields of records or
// other text outside the pool).
Temp JoinNoteList(std::initializer_list<std::string_view> notes);
Temp JoinNoteSpan(std::span<const std::string_view> notes);
// The same text, in a buffer of its own that the next join overwrites.
std::string_view JoinNotesText(std::span<const std::string_view> notes);

bool IsNumber(std::string_view s);
// Signed 32-bit value; larger values wrap (two's complement of the low 32 bits).
int32_t NumberValue(std::string_view s);

// True when the operand has a width prefix ("L: ", second and third
// characters ": ").
bool HasPrefix(std::string_view operand);

// Turns a conditional jump record into the opposite condition.
void InvertJmp(LineRecord& record);
// Turns a zero-test jump into the matching equality jump.
void JmpChange(LineRecord& record);

}  // namespace trimmo
