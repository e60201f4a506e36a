// Output helpers shared by the printing operations: the line writer for
// channel 9, the pieces of a line that is still being laid out, and the
// right-aligned number field.
//
// A line that is laid out in pieces (a label, a tab, the text of an
// expression node) is kept here until it ends and then handed to the
// channel in one piece. Tabs and print zones are worked out here exactly as
// the channel's own would be, from the channel's column and the pieces
// kept. Before the program stops, the pieces kept so far are written, so
// the output holds everything the program produced before the stop.
#include <string>
#include <string_view>

#include "output_line.h"
#include "workfile.h"

namespace velt {

namespace {

constexpr int kZoneWidth = 14;
constexpr int kLastZoneStart = 56;

std::string& Pending() {
  static std::string pending;
  return pending;
}

int PendingColumn() {
  return ChannelColumn(kOutputChannel) + static_cast<int>(Pending().size());
}

// Ends the kept line: writes it and its line end.
void EndPendingLine() {
  std::string& pending = Pending();
  WriteLine(kOutputChannel, pending.data(), static_cast<uint32_t>(pending.size()));
  pending.clear();
}

}  // namespace

void PrintOutText(std::string_view text) {
  std::string& pending = Pending();
  if (pending.empty()) {
    WriteLine(kOutputChannel, text.data(), static_cast<uint32_t>(text.size()));
  } else {
    pending.append(text);
    EndPendingLine();
  }
  SetCurrentOutput(-1);
}

void PrintOut(StrRef text) { PrintOutText(text.view()); }

void OutText(StrRef text) { Pending().append(text.view()); }

void OutTab(int column) {
  if (column <= 0) {
    EndPendingLine();
    return;
  }
  int width = ChannelWidth(kOutputChannel);
  if (width > 0 && column > width) column %= width;
  if (column <= PendingColumn()) EndPendingLine();
  int blanks = column - 1 - PendingColumn();
  if (blanks > 0) Pending().append(static_cast<size_t>(blanks), ' ');
}

void OutZone() {
  int column = PendingColumn();
  if (column > kLastZoneStart) {
    EndPendingLine();
    return;
  }
  Pending().append(static_cast<size_t>(kZoneWidth - column % kZoneWidth), ' ');
}

void FlushPendingOutput() {
  std::string& pending = Pending();
  if (pending.empty()) return;
  WriteRaw(kOutputChannel, pending.data(), static_cast<uint32_t>(pending.size()));
  pending.clear();
}

void DropPendingOutput() { Pending().clear(); }

Temp NumberField(int32_t v, int width) {
  char field[16];
  size_t length = WriteSignedField(v, width, field);
  return FixedToString(field, static_cast<uint32_t>(length));
}

}  // namespace velt
