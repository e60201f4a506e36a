// The small vocabulary rules are written in: copy a window line with some
// fields replaced, delete window lines, insert after a store index, join
// notes. A rule reads as: conditions on the window (rule_match.h), then the
// edit.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "line_record.h"
#include "line_store.h"
#include "registers.h"
#include "support.h"
#include "text_functions.h"
#include "window.h"

namespace trimmo {

// The notes of window lines joined, as a new note: taken by NewLine::note
// at once (the text lives in a buffer that the next join overwrites, or is
// a view of the one note that is not empty).
class [[nodiscard]] JoinedNotes {
 public:
  explicit JoinedNotes(std::string_view text) : text_(text) {}
  JoinedNotes(const JoinedNotes&) = delete;
  JoinedNotes& operator=(const JoinedNotes&) = delete;
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// A text handed to a field of a new line: its view is taken once, of
// outside text, a rule text or a pool string; a pool temporary is held
// until the setter returns (consumed by the call, as a string argument is).
// The temporary is kept as its bare cell, so that the texts that are not
// pool temporaries, nearly all of them, cost no call to a destructor.
class FieldText {
 public:
  FieldText(std::string_view text) : text_(text) {}  // NOLINT: any text converts
  FieldText(const char* text) : text_(text ? std::string_view(text) : std::string_view()) {}  // NOLINT
  FieldText(const std::string& text) : text_(text) {}  // NOLINT
  FieldText(const RuleText& text) : text_(text.view()) {}  // NOLINT
  FieldText(const velt::Str& text) : text_(text.view()) {}  // NOLINT
  FieldText(velt::Temp&& text) : text_(text.view()), held_(text.release()) {}  // NOLINT
  FieldText(FieldText&& other) noexcept : text_(other.text_), held_(other.held_) {
    other.held_ = nullptr;
  }
  FieldText(const FieldText&) = delete;
  FieldText& operator=(const FieldText&) = delete;
  ~FieldText() {
    if (held_ != nullptr) velt::Temp released(held_);
  }
  std::string_view view() const { return text_; }

 private:
  std::string_view text_;
  velt::Str* held_ = nullptr;  // the pool temporary's cell, released at the end
};

// A new line record: a copy of a store record with fields replaced. Texts
// are stored at once (padded or cut to the field width), so temporaries may
// be passed freely. The record is laid down in a storage slot of the store
// that is not numbered yet, so that inserting it numbers it without copying
// it again; one that is never inserted leaves its slot unused for the rest
// of the group. A line inserted and then changed, or inserted twice, is
// copied to a fresh slot first, so that every inserted record keeps the
// fields it had when it was inserted. Moved, not copied: a setter called
// on a temporary hands the temporary on (`NewLine a = r.Copy(1).reg(x)`).
class NewLine {
 public:
  // A copy of the record of `from`, whose field ends it takes.
  NewLine(const LineStore::Entry& from, LineStore& store)
      : store_(&store), at_(FreshCopy(store, from)) {}
  NewLine(NewLine&&) = default;
  NewLine& operator=(NewLine&&) = default;

  NewLine& code(unsigned char c) & { Own().code = c; return *this; }
  // A literal text for a narrow field (the common INC, XOR, MOV, a blank
  // register) is laid inline as a constant.
  template <std::size_t N>
  NewLine& mnemonic(const char (&text)[N]) & {
    SetFieldToLiteral<sizeof(LineRecord::mnemonic)>(Own().mnemonic, text);
    return *this;
  }
  template <std::size_t N>
  NewLine& reg(const char (&text)[N]) & {
    SetFieldToLiteral<sizeof(LineRecord::reg)>(Own().reg, text);
    return *this;
  }
  template <std::size_t N>
  NewLine& type(const char (&text)[N]) & {
    SetFieldToLiteral<1>(&Own().type, text);
    return *this;
  }
  // A literal operand or note is laid inline too; behind it the field is
  // blanked up to the old text's end, or not at all in a copy whose
  // padding is not laid yet (it is laid behind the new end when the
  // record is made whole).
  template <std::size_t N>
  NewLine& operand(const char (&text)[N]) & {
    LineRecord& r = Own();
    at_.operand_end = static_cast<uint16_t>(SetFieldToLiteralReturningEnd(
        r.operand, sizeof r.operand, text, at_.padded ? at_.operand_end : 0));
    return *this;
  }
  template <std::size_t N>
  NewLine& note(const char (&text)[N]) & {
    LineRecord& r = Own();
    at_.note_end = static_cast<uint16_t>(
        SetFieldToLiteralReturningEnd(r.note, sizeof r.note, text, at_.padded ? at_.note_end : 0));
    return *this;
  }
  template <std::size_t N>
  NewLine&& operand(const char (&text)[N]) && { return std::move(operand(text)); }
  template <std::size_t N>
  NewLine&& note(const char (&text)[N]) && { return std::move(note(text)); }
  template <std::size_t N>
  NewLine&& mnemonic(const char (&text)[N]) && { return std::move(mnemonic(text)); }
  template <std::size_t N>
  NewLine&& reg(const char (&text)[N]) && { return std::move(reg(text)); }
  template <std::size_t N>
  NewLine&& type(const char (&text)[N]) && { return std::move(type(text)); }
  NewLine& mnemonic(FieldText text) &;
  NewLine& type(FieldText text) &;
  NewLine& reg(FieldText text) &;
  NewLine& operand(FieldText text) &;
  NewLine& note(FieldText text) &;
  NewLine& note(JoinedNotes&& joined) &;

  NewLine&& code(unsigned char c) && { return std::move(code(c)); }
  NewLine&& mnemonic(FieldText text) && { return std::move(mnemonic(std::move(text))); }
  NewLine&& type(FieldText text) && { return std::move(type(std::move(text))); }
  NewLine&& reg(FieldText text) && { return std::move(reg(std::move(text))); }
  NewLine&& operand(FieldText text) && { return std::move(operand(std::move(text))); }
  NewLine&& note(FieldText text) && { return std::move(note(std::move(text))); }
  NewLine&& note(JoinedNotes&& joined) && { return std::move(note(std::move(joined))); }

  // Takes the register field of `from` byte for byte.
  void CopyRegisterBytes(const LineRecord& from);

  // The record to change in place, made whole first: its operand's and
  // note's ends are no longer taken as known.
  LineRecord& record() {
    LineRecord& r = Own();
    if (!at_.padded) LineStore::CompleteRecord(at_);
    at_.operand_end = kEndUnknown;
    at_.note_end = kEndUnknown;
    return r;
  }
  const LineRecord& record() const { return *at_.record; }

  // Puts the line into the store as record n + 1 (the store's InsertAfter).
  void InsertInto(int n) const;

 private:
  // The record, first moved to a slot of its own if it is numbered already.
  LineRecord& Own() {
    if (numbered_) Unshare();
    return *at_.record;
  }
  // Out of line and cold: a line is seldom changed after its insertion,
  // and inlined, its copy would make every setter save registers.
  [[gnu::noinline, gnu::cold]] void Unshare();
  // InsertInto for a line inserted already: out of line and cold likewise,
  // so that the common insertion keeps no registers for the copy.
  [[gnu::noinline, gnu::cold]] void InsertCopyInto(int n) const;
  // A copy of `from`'s line in a fresh, unnumbered slot, with its field
  // ends.
  static LineStore::Entry FreshCopy(LineStore& store, const LineStore::Entry& from) {
    LineStore::Entry fresh = store.NewEntry();
    LineStore::CopyLine(from, fresh);
    return fresh;
  }

  LineStore* store_;
  LineStore::Entry at_;
  mutable bool numbered_ = false;  // at_ is a record of the store's numbering
};

// A place in the source: file and line, as std::source_location gives
// them (taken with the compiler builtins, which both compilers in use
// provide, while not every standard library in use has source_location).
class SourceLocation {
 public:
  constexpr SourceLocation() = default;
  constexpr SourceLocation(const char* file, unsigned line) : file_(file), line_(line) {}
  constexpr const char* file_name() const { return file_; }
  constexpr unsigned line() const { return line_; }

 private:
  const char* file_ = "";
  unsigned line_ = 0;
};

// The window lines an edit names, and where in the rules the edit was
// written: `{1, 2}` at the call site of Replace or Delete records that
// call's file and line (the rule case that fired, for developers).
class EditLines {
 public:
  EditLines(std::initializer_list<int> ks,  // NOLINT: a braced list reads as the lines
            const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
      : ks_(ks), at_(file, line) {}
  std::initializer_list<int> lines() const { return ks_; }
  const SourceLocation& at() const { return at_; }

 private:
  std::initializer_list<int> ks_;
  SourceLocation at_;
};

// What a rule procedure sees and edits.
class Rule {
 public:
  Rule(const Window& window, LineStore& store) : w(window), store_(store) {}

  const Window& w;

  // Window line k, 1 <= k; past the window a line with every field empty.
  const WindowLine& L(int k) const { return k <= w.n ? *w.L[k] : kNoWindowLine; }
  int N(int k) const { return w.N[k]; }

  // copy Lk {...}: a copy of store record Nk as it is held now.
  NewLine Copy(int k) const { return NewLine(store_.CheckedEntryOf(w.N[k]), store_); }
  // Gives `x` the register field of store record Nk byte for byte, as it
  // is stored (blank padding and any bytes behind a shorter text kept).
  void CopyRegisterField(NewLine& x, int k) const;
  // delete k, m, ...: DeleteLine(Nk) for each, in order. Returns true, so
  // that a rule case ends `return r.Delete({...});`.
  bool Delete(EditLines ks);
  // insert X after store index `store_index`.
  void InsertAfter(int store_index, const NewLine& x) { x.InsertInto(store_index); }
  // replace by X, Y, ...: delete the listed window lines, insert X after
  // the last of them (line k), then Y after N(k+1), and so on: the rules'
  // "insert X after Nk, insert Y after Nk+1". When line k ends the window,
  // N(k+1) is X's own index, so Y lands right behind X. Returns true.
  template <class... More>
    requires(std::same_as<More, NewLine> && ...)
  bool Replace(EditLines ks, const NewLine& x, const More&... more) {
    int k = DeleteReturningLast(ks);
    x.InsertInto(w.N[k]);
    (more.InsertInto(w.N[++k]), ...);
    return true;
  }
  // join(Lj, Lk, ...): the window lines' notes joined (two to six lines).
  JoinedNotes Join(std::initializer_list<int> ks) const;

  // Where the last Replace or Delete was written, or null when none ran.
  const SourceLocation* fired_at() const { return edited_ ? &fired_at_ : nullptr; }

 private:
  // Delete, returning the last line listed; notes where the edit was written.
  int DeleteReturningLast(const EditLines& ks);

  LineStore& store_;
  SourceLocation fired_at_;
  bool edited_ = false;
};

// Literal ranges for the width of a register or memory cell.
inline bool FitsB(int64_t v) { return v >= -128 && v <= 255; }
inline bool FitsI(int64_t v) { return v >= -32768 && v <= 65535; }
inline bool SignedB(int64_t v) { return v >= -128 && v <= 127; }
inline bool SignedI(int64_t v) { return v >= -32768 && v <= 32767; }

// The byte 0xFA as a one-character text: the floating-point stack top.
inline constexpr std::string_view kStackTop{"\xFA", 1};

}  // namespace trimmo
