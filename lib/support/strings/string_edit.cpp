// EditText: the mask bits applied one after another in a fixed order, each
// step on the result of the one before.
#include <string>

#include "string_functions.h"
#include "strings_pool.h"

namespace velt {
namespace {

// White means space, tab and the zero byte here; line feeds and carriage returns are left to the
// 0x80 and 0x10 steps of Edit.
bool IsWhiteByte(unsigned char c) { return c == ' ' || c == '\t' || c == '\0'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsPlain(unsigned char c) {
  return c == ' ' || (c >= '0' && c <= '9') || IsUpper(c) || IsLower(c);
}

template <class Drop>
void RemoveIf(std::string& text, Drop drop) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    // The cast matters to the tests c > 127 and c < 32: as a signed char the byte 0xE9 would be
    // negative and pass for a control byte.
    if (!drop(static_cast<unsigned char>(c))) kept += c;
  }
  text.swap(kept);
}

void CollapseWhiteRuns(std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool in_run = false;
  for (char c : text) {
    if (IsWhiteByte(static_cast<unsigned char>(c))) {
      // The first white byte of a run is written as a space and stands for the whole run, so even
      // a lone tab turns into a space.
      if (!in_run) out += ' ';
      in_run = true;
    } else {
      out += c;
      in_run = false;
    }
  }
  text.swap(out);
}

// The order decides the result: with both 0x40 and 0x20 set, the text ends up in upper case. Mask
// 7 turns " \ta\t b " into " a b " and then trims it to "a b".
std::string Edit(uint32_t mask, std::string text) {
  if (mask & 0x100) RemoveIf(text, [](unsigned char c) { return c > 127; });
  if (mask & 0x80) RemoveIf(text, [](unsigned char c) { return !IsPlain(c); });
  if (mask & 0x40) {
    for (char& c : text) {
      if (IsUpper(static_cast<unsigned char>(c))) c = static_cast<char>(c - 'A' + 'a');
    }
  }
  if (mask & 0x20) {
    for (char& c : text) {
      if (IsLower(static_cast<unsigned char>(c))) c = static_cast<char>(c - 'a' + 'A');
    }
  }
  if (mask & 0x10) RemoveIf(text, [](unsigned char c) { return c < 32; });
  if (mask & 8) RemoveIf(text, IsWhiteByte);
  if (mask & 4) CollapseWhiteRuns(text);
  if (mask & 2) {
    while (!text.empty() && IsWhiteByte(static_cast<unsigned char>(text.back()))) text.pop_back();
  }
  if (mask & 1) {
    size_t first = 0;
    while (first < text.size() && IsWhiteByte(static_cast<unsigned char>(text[first]))) ++first;
    text.erase(0, first);
  }
  return text;
}

}  // namespace

Temp EditText(int32_t mask, StrRef s) {
  // The edited text lives in a std::string of its own, so s can be consumed before MakeTemp
  // allocates.
  std::string edited = Edit(static_cast<uint32_t>(mask), std::string(s.view()));
  pool::Consume(s);
  return pool::MakeTemp(edited);
}

}  // namespace velt
