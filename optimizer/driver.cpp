// The optimizer's main flow.
#include "driver.h"

#include <cmath>
#include <cstring>

#include "line_format.h"
#include "line_reader.h"
#include "line_store.h"
#include "window_scan.h"

namespace trimmo {

FileReport::FileReport(int channel) : sink_(velt::OutputSinkOf(channel)) {}

// Report lines go to the output file ahead of the group's records, laid out
// in the channel's buffer: "- ", the pattern, CR LF.
void FileReport::Report(std::string_view pattern) {
  const std::size_t n = pattern.size() < kMaxWindow * 9 ? pattern.size() : kMaxWindow * 9;
  const uint32_t length = static_cast<uint32_t>(2 + n + 2);
  velt::WriteLaidOut(sink_, length, [pattern, n, length](char* out) {
    out[0] = '-';
    out[1] = ' ';
    std::memcpy(out + 2, pattern.data(), n);
    out[2 + n] = '\r';
    out[3 + n] = '\n';
    return length;
  });
}

const velt::ProgramIdentity& TrimmoIdentity() {
  static const velt::ProgramIdentity identity = {
      "TRIMMO - Flat Mode Code Optimizer",
      "asd",
      "ase",
      "Usage: TRIMMO <asd filename>",
      ".asd file not found: ",
      velt::MissingInputShows::kArgument,
  };
  return identity;
}

namespace {

// Lays out store line n at `out` as WriteLine writes its record; returns
// the bytes used. REQUIRES: 1 <= n <= count, room for kMostLineBytes.
uint32_t LayOutEntry(LineStore& store, const WindowScan& scan, int n, char* out) {
  const LineStore::Entry& e = store.EntryOf(n);
  if (e.written_as_is) {
    // A line held as text that reads as its record is written: copied.
    std::memcpy(out, e.text, e.text_size);
    std::memcpy(out + e.text_size, "\r\n", 2);
    return e.text_size + 2u;
  }
  // A line held as text that is not written as it stands has its record
  // laid out for the writing (the scan's views of it lie in its text).
  const LineRecord& r = e.text != nullptr ? store[n] : *e.record;
  if (e.text == nullptr) {
    // Records the scan has trimmed are written from its views.
    if (const WindowLine* l = scan.CurrentInSlot(e.slot)) return LayOutLine(r, out, l->operand, l->note);
  }
  // The rest at the ends that its parse or the edit kept (a record without
  // its padding has them).
  return LayOutLine(r, out, TrimmedAtEnd(r.operand, sizeof r.operand, e.operand_end),
                    TrimmedAtEnd(r.note, sizeof r.note, e.note_end));
}

}  // namespace

void OptimizeListing() {
  FileReport report(kOutputChannel);
  OptimizeListing(report);
}

void OptimizeListing(ReportSink& report) {
  // Created once for the run; the store keeps its storage between groups.
  static LineStore store;
  static WindowScan scan(store, ProgramRules());
  LineReader reader(kInputChannel);
  const velt::OutputSink sink = velt::OutputSinkOf(kOutputChannel);

  bool more = reader.Next();
  while (more) {
    if (!reader.IsInstruction()) {
      WriteTextLine(sink, reader.text());
      more = reader.Next();
      continue;
    }
    velt::Yield();
    store.Clear();
    do {
      scan.AddLine(reader.text());
      more = reader.Next();
    } while (more && reader.IsInstruction());
    scan.ScanGroup(report);
    // The lines are laid out in the channel's buffer a batch at a time.
    constexpr int kBatch = 16;
    for (int first = 1; first <= store.count(); first += kBatch) {
      const int last = first + kBatch - 1 < store.count() ? first + kBatch - 1 : store.count();
      velt::WriteLaidOut(sink, kMostLineBytes * static_cast<uint32_t>(last - first + 1), [&](char* out) {
        char* p = out;
        for (int n = first; n <= last; ++n) p += LayOutEntry(store, scan, n, p);
        return static_cast<uint32_t>(p - out);
      });
    }
  }
}

Elapsed ElapsedSeconds(float start, float end) {
  float seconds = end - start;
  if (seconds < 0) return {true, seconds + 86400.0f};
  return {false, seconds};
}

void PrintCompletion(float start, float end) {
  constexpr int kCompletedColumn = 50;
  constexpr int kTwoDecimals = 2;
  Elapsed e = ElapsedSeconds(start, end);
  if (e.crossed_midnight) {
    velt::PrintFloat(start, velt::PrintEnd::kZone);
    velt::PrintFloat(end, velt::PrintEnd::kZone);
    velt::PrintFloat(end - start, velt::PrintEnd::kNewLine);
  }
  auto hundredths = static_cast<int64_t>(std::lround(static_cast<double>(e.seconds) * 100.0));
  velt::PrintTab(kCompletedColumn);
  velt::PrintText("Completed! - ");
  velt::PrintText(velt::FormatNumber(hundredths, 8, kTwoDecimals));
  velt::PrintLine(" Seconds");
}

void TrimmoMain() {
  const float start = static_cast<float>(velt::Timer());
  ProgramRules();  // checked before anything is opened
  velt::OpenedPaths paths;
  velt::OpeningSequence(TrimmoIdentity(), paths);

  velt::Open(paths.input, kInputChannel, -1, velt::kOpenReadText);
  velt::PrintText(" Optimizing: ");
  velt::PrintText(paths.input);
  velt::OpenOutputFile(paths.output, kOutputChannel);

  OptimizeListing();

  velt::Close(kInputChannel);
  velt::Close(kOutputChannel);
  PrintCompletion(start, static_cast<float>(velt::Timer()));
  velt::ExitNow(0);
}

}  // namespace trimmo
