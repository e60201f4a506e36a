// File channels: line reading (line ends, refills, the end-of-file byte,
// the line length limit), the end-of-file test, record reads and
// positioning, buffered output, and the errors of each operation.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "scratch_dir.h"
#include "channels_next_line.h"
#include "channels_table.h"
#include "channels_write_inline.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;
using velt_test::ReadFile;

constexpr uint32_t kOpenAppendText = 0x08044008;     // append, write, open always
constexpr uint32_t kOpenReadRandom = 0x10038004;     // random, read, open existing
constexpr uint32_t kOpenWriteBinary = 0x10024020;    // binary, write, create always
constexpr uint32_t kOpenCreateNewText = 0x08014002;  // output, write, create new

class Channels : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("velt_channels_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    velt::SetCurrentOutput(-1);
    velt::SetCurrentInput(0);
    velt::CloseAll();
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Make(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  // Every line of the file, read while the end-of-file test says there is
  // more, with input buffers of `record_length` bytes.
  static std::vector<std::string> ReadLines(const std::string& path, int32_t record_length) {
    velt::Open(path, 1, record_length, velt::kOpenReadText);
    velt::SetCurrentInput(1);
    std::vector<std::string> lines;
    velt::Str line;
    while (!velt::AtEnd(1)) {
      velt::LineInput(line);
      lines.emplace_back(line.view());
    }
    velt::Close(1);
    velt::SetCurrentInput(0);
    return lines;
  }

  // The same lines as ReadLines gives, read where they lie.
  static std::vector<std::string> ReadLinesInPlace(const std::string& path,
                                                   int32_t record_length) {
    velt::Open(path, 1, record_length, velt::kOpenReadText);
    std::vector<std::string> lines;
    velt::LinePlace place;
    std::string_view text;
    while (velt::NextLine(1, place, text)) {
      EXPECT_EQ(text, velt::LineText(1, place));
      lines.emplace_back(text);
    }
    EXPECT_EQ(velt::AtEnd(1), -1);
    velt::Close(1);
    return lines;
  }

  // The same lines once more, read by the inline read; the file read again
  // by the text-only read must give them too.
  static std::vector<std::string> ReadLinesInline(const std::string& path,
                                                  int32_t record_length) {
    velt::Open(path, 1, record_length, velt::kOpenReadText);
    std::vector<std::string> lines;
    std::string_view text;
    while (velt::NextLineInline(1, text)) lines.emplace_back(text);
    EXPECT_EQ(velt::AtEnd(1), -1);
    EXPECT_FALSE(velt::NextLineInline(1, text));
    velt::Close(1);
    velt::Open(path, 1, record_length, velt::kOpenReadText);
    std::vector<std::string> again;
    for (text = velt::NextLineText(1); text.data() != nullptr; text = velt::NextLineText(1)) {
      again.emplace_back(text);
    }
    EXPECT_EQ(again, lines);
    velt::Close(1);
    return lines;
  }

  fs::path dir_;
};

struct LinesCase {
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(Channels, LineEndsAreFoundAlsoAcrossBufferRefills) {
  const LinesCase cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\rtwo\r", {"one", "two"}},
      {"one\r\n\r\ntwo", {"one", "", "two"}},
      {"one\n\rtwo", {"one", "", "two"}},
      {"one\r\r\ntwo\n", {"one", "", "two"}},
      {"last line without end", {"last line without end"}},
      {"", {}},
      {"\r\n", {""}},
      {"one\r", {"one"}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
      // Byte 26 ends the file, whatever follows it.
      {"one\r\ntw\x1ao\r\nthree\r\n", {"one", "tw"}},
      {"\x1a" "after", {}},
      {"one\r\x1a", {"one"}},
  };
  // From 16 bytes on, a load holds whole blocks for the inline read.
  for (int32_t record_length : {1, 2, 3, 5, 16, 17, 18, -1}) {
    for (const LinesCase& c : cases) {
      std::string path = Make("lines.txt", c.bytes);
      EXPECT_EQ(ReadLines(path, record_length), c.lines)
          << "record length " << record_length << ", bytes \"" << c.bytes << "\"";
      EXPECT_EQ(ReadLinesInPlace(path, record_length), c.lines)
          << "in place, record length " << record_length << ", bytes \"" << c.bytes << "\"";
      EXPECT_EQ(ReadLinesInline(path, record_length), c.lines)
          << "inline, record length " << record_length << ", bytes \"" << c.bytes << "\"";
    }
  }
}

TEST_F(Channels, LinesReadWithoutTheEndTestComeOutTheSame) {
  const LinesCase cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\rtwo\r", {"one", "two"}},
      {"one\n\rtwo", {"one", "", "two"}},
      {"a\r\r\r\nb", {"a", "", "", "b"}},
      {"one\r", {"one"}},
      {"tw\x1ao", {"tw"}},
  };
  for (int32_t record_length : {1, 2, 3, 4, -1}) {
    for (const LinesCase& c : cases) {
      velt::Open(Make("plain.txt", c.bytes), 1, record_length, velt::kOpenReadText);
      velt::SetCurrentInput(1);
      velt::Str line;
      for (const std::string& expected : c.lines) {
        velt::LineInput(line);
        EXPECT_EQ(line.view(), expected) << "record length " << record_length;
      }
      EXPECT_EQ(velt::AtEnd(1), -1) << "record length " << record_length;
      velt::Close(1);
    }
  }
}

TEST_F(Channels, TheInputBufferSurvivesPoolCompaction) {
  std::string path = Make("moved.txt", "first\r\nsecond\r\nthird\r\n");
  auto* before = new velt::Str(std::string(5000, 'j'));
  velt::Open(path, 1, -1, velt::kOpenReadText);
  velt::SetCurrentInput(1);
  velt::Str line;
  velt::LineInput(line);
  EXPECT_EQ(line.view(), "first");
  delete before;  // a gap below the buffer: compaction moves the buffer down
  velt::PoolCompact();
  velt::LineInput(line);
  EXPECT_EQ(line.view(), "second");
  velt::LineInput(line);
  EXPECT_EQ(line.view(), "third");
}

// Splits `bytes` into lines as the channels do (CR LF, CR or LF; byte 26
// ends the text), for files too large to list their lines by hand.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string text = bytes.substr(0, bytes.find('\x1a'));
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Lines of many lengths, with a CR LF split at `split` and a lone CR at
// `split` + 100, out to `size` bytes.
std::string LargeText(size_t size, size_t split) {
  std::string text;
  for (int i = 0; text.size() < size; ++i) {
    text += "line " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'x');
    text += i % 5 == 0 ? "\n" : "\r\n";
  }
  text.resize(size);
  text[split - 1] = '\r';
  text[split] = '\n';
  text[split + 100] = '\r';
  return text;
}

TEST_F(Channels, LargeFilesReadInChunksGiveEveryLine) {
  const size_t kChunk = 65536;
  struct Case {
    std::string label;
    std::string bytes;
  };
  std::string with_end_byte = LargeText(5 * kChunk, 2 * kChunk);
  with_end_byte[3 * kChunk + 7] = '\x1a';
  const Case cases[] = {
      {"CR LF across the first chunk end", LargeText(3 * kChunk + 1234, kChunk)},
      {"exactly two chunks", LargeText(2 * kChunk, kChunk + 5)},
      {"one byte past a chunk", LargeText(kChunk + 1, 40000)},
      {"byte 26 in the fourth chunk", with_end_byte},
  };
  for (const Case& c : cases) {
    std::string path = Make("large.txt", c.bytes);
    const std::vector<std::string> expected = SplitLines(c.bytes);
    EXPECT_EQ(ReadLines(path, -1), expected) << c.label;
    EXPECT_EQ(ReadLinesInPlace(path, -1), expected) << c.label;
    EXPECT_EQ(ReadLinesInline(path, -1), expected) << c.label;
    EXPECT_EQ(ReadLines(path, 5000), expected) << c.label << ", 5000-byte buffer";
    EXPECT_EQ(ReadLinesInline(path, 5000), expected) << c.label << ", 5000-byte buffer";
  }
}

TEST_F(Channels, SeekOnAnInputChannelGoesOnFromTheNewPosition) {
  // The input buffer is left as it is: its rest comes first, then the file
  // from the new position, also after a chunk was read ahead.
  const std::string bytes = LargeText(400000, 70000);
  std::string path = Make("seek.txt", bytes);
  velt::Open(path, 1, -1, velt::kOpenReadText);
  velt::SetCurrentInput(1);
  velt::Str line;
  velt::LineInput(line);
  const size_t first_end = bytes.find('\n') + 1;
  velt::Seek(1, 300001);  // byte 300000
  std::vector<std::string> lines;
  while (!velt::AtEnd(1)) {
    velt::LineInput(line);
    lines.emplace_back(line.view());
  }
  velt::Close(1);
  velt::SetCurrentInput(0);
  EXPECT_EQ(lines, SplitLines(bytes.substr(first_end, 4096 - first_end) + bytes.substr(300000)));
}

TEST_F(Channels, TheInlineReadHandsOverAtEveryPlaceOfALoad) {
  // Line ends of each kind at every offset of loads of 16 to 48 bytes: the
  // inline read takes a line whose end lies in a whole block of its load,
  // and the general read must go on exactly where it stopped (a CR as the
  // load's last byte, a CR LF or line end in the load's last few bytes, a
  // byte given back after a lone CR at a refill, byte 26).
  const char* const ends[] = {"\r\n", "\n", "\r"};
  std::string text;
  for (int i = 0; i < 150; ++i) {
    text += std::string(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
    if (i % 11 == 0) text += "  ";
    text += ends[i % 3];
  }
  std::string with_end_byte = text;
  with_end_byte[1500] = '\x1a';
  std::string crs = text;
  for (size_t at = 40; at + 2 < crs.size(); at += 53) crs.replace(at, 2, "\r\r");
  const LinesCase cases[] = {
      {text, SplitLines(text)},
      {text + "last line without end", SplitLines(text + "last line without end")},
      {with_end_byte, SplitLines(with_end_byte)},
      {crs, SplitLines(crs)},
  };
  for (int32_t record_length = 16; record_length <= 48; ++record_length) {
    for (size_t k = 0; k < std::size(cases); ++k) {
      std::string path = Make("edges.txt", cases[k].bytes);
      // The pool space the input buffer takes held line ends before: a
      // look past the load's end would find them.
      delete new velt::Str(std::string(4096, '\n'));
      EXPECT_EQ(ReadLinesInline(path, record_length), cases[k].lines)
          << "case " << k << ", record length " << record_length;
      EXPECT_EQ(ReadLines(path, record_length), cases[k].lines)
          << "case " << k << ", record length " << record_length;
    }
  }
}

TEST_F(Channels, ALineReadInPlaceIsFoundAgainAfterPoolCompaction) {
  std::string path = Make("moved.txt", "first\r\nsecond\r\n");
  auto* before = new velt::Str(std::string(5000, 'j'));
  velt::Open(path, 1, -1, velt::kOpenReadText);
  velt::LinePlace place;
  ASSERT_TRUE(velt::NextLine(1, place));
  const char* was_at = velt::LineText(1, place).data();
  delete before;  // a gap below the buffer: compaction moves the buffer down
  velt::PoolCompact();
  EXPECT_NE(velt::LineText(1, place).data(), was_at);
  EXPECT_EQ(velt::LineText(1, place), "first");
  ASSERT_TRUE(velt::NextLine(1, place));
  EXPECT_EQ(velt::LineText(1, place), "second");
  EXPECT_FALSE(velt::NextLine(1, place));
}

TEST_F(Channels, APipeThatDeliversInPiecesIsReadToItsEnd) {
  // A read from a pipe may return less than asked long before its end;
  // only a read that returns nothing is the end of the file.
  std::string path = Path("pipe");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  pid_t writer = fork();
  if (writer == 0) {
    int fd = open(path.c_str(), O_WRONLY);
    write(fd, "one\r\n", 5);
    usleep(100 * 1000);
    write(fd, "two\r\n", 5);
    close(fd);
    _exit(0);
  }
  EXPECT_EQ(ReadLines(path, -1), (std::vector<std::string>{"one", "two"}));
  int status = 0;
  waitpid(writer, &status, 0);
}

TEST_F(Channels, CrLfSplitByARefillIsOneLineEnd) {
  // With 4-byte buffers the CR is the last byte of one load, the LF the
  // first of the next.
  std::string path = Make("split.txt", "abc\r\ndef\r\n");
  EXPECT_EQ(ReadLines(path, 4), (std::vector<std::string>{"abc", "def"}));
}

TEST_F(Channels, ReadingPastTheEndIsError62) {
  struct Case {
    const char* bytes;
    int good_lines;
  };
  const Case cases[] = {
      {"", 0},
      {"x\r\ny", 2},          // last line without end, then the end
      {"x\n\r", 1},           // a lone CR after the last line end
      {"x\r\n\x1ay\r\n", 1},  // byte 26 is the end
  };
  for (const Case& c : cases) {
    std::string path = Make("end.txt", c.bytes);
    EXPECT_EXIT(
        {
          velt::Open(path, 1, -1, velt::kOpenReadText);
          velt::SetCurrentInput(1);
          velt::Str line;
          for (int i = 0; i < c.good_lines; ++i) velt::LineInput(line);
          velt::LineInput(line);
          _exit(0);
        },
        ::testing::ExitedWithCode(1), "Basic Error 0x003E Occurred\r\nInput past end of file")
        << c.bytes;
  }
  // A lone CR with nothing after it is a line end past the end also for
  // the reads that say false at the end: the CR is there to be read.
  for (const char* bytes : {"x\n\r", "x\r\n\r\x1a", "x\r\r"}) {
    std::string path = Make("end.txt", bytes);
    EXPECT_EXIT(
        {
          velt::Open(path, 1, -1, velt::kOpenReadText);
          std::string_view text;
          if (!velt::NextLineInline(1, text) || text != "x") _exit(3);
          velt::NextLineInline(1, text);
          _exit(0);
        },
        ::testing::ExitedWithCode(1), "Basic Error 0x003E Occurred\r\nInput past end of file")
        << bytes;
  }
}

TEST_F(Channels, ALineHoldsAtMost32767Bytes) {
  for (int32_t record_length : {-1, 1000}) {
    std::string longest(32767, 'x');
    std::string path = Make("long.txt", longest + "\r\nnext\r\n" + longest);
    EXPECT_EQ(ReadLines(path, record_length),
              (std::vector<std::string>{longest, "next", longest}));
  }
  // A load larger than the longest line holds a whole line that is too
  // long: the inline read leaves it to the general one, which refuses it.
  std::string longest(32767, 'x');
  std::string path = Make("long.txt", longest + "\r\nnext\r\n" + longest);
  EXPECT_EQ(ReadLinesInline(path, 40000), (std::vector<std::string>{longest, "next", longest}));
  path = Make("too_long.txt", "a\r\n" + std::string(32768, 'y') + "\r\n");
  EXPECT_EXIT(
      {
        velt::Open(path, 1, 40000, velt::kOpenReadText);
        std::string_view text;
        if (!velt::NextLineInline(1, text) || text != "a") _exit(3);
        velt::NextLineInline(1, text);
        _exit(0);
      },
      ::testing::ExitedWithCode(1), "Basic Error 0x007F Occurred\r\nString Input Too Long");
  for (const char* ending : {"\r\n", ""}) {
    std::string path = Make("too_long.txt", std::string(32768, 'y') + ending);
    EXPECT_EXIT(
        {
          velt::Open(path, 1, -1, velt::kOpenReadText);
          velt::SetCurrentInput(1);
          velt::Str line;
          velt::LineInput(line);
          _exit(0);
        },
        ::testing::ExitedWithCode(1),
        "Basic Error 0x007F Occurred\r\nString Input Too Long");
  }
}

TEST_F(Channels, TheEndOfFileTestKeepsTheByteItLookedAt) {
  std::string path = Make("look.txt", std::string("\0\r\nz", 4));
  velt::Open(path, 1, -1, velt::kOpenReadText);
  velt::SetCurrentInput(1);
  velt::Str line;
  EXPECT_EQ(velt::AtEnd(1), 0);
  EXPECT_EQ(velt::AtEnd(1), 0);
  velt::LineInput(line);
  EXPECT_EQ(line.view(), std::string_view("\0", 1));
  EXPECT_EQ(velt::AtEnd(1), 0);
  velt::LineInput(line);
  EXPECT_EQ(line.view(), "z");
  EXPECT_EQ(velt::AtEnd(1), -1);
  EXPECT_EQ(velt::AtEnd(1), -1);
}

TEST_F(Channels, RecordReadsPositionByRecordAndContinueWithRecordZero) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  std::string path = Make("data.bin", bytes);
  unsigned char buffer[16];

  velt::Open(path, 1, -1, velt::kOpenReadBinary);
  velt::GetRecord(1, 11, buffer, 4);  // binary: record r is byte r - 1
  EXPECT_EQ(buffer[0], 10);
  EXPECT_EQ(buffer[3], 13);
  velt::GetRecord(1, 0, buffer, 4);  // continues where the last read stopped
  EXPECT_EQ(buffer[0], 14);
  EXPECT_EQ(velt::AtEnd(1), 0);
  std::memset(buffer, 0xEE, sizeof buffer);
  velt::GetRecord(1, 255, buffer, 4);  // only two bytes left
  EXPECT_EQ(buffer[0], 254);
  EXPECT_EQ(buffer[1], 255);
  EXPECT_EQ(buffer[2], 0xEE);  // the rest of the buffer is left as it was
  EXPECT_EQ(velt::AtEnd(1), -1);
  velt::Seek(1, 101);
  velt::GetRecord(1, 0, buffer, 1);
  EXPECT_EQ(buffer[0], 100);
  velt::Close(1);

  velt::Open(path, 2, 16, kOpenReadRandom);
  velt::GetRecord(2, 3, buffer, 16);  // random: record r at (r - 1) * length
  EXPECT_EQ(buffer[0], 32);
  EXPECT_EQ(buffer[15], 47);
  velt::Seek(2, 2);
  velt::GetRecord(2, 0, buffer, 1);
  EXPECT_EQ(buffer[0], 16);
  velt::Close(2);

  velt::Open(path, 2, -1, kOpenReadRandom);  // default record length 128
  velt::GetRecord(2, 2, buffer, 1);
  EXPECT_EQ(buffer[0], 128);
}

TEST_F(Channels, PrintedOutputIsInTheFileAfterClose) {
  std::string path = Path("out.txt");
  velt::Open(path, 3, -1, velt::kOpenWriteText);
  velt::SetCurrentOutput(3);
  velt::PrintLine("first");
  velt::PrintText("second");
  velt::PrintNewLine();
  std::string big(100000, 'b');  // larger than the output buffer
  velt::PrintLine(big);
  velt::SetCurrentOutput(-1);
  velt::Close(3);
  EXPECT_EQ(ReadFile(path), "first\r\nsecond\r\n" + big + "\r\n");
}

TEST_F(Channels, OutputLaidOutInPlaceIsWrittenAsWriteRawWritesIt) {
  // Pieces of every size around the buffer's free room and beyond the
  // buffer, laid out in place (by the out-of-line pair or inline) or
  // written by WriteRaw, in turn.
  std::string path = Path("in_place.txt");
  velt::Open(path, 3, -1, velt::kOpenWriteText);
  const velt::OutputSink sink = velt::OutputSinkOf(3);
  std::string expected;
  int column = 0;
  const uint32_t sizes[] = {1, 400, 65000, 70000, 3, 131072, 0, 536, 65535, 2, 262144, 262140};
  for (int round = 0; round < 4; ++round) {
    for (uint32_t size : sizes) {
      std::string piece(size, static_cast<char>('a' + (expected.size() % 26)));
      const auto way = (expected.size() / 7 + static_cast<std::size_t>(round)) % 3;
      if (way == 0) {
        char* room = velt::ReserveOutput(3, size + 10);
        std::memcpy(room, piece.data(), size);
        velt::CommitOutput(3, size);
      } else if (way == 1) {
        velt::WriteLaidOut(sink, size + 10, [&](char* at) {
          std::memcpy(at, piece.data(), size);
          return size;
        });
      } else {
        velt::WriteRaw(3, piece.data(), size);
      }
      expected += piece;
      column += static_cast<int>(size);
      EXPECT_EQ(velt::ChannelColumn(3), column);
    }
  }
  velt::Close(3);
  EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(Channels, OutputLaidOutInPlaceIsHandedOverWhenTheBufferIsFull) {
  // The file shows the bytes as soon as they are handed to the system, and
  // not before, laid out by either way.
  const uint32_t full = velt::channel::kOutputBufferBytes;
  for (bool laid_inline : {false, true}) {
    SCOPED_TRACE(laid_inline ? "inline" : "out of line");
    const std::string path = Path(laid_inline ? "full_inline.txt" : "full.txt");
    velt::Open(path, 3, -1, velt::kOpenWriteText);
    velt::WriteRaw(3, std::string(full - 100, 'x').data(), full - 100);
    auto lay_out = [&](char* at) {
      std::memset(at, 'y', 100);
      EXPECT_EQ(ReadFile(path), "");  // nothing handed over before the commit
      return 100u;
    };
    if (laid_inline) {
      velt::WriteLaidOut(velt::OutputSinkOf(3), 100, lay_out);
    } else {
      velt::CommitOutput(3, lay_out(velt::ReserveOutput(3, 100)));
    }
    // a full buffer goes at once
    EXPECT_EQ(ReadFile(path), std::string(full - 100, 'x') + std::string(100, 'y'));
    velt::Close(3);
  }
}

TEST_F(Channels, OutputLaidOutInlineIsWrittenThroughWhereTheChannelHasNoBuffer) {
  // The standard output has no buffer: each piece reaches it at its commit.
  EXPECT_EXIT(
      {
        const int fd = open(Path("stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        velt::WriteLaidOut(velt::OutputSinkOf(-1), 8, [](char* at) {
          std::memcpy(at, "piece", 5);
          return 5u;
        });
        if (ReadFile(Path("stdout.txt")) != "piece" || velt::ChannelColumn(-1) != 5) _exit(3);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Channels, AChildOfForkWritesItsOwnOutputAndTheParentGoesOn) {
  // The parent has written full buffers and holds a partly filled one at
  // the fork; the child's own file gets only the child's bytes, and the
  // parent's file gets each of its bytes once.
  const std::string parent_path = Path("parent.txt");
  const std::string child_path = Path("child.txt");
  const std::string block(50000, 'p');
  // Two full buffers and part of a third.
  const int blocks = static_cast<int>(2 * velt::channel::kOutputBufferBytes / block.size()) + 1;
  velt::Open(parent_path, 3, -1, velt::kOpenWriteText);
  for (int i = 0; i < blocks; ++i) velt::WriteRaw(3, block.data(), static_cast<uint32_t>(block.size()));
  pid_t child = fork();
  if (child == 0) {
    velt::Open(child_path, 4, -1, velt::kOpenWriteText);
    const std::string mine(30000, 'c');
    for (int i = 0; i < 9; ++i) velt::WriteRaw(4, mine.data(), static_cast<uint32_t>(mine.size()));
    velt::Close(4);
    _exit(ReadFile(child_path) == std::string(270000, 'c') ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  for (int i = 0; i < 5; ++i) velt::WriteRaw(3, block.data(), static_cast<uint32_t>(block.size()));
  velt::Close(3);
  EXPECT_EQ(ReadFile(parent_path), std::string((blocks + 5) * block.size(), 'p'));
}

TEST_F(Channels, AppendWritesBehindTheOldContents) {
  std::string path = Make("log.txt", "old\r\n");
  velt::Open(path, 4, -1, kOpenAppendText);
  velt::SetCurrentOutput(4);
  velt::PrintLine("new");
  velt::SetCurrentOutput(-1);
  velt::Close(4);
  EXPECT_EQ(ReadFile(path), "old\r\nnew\r\n");
}

TEST_F(Channels, SeekAfterBufferedOutputWritesInOrder) {
  std::string path = Path("patch.bin");
  velt::Open(path, 5, -1, kOpenWriteBinary);
  velt::Close(5);
  velt::Open(path, 5, -1, velt::kOpenWriteText);
  velt::WriteRaw(5, "abcdef", 6);
  velt::Seek(5, 3);
  velt::WriteRaw(5, "X", 1);
  velt::Close(5);
  EXPECT_EQ(ReadFile(path), "abXdef");
}

TEST_F(Channels, SeekAndCloseKeepTheOrderOfTwoChannelsOutput) {
  // Two files take turns filling their buffers; a seek on one hands its
  // buffered bytes over first, so the patch lands in place and the other
  // file is untouched.
  std::string patched = Path("patched.bin");
  std::string other = Path("other.txt");
  velt::Open(patched, 5, -1, kOpenWriteBinary);
  velt::Close(5);
  velt::Open(patched, 5, -1, velt::kOpenWriteText);
  velt::Open(other, 6, -1, velt::kOpenWriteText);
  std::string expected_patched, expected_other;
  for (int i = 0; i < 3; ++i) {
    std::string block(40000, static_cast<char>('a' + i));
    velt::WriteRaw(5, block.data(), static_cast<uint32_t>(block.size()));
    velt::WriteRaw(6, block.data(), static_cast<uint32_t>(block.size()));
    expected_patched += block;
    expected_other += block;
  }
  velt::Seek(5, 100001);
  velt::WriteRaw(5, "PATCH", 5);
  expected_patched.replace(100000, 5, "PATCH");
  velt::WriteRaw(6, "end", 3);
  expected_other += "end";
  velt::Close(5);
  velt::Close(6);
  EXPECT_EQ(ReadFile(patched), expected_patched);
  EXPECT_EQ(ReadFile(other), expected_other);
}

TEST_F(Channels, BackslashesInANameBecomeSlashes) {
  fs::create_directories(dir_ / "sub");
  Make("sub/f.txt", "inside\r\n");
  std::string name = dir_.string() + "\\sub\\f.txt";
  EXPECT_EQ(ReadLines(name, -1), std::vector<std::string>{"inside"});
}

TEST_F(Channels, CloseOfAChannelThatIsNotOpenDoesNothing) {
  velt::Close(7);
  velt::Close(255);
  EXPECT_EQ(velt::ChannelMode(7), velt::kModeClosed);
}

TEST_F(Channels, WritesMoveTheColumn) {
  std::string path = Path("column.txt");
  velt::Open(path, 6, -1, velt::kOpenWriteText);
  EXPECT_EQ(velt::ChannelColumn(6), 0);
  velt::WriteRaw(6, "abc", 3);
  EXPECT_EQ(velt::ChannelColumn(6), 3);
  velt::SetCurrentOutput(6);
  velt::PrintText("x\ry");  // a CR inside a text does not reset it
  EXPECT_EQ(velt::ChannelColumn(6), 6);
  velt::PrintLine("");
  EXPECT_EQ(velt::ChannelColumn(6), 0);
}

TEST_F(Channels, RedirectedStandardInputReadsEmptyLines) {
  if (velt::ChannelIsConsole(0)) GTEST_SKIP() << "standard input is a terminal";
  velt::SetCurrentInput(0);
  velt::Str line = "old";
  velt::LineInput(line);
  EXPECT_TRUE(line.empty());
}

// Each failing operation ends the process with its report.
struct FailureCase {
  const char* what;
  void (*run)(const std::string& dir);
  const char* report;
};

void OpenTwice(const std::string& dir) {
  std::ofstream(dir + "/a.txt") << "a";
  velt::Open(dir + "/a.txt", 1, -1, velt::kOpenReadText);
  velt::Open(dir + "/a.txt", 1, -1, velt::kOpenReadText);
}

const FailureCase kFailures[] = {
    {"channel out of range", [](const std::string& d) { velt::Open(d + "/x", 256, -1, velt::kOpenWriteText); },
     "Basic Error 0x0034 Occurred\r\nBad file name or number"},
    {"end test of channel -3", [](const std::string&) { velt::AtEnd(-3); },
     "Basic Error 0x0034 Occurred\r\nBad file name or number"},
    {"close of channel 0", [](const std::string&) { velt::Close(0); },
     "Basic Error 0x0034 Occurred\r\nBad file name or number"},
    {"empty name", [](const std::string&) { velt::Open("", 1, -1, velt::kOpenWriteText); },
     "Basic Error 0x0034 Occurred\r\nBad file name or number"},
    {"mode byte 3", [](const std::string& d) { velt::Open(d + "/x", 1, -1, 0x08024003); },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"mode byte 0", [](const std::string& d) { velt::Open(d + "/x", 1, -1, 0x08024000); },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"standard channel is open", [](const std::string& d) { velt::Open(d + "/x", -1, -1, velt::kOpenWriteText); },
     "Basic Error 0x0037 Occurred\r\nFile already open"},
    {"same file twice", OpenTwice, "Basic Error 0x0037 Occurred\r\nFile already open"},
    {"print to the input channel",
     [](const std::string&) {
       velt::SetCurrentOutput(0);
       velt::PrintLine("x");
     },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"raw write to a closed channel", [](const std::string&) { velt::WriteRaw(9, "x", 1); },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"output laid out for the input channel", [](const std::string&) { velt::ReserveOutput(0, 8); },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"output laid out inline for the input channel",
     [](const std::string&) { velt::WriteLaidOut(velt::OutputSinkOf(0), 8, [](char*) { return 0u; }); },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"output laid out inline for a channel closed and opened again for reading",
     [](const std::string& d) {
       // The sink keeps the entry, not the channel's state at the time.
       const velt::OutputSink sink = velt::OutputSinkOf(4);
       velt::Open(d + "/w.txt", 4, -1, velt::kOpenWriteText);
       auto lay_out = [](char* at) {
         at[0] = 'w';
         return 1u;
       };
       velt::WriteLaidOut(sink, 1, lay_out);
       velt::Close(4);
       velt::Open(d + "/w.txt", 4, -1, velt::kOpenReadText);
       velt::WriteLaidOut(sink, 1, lay_out);
     },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"line read in place past the channel range",
     [](const std::string&) {
       velt::LinePlace place;
       velt::NextLine(256, place);
     },
     "Basic Error 0x0034 Occurred\r\nBad file name or number"},
    {"record read on a text channel",
     [](const std::string& d) {
       std::ofstream(d + "/t.txt") << "t";
       velt::Open(d + "/t.txt", 1, -1, velt::kOpenReadText);
       char b[4];
       velt::GetRecord(1, 1, b, 4);
     },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"record read on a closed channel",
     [](const std::string&) {
       char b[4];
       velt::GetRecord(12, 1, b, 4);
     },
     "Basic Error 0x0036 Occurred\r\nBad file mode"},
    {"negative record number",
     [](const std::string& d) {
       std::ofstream(d + "/b.bin") << "bbbb";
       velt::Open(d + "/b.bin", 1, -1, velt::kOpenReadBinary);
       char b[4];
       velt::GetRecord(1, -1, b, 4);
     },
     "Basic Error 0x003F Occurred\r\nBad record number"},
    {"seek to position 0",
     [](const std::string& d) {
       std::ofstream(d + "/b.bin") << "bbbb";
       velt::Open(d + "/b.bin", 1, -1, velt::kOpenReadBinary);
       velt::Seek(1, 0);
     },
     "Basic Error 0x003F Occurred\r\nBad record number"},
    {"missing file", [](const std::string& d) { velt::Open(d + "/missing.asd", 1, -1, velt::kOpenReadText); },
     "System API CreateFileA Error 0x00000002 Occurred\r\nNo such file or directory\r\n   at "},
    {"create new over an existing file",
     [](const std::string& d) {
       std::ofstream(d + "/e.txt") << "e";
       velt::Open(d + "/e.txt", 1, -1, kOpenCreateNewText);
     },
     "System API CreateFileA Error 0x00000011 Occurred\r\nFile exists"},
    {"a name with a NUL byte inside",
     [](const std::string& d) {
       std::ofstream(d + "/n") << "n";  // what the name would be cut to
       std::string name = d + std::string("/n\0x", 4);
       velt::Open(std::string_view(name), 1, -1, velt::kOpenReadText);
     },
     "System API CreateFileA Error 0x00000016 Occurred\r\nInvalid argument"},
    {"a directory as the output file", [](const std::string& d) { velt::Open(d, 1, -1, velt::kOpenWriteText); },
     "System API CreateFileA Error 0x00000015 Occurred\r\nIs a directory"},
    {"an output that is the open input under another name",
     [](const std::string& d) {
       std::ofstream(d + "/in.asd") << "keep me\r\n";
       std::filesystem::create_symlink(d + "/in.asd", d + "/in.ase");
       velt::Open(d + "/in.asd", 1, -1, velt::kOpenReadText);
       velt::Open(d + "/in.ase", 2, -1, velt::kOpenWriteText);
     },
     "System API CreateFileA Error 0x00000010 Occurred\r\nDevice or resource busy"},
    {"the same file opened twice for reading",
     [](const std::string& d) {
       std::ofstream(d + "/twice.txt") << "t";
       velt::Open(d + "/twice.txt", 1, -1, velt::kOpenReadText);
       velt::Open(d + "/twice.txt", 2, -1, velt::kOpenReadText);
     },
     "System API CreateFileA Error 0x00000010 Occurred\r\nDevice or resource busy"},
    {"closing a file on a full device",
     [](const std::string&) {
       velt::Open("/dev/full", 1, -1, velt::kOpenWriteText);
       velt::SetCurrentOutput(1);
       velt::PrintLine("lost");
       velt::Close(1);
     },
     "Basic Error 0x003D Occurred\r\nDisk full"},
    {"printing more than two buffers to a full device",
     [](const std::string&) {
       velt::Open("/dev/full", 1, -1, velt::kOpenWriteText);
       velt::SetCurrentOutput(1);
       std::string line(1000, 'f');
       // The first full buffer's failed write ends the run at once.
       for (int i = 0; i < 200; ++i) velt::PrintLine(line);
       velt::ExitNow(0);
     },
     "Basic Error 0x003D Occurred\r\nDisk full"},
    {"laying out inline a full buffer for a full device",
     [](const std::string&) {
       velt::Open("/dev/full", 1, -1, velt::kOpenWriteText);
       const velt::OutputSink sink = velt::OutputSinkOf(1);
       // The commit that fills the buffer hands it over and fails.
       for (int i = 0; i < 300; ++i) {
         velt::WriteLaidOut(sink, 1024, [](char* at) {
           std::memset(at, 'f', 1024);
           return 1024u;
         });
       }
       velt::ExitNow(0);
     },
     "Basic Error 0x003D Occurred\r\nDisk full"},
    {"ending with unwritten output for a full device",
     [](const std::string&) {
       velt::Open("/dev/full", 1, -1, velt::kOpenWriteText);
       velt::SetCurrentOutput(1);
       velt::PrintLine("lost");
       velt::ExitNow(0);
     },
     "Basic Error 0x003D Occurred\r\nDisk full"},
};

// Console text is progress: a standard output that cannot be written (a
// full device, a closed pipe) loses the text, not the run.
TEST_F(Channels, AFailedWriteToTheStandardOutputIsDropped) {
  EXPECT_EXIT(
      {
        FILE* full = std::fopen("/dev/full", "w");
        dup2(fileno(full), 1);
        velt::PrintLine("lost");
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) _exit(3);
        close(pipe_ends[0]);
        dup2(pipe_ends[1], 1);
        velt::PrintLine("lost in a closed pipe");  // SIGPIPE is ignored
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Files that another channel of the program may write are read from the
// file each time: a cache or a chunk read ahead would return stale bytes.
TEST_F(Channels, ReadsOfAFileAnotherChannelWritesSeeTheNewBytes) {
  constexpr uint32_t kReadBinaryShared = 0x10048320;  // others may read and write
  constexpr uint32_t kReadTextShared = 0x08038301;
  constexpr uint32_t kWriteTextShared = 0x08044302;   // open always, no truncation
  std::string path = Make("shared.txt", "old1\r\nold2\r\n");
  velt::Open(path, 1, -1, kReadBinaryShared);
  velt::Open(path, 2, 6, kReadTextShared);  // one line per refill
  char record[4];
  velt::GetRecord(1, 1, record, 4);
  EXPECT_EQ(std::string(record, 4), "old1");
  velt::LinePlace place;
  ASSERT_TRUE(velt::NextLine(2, place));
  EXPECT_EQ(velt::LineText(2, place), "old1");

  velt::Open(path, 3, -1, kWriteTextShared);
  velt::WriteRaw(3, "new1\r\nnew2\r\n", 12);
  velt::Close(3);
  velt::GetRecord(1, 1, record, 4);
  EXPECT_EQ(std::string(record, 4), "new1");
  velt::GetRecord(1, 7, record, 4);
  EXPECT_EQ(std::string(record, 4), "new2");
  ASSERT_TRUE(velt::NextLine(2, place));
  EXPECT_EQ(velt::LineText(2, place), "new2");
}

// Open takes no temporary string descriptor: it succeeds while every one
// of them is held.
TEST_F(Channels, OpenSucceedsWhileEveryTemporaryDescriptorIsHeld) {
  std::string path = Make("text.txt", "line\r\n");
  EXPECT_EXIT(
      {
        std::vector<velt::Temp> held;
        for (int i = 0; i < 512; ++i) held.push_back(velt::NewTemp(1));
        velt::Open(path, 1, -1, velt::kOpenReadText);
        velt::LinePlace place;
        if (!velt::NextLine(1, place) || velt::LineText(1, place) != "line") _exit(3);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Channels, AnOutputLinkedToTheOpenInputLeavesTheInputWhole) {
  std::string dir = dir_.string();
  EXPECT_EXIT(
      {
        std::ofstream(dir + "/keep.asd") << "keep me\r\n";
        std::filesystem::create_symlink(dir + "/keep.asd", dir + "/keep.ase");
        velt::Open(dir + "/keep.asd", 1, -1, velt::kOpenReadText);
        velt::Open(dir + "/keep.ase", 2, -1, velt::kOpenWriteText);
        _exit(0);
      },
      ::testing::ExitedWithCode(1), "Device or resource busy");
  std::ifstream in(dir + "/keep.asd", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me\r\n");
}

TEST_F(Channels, EachFailureEndsWithItsReport) {
  std::string dir = dir_.string();
  for (const FailureCase& c : kFailures) {
    EXPECT_EXIT(
        {
          c.run(dir);
          _exit(0);
        },
        ::testing::ExitedWithCode(1), std::string("\r\n\r\n") + c.report)
        << c.what;
  }
}

TEST_F(Channels, AnUnwritableDirectoryRefusesTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  fs::create_directories(dir_ / "locked");
  chmod((dir_ / "locked").c_str(), 0500);
  std::string path = (dir_ / "locked" / "out.ase").string();
  EXPECT_EXIT(velt::Open(path, 1, -1, velt::kOpenWriteText), ::testing::ExitedWithCode(1),
              "System API CreateFileA Error 0x0000000D Occurred\r\nPermission denied");
  chmod((dir_ / "locked").c_str(), 0700);
}

}  // namespace
