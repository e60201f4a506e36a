// The print operations on the current output channel, tab stops and print
// zones, number printing, and the console colour.
#include <string_view>

#include "channels.h"
#include "errors.h"
#include "numbers.h"
#include "platform/platform.h"
#include "printing.h"

namespace velt {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kZoneWidth = 14;
// Zones start at columns 0, 14, 28, 42 and 56; from any column past 56, PrintZone starts a new
// line instead.
constexpr int kLastZoneStart = 56;
constexpr int kInitialForeground = 7;
constexpr int kInitialBackground = 0;

int g_foreground = kInitialForeground;
int g_background = kInitialBackground;
int g_attribute = kInitialBackground * 16 + kInitialForeground;
// Set once a colour sequence has gone out, so that RestoreConsoleColours writes its reset only
// when there is something to undo.
bool g_console_coloured = false;

void Write(std::string_view bytes) {
  WriteRaw(CurrentOutput(), bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void WriteLineEnd() {
  int channel = CurrentOutput();
  WriteRaw(channel, kLineEnd.data(), static_cast<uint32_t>(kLineEnd.size()));
  // PrintTab reads the column again right after a line end and counts its blanks from this 0.
  SetChannelColumn(channel, 0);
}

// A count of zero or less writes nothing, which PrintTab relies on; longer runs go out in chunks
// of at most 40.
void WriteBlanks(int count) {
  static constexpr char kBlanks[] = "                                        ";
  constexpr int kChunk = sizeof kBlanks - 1;
  while (count > 0) {
    int n = count < kChunk ? count : kChunk;
    Write(std::string_view(kBlanks, static_cast<size_t>(n)));
    count -= n;
  }
}

void FinishNumber(PrintEnd end) {
  if (end == PrintEnd::kNewLine) {
    WriteLineEnd();
  } else if (end == PrintEnd::kZone) {
    PrintZone();
  }
}

// The SGR colour number of a 16-colour attribute value: the attribute's
// bits are blue, green, red and intensity; SGR counts red, green, blue.
int SgrColour(int colour, bool background) {
  // Swaps the blue and red bits and keeps green: colour 4 (red) becomes 1, so 31 as foreground;
  // colour 12, its bright form, gives 91.
  int rgb = ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2);
  bool bright = (colour & 8) != 0;
  if (background) return (bright ? 100 : 40) + rgb;
  return (bright ? 90 : 30) + rgb;
}

void AppendNumber(char*& p, int n) {
  if (n >= 100) *p++ = static_cast<char>('0' + n / 100);
  if (n >= 10) *p++ = static_cast<char>('0' + n / 10 % 10);
  *p++ = static_cast<char>('0' + n % 10);
}

void ShowAttribute(int attribute) {
  // The longest sequence, such as ESC[97;107m, takes 9 bytes; no terminator is written, since the
  // length comes from p.
  char sequence[16];
  char* p = sequence;
  *p++ = '\x1b';
  *p++ = '[';
  AppendNumber(p, SgrColour(attribute & 15, false));
  *p++ = ';';
  AppendNumber(p, SgrColour(attribute >> 4 & 15, true));
  *p++ = 'm';
  int error = 0;
  size_t length = static_cast<size_t>(p - sequence);
  if (platform::WriteAll(platform::kStdOutput, sequence, length, error) < length) {
    RaiseSystemError(service::kSetConsoleTextAttribute, error);
  }
  g_console_coloured = true;
}

}  // namespace

void PrintText(StrRef s) { Write(s.view()); }

void PrintLine(StrRef s) {
  std::string_view text = s.view();
  WriteLine(CurrentOutput(), text.data(), static_cast<uint32_t>(text.size()));
}

void PrintNewLine() { WriteLineEnd(); }

void PrintTab(int n) {
  int channel = CurrentOutput();
  if (n <= 0) {
    WriteLineEnd();
    return;
  }
  int width = ChannelWidth(channel);
  // A multiple of the width becomes 0, which leads to a line end and no blanks.
  if (width > 0 && n > width) n %= width;
  // Tab stops count from 1 but columns from 0: at column 4, n = 10 writes 5 blanks, so the next
  // byte lands in position 10. At column 5, n = 3 is already passed and goes to the next line.
  if (n <= ChannelColumn(channel)) WriteLineEnd();
  WriteBlanks(n - 1 - ChannelColumn(channel));
}

void PrintZone() {
  int column = ChannelColumn(CurrentOutput());
  if (column > kLastZoneStart) {
    WriteLineEnd();
    return;
  }
  // Column 20 gets 14 - 6 = 8 blanks and reaches 28; a column already on a zone start gets a full
  // 14.
  WriteBlanks(kZoneWidth - column % kZoneWidth);
}

void PrintInt(int32_t n, PrintEnd end) {
  Temp text = IntToText(n);
  Write(text.view());
  Write(" ");
  FinishNumber(end);
}

void PrintFloat(double x, PrintEnd end) {
  Temp text = FloatToText(x);
  std::string_view digits = text.view();
  // The blank takes the place of the minus sign, so digits line up across signs.
  if (digits.empty() || digits.front() != '-') Write(" ");
  Write(digits);
  Write(" ");
  FinishNumber(end);
}

void Colour(int foreground, int background) {
  // A negative argument keeps the current colour.
  if (foreground >= 0) g_foreground = foreground;
  if (background >= 0) g_background = background;
  // Values wrap at 16: foreground 30 on background 1 gives 1 * 16 + 14 = 30.
  g_attribute = (g_background % 16) * 16 + g_foreground % 16;
  if (ChannelIsConsole(-1)) ShowAttribute(g_attribute);
}

int ColourAttribute() noexcept { return g_attribute; }

void ResetPrinting() noexcept {
  // Only the remembered values change here; nothing is sent to the console.
  g_foreground = kInitialForeground;
  g_background = kInitialBackground;
  g_attribute = kInitialBackground * 16 + kInitialForeground;
}

void RestoreConsoleColours() noexcept {
  if (!g_console_coloured) return;
  // Cleared before the write, so a second call does nothing even if this write fails.
  g_console_coloured = false;
  static constexpr char kDefaultColours[] = "\x1b[0m";
  int ignored = 0;
  platform::WriteAll(platform::kStdOutput, kDefaultColours, sizeof kDefaultColours - 1, ignored);
}

}  // namespace velt
