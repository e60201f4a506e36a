// A window built by hand over the first records of a line store, with a
// code string of the test's choosing. The window scan only builds windows
// whose code string holds one code per line, so the rules' own checks of
// that length are reached only through such a window.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "line_record.h"
#include "line_store.h"
#include "window.h"

namespace trimmo::testing {

// Keeps its own copy of the code string, into which the window's code views
// point: a temporary string can be passed freely, and the object is neither
// copied nor moved, so the views cannot dangle.
class HandMadeWindow {
 public:
  // Lines 1 .. `lines` are records 1 .. `lines` of `store`; N[k] = k.
  HandMadeWindow(const LineStore& store, int lines, std::string_view codes,
                 uint32_t type_number)
      : codes_(codes) {
    Window& w = window_;
    w.n = lines;
    for (int k = 1; k <= lines; ++k) {
      const LineRecord& r = store[k];
      lines_[k] = {r.code, Trimmed(r.mnemonic, sizeof r.mnemonic), Trimmed(&r.type, 1),
                Trimmed(r.reg, sizeof r.reg), Trimmed(r.operand, sizeof r.operand),
                Trimmed(r.note, sizeof r.note)};
      line_pointers_[k] = &lines_[k];
    }
    w.L = line_pointers_;
    for (int k = 0; k <= kMaxWindow; ++k) indices_[k] = k;
    w.N.Point(indices_, lines);
    const std::string_view c = codes_;
    w.code_string = c;
    w.PL2$ = c.size() > 1 ? c.substr(1) : std::string_view();
    w.PL3$ = c.size() > 2 ? c.substr(2) : std::string_view();
    w.K1 = c.size() > 0 ? static_cast<unsigned char>(c[0]) : 0;
    w.T = type_number;
  }
  HandMadeWindow(const HandMadeWindow&) = delete;
  HandMadeWindow& operator=(const HandMadeWindow&) = delete;

  const Window& window() const { return window_; }

 private:
  std::string codes_;
  WindowLine lines_[kMaxWindow + 1];
  const WindowLine* line_pointers_[kMaxWindow + 1] = {};
  int indices_[kMaxWindow + 1];
  Window window_;
};

// A code string of the given codes, one byte each.
inline std::string CodeString(std::initializer_list<unsigned char> codes) {
  std::string s;
  for (unsigned char c : codes) s.push_back(static_cast<char>(c));
  return s;
}

// One code per line: `first`, then plain moves (0xA0).
inline std::string FittingCodes(unsigned char first, int lines) {
  std::string codes(1, static_cast<char>(first));
  codes.append(static_cast<std::size_t>(lines - 1), '\xA0');
  return codes;
}

}  // namespace trimmo::testing
