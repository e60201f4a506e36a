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

// Turns text, numbers, tab stops and zones into bytes for whichever channel CurrentOutput gives at
// that moment. The number printers format into a Temp, write the pieces and leave the ending to
// FinishNumber, while PrintTab and PrintZone work out their padding from the channel's column.
// Colour updates the shared colour state even when nothing is shown; g_console_coloured records
// that an attribute was really shown, which tells RestoreConsoleColours whether there is anything
// to undo.
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kZoneWidth = 14;
constexpr int kLastZoneStart = 56;
constexpr int kInitialForeground = 7;
constexpr int kInitialBackground = 0;

int g_foreground = kInitialForeground;
int g_background = kInitialBackground;
int g_attribute = kInitialBackground * 16 + kInitialForeground;
bool g_console_coloured = false;

void Write(std::string_view bytes) {
  WriteRaw(CurrentOutput(), bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void WriteLineEnd() {
  int channel = CurrentOutput();
  WriteRaw(channel, kLineEnd.data(), static_cast<uint32_t>(kLineEnd.size()));
  SetChannelColumn(channel, 0);
}

// A count of zero or less writes nothing, and PrintTab relies on that.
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

// False when the user asked for no colour: NO_COLOR set (to any value, the
// empty one too) or TERM=dumb.
bool ColourWanted() {
  if (platform::Environment("NO_COLOR") != nullptr) return false;
  const char* term = platform::Environment("TERM");
  return term == nullptr || std::string_view(term) != "dumb";
}

// Colour is shown only when the user has not turned it off.
void ShowAttribute(int attribute) {
  if (!ColourWanted()) return;
  int error = 0;
  if (!platform::ShowConsoleAttribute(platform::StandardHandle(platform::kStdOutput), attribute,
                                      error)) {
    RaiseSystemError(service::kSetConsoleTextAttribute, error);
  }
  // RaiseSystemError does not return, so the flag is set only after the attribute was shown.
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
  if (width > 0 && n > width) n %= width;
  if (n <= ChannelColumn(channel)) WriteLineEnd();
  // The column counts from 0 and n from 1: at column 5, n = 20 writes 14 blanks. It is read again
  // because WriteLineEnd may just have set it to 0. With width 80, n = 160 becomes 0, so the line
  // ends and the count of -1 adds nothing.
  WriteBlanks(n - 1 - ChannelColumn(channel));
}

void PrintZone() {
  int column = ChannelColumn(CurrentOutput());
  if (column > kLastZoneStart) {
    WriteLineEnd();
    return;
  }
  // Column 20 gets 8 blanks and reaches 28; a column already on a zone start gets a full 14.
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
  // A blank stands in for the missing minus sign.
  if (digits.empty() || digits.front() != '-') Write(" ");
  Write(digits);
  Write(" ");
  FinishNumber(end);
}

void Colour(int foreground, int background) {
  if (foreground >= 0) g_foreground = foreground;
  if (background >= 0) g_background = background;
  // Each part is reduced to 0..15, so a foreground of 17 counts as 1 and cannot spill into the
  // background; 14 on 1 gives 30.
  g_attribute = (g_background % 16) * 16 + g_foreground % 16;
  if (ChannelIsConsole(-1)) ShowAttribute(g_attribute);
}

int ColourAttribute() noexcept { return g_attribute; }

void ResetPrinting() noexcept {
  g_foreground = kInitialForeground;
  g_background = kInitialBackground;
  g_attribute = kInitialBackground * 16 + kInitialForeground;
}

void RestoreConsoleColours() noexcept {
  if (!g_console_coloured) return;
  // Cleared first, so a later call from another exit path does nothing.
  g_console_coloured = false;
  platform::RestoreConsoleAttribute(platform::StandardHandle(platform::kStdOutput));
}

}  // namespace velt
