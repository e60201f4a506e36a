// The fixed-width number formatter: fill, implied decimals, thousands
// separators, and the "#" and "*" results for impossible widths.
#include <string>

#include "numbers.h"
#include "strings_pool.h"

namespace velt {
namespace {

constexpr int kMaxWidth = 40;

// The digits of `magnitude` with the point and separators in place, built
// from the right: the decimals, the point, then the integer part with a
// separator before every third digit.
std::string Digits(uint64_t magnitude, unsigned decimals, bool separators) {
  std::string reversed;
  for (unsigned i = 0; i < decimals; ++i) {
    reversed.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  }
  if (decimals > 0) reversed.push_back('.');
  int in_group = 0;
  do {
    if (separators && in_group == 3) {
      reversed.push_back(',');
      in_group = 0;
    }
    reversed.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
    ++in_group;
  } while (magnitude != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace

Temp FormatNumber(int64_t value, int width, int style) {
  uint32_t code = static_cast<uint32_t>(style);
  unsigned decimals = code % 100;
  char fill = static_cast<char>(code / 100 % 256);
  if (fill == 0) fill = ' ';
  bool separators = width < 0;
  int64_t w = width < 0 ? -static_cast<int64_t>(width) : width;
  if (w == 0 || w > kMaxWidth) return pool::MakeTemp(std::string(kMaxWidth, '#'));
  size_t field = static_cast<size_t>(w);

  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = Digits(magnitude, decimals, separators);
  if (value < 0) text.insert(0, 1, '-');

  while (text.size() > field) {
    size_t comma = text.find(',');
    size_t commas = 0;
    for (char c : text) commas += c == ',' ? 1 : 0;
    if (comma == std::string::npos || text.size() - commas > field) {
      return pool::MakeTemp(std::string(field, '*'));
    }
    text.erase(comma, 1);
  }
  text.insert(0, field - text.size(), fill);
  return pool::MakeTemp(text);
}

}  // namespace velt
