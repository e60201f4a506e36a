// The instruction line format: fixed head columns, a TAB, a note.
#include "line_format.h"

#include <cstring>

#include "text_functions.h"

namespace trimmo {

bool LineReader::Next() {
  velt::SetCurrentInput(channel_);
  if (velt::AtEnd(channel_)) return false;
  velt::LineInput(line_);
  std::string_view s = line_.view();
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  begin_ = static_cast<uint32_t>(b);
  length_ = static_cast<uint32_t>(e - b);
  return true;
}

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Stores head columns [column, column + width) in `field`, padded with
// blanks; what lies past the head's end is blank. Columns count from 1.
inline void FromColumns(std::string_view head, std::size_t column, char* field,
                        std::size_t width) {
  std::size_t at = column - 1;
  std::size_t n = 0;
  if (at < head.size()) n = head.size() - at < width ? head.size() - at : width;
  if (n != 0) std::memcpy(field, head.data() + at, n);
  if (n != width) FillBlanks(field + n, width - n);
}

}  // namespace

void ParseLine(std::string_view line, LineRecord& record) {
  std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) Halt("Input line format error");
  std::string_view head = line.substr(0, tab);
  std::string_view note = line.substr(tab + 1);
  FromColumns(note, 1, record.note, sizeof record.note);
  FromColumns(head, 1, &record.marker, 1);
  FromColumns(head, 3, reinterpret_cast<char*>(&record.code), 1);
  FromColumns(head, 4, &record.aux1, 1);
  FromColumns(head, 5, &record.aux2, 1);
  FromColumns(head, 6, record.aux3, sizeof record.aux3);
  FromColumns(head, 12, record.mnemonic, sizeof record.mnemonic);
  FromColumns(head, 21, &record.type, 1);
  FromColumns(head, 23, record.reg, sizeof record.reg);
  FromColumns(head, 27, record.operand, sizeof record.operand);
}

void WriteLine(const LineRecord& r, int channel) {
  // head (110 bytes), TAB, note (282 bytes), CR LF
  char out[110 + 1 + sizeof r.note + 2];
  char* p = out;
  auto put = [&p](const char* field, std::size_t width) {
    std::memcpy(p, field, width);
    p += width;
  };
  *p++ = r.marker;
  *p++ = ' ';
  *p++ = static_cast<char>(r.code);
  *p++ = r.aux1;
  *p++ = r.aux2;
  put(r.aux3, sizeof r.aux3);
  *p++ = ' ';
  put(r.mnemonic, sizeof r.mnemonic);
  *p++ = ' ';
  *p++ = r.type;
  *p++ = ' ';
  put(r.reg, sizeof r.reg);
  *p++ = ' ';
  put(r.operand, sizeof r.operand);

  std::string_view head = Trimmed(out, static_cast<std::size_t>(p - out));
  std::string_view note = Trimmed(r.note, sizeof r.note);
  // The trimmed head starts at or after `out`; move it to the front and
  // append the rest behind it.
  std::memmove(out, head.data(), head.size());
  p = out + head.size();
  *p++ = '\t';
  std::memcpy(p, note.data(), note.size());
  p += note.size();
  std::memcpy(p, kLineEnd.data(), kLineEnd.size());
  p += kLineEnd.size();
  velt::WriteRaw(channel, out, static_cast<uint32_t>(p - out));
}

void WriteTextLine(int channel, std::string_view text) {
  if (!text.empty()) velt::WriteRaw(channel, text.data(), static_cast<uint32_t>(text.size()));
  velt::WriteRaw(channel, kLineEnd.data(), static_cast<uint32_t>(kLineEnd.size()));
}

}  // namespace trimmo
