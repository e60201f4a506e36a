#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "halt_expect.h"
#include "line_format.h"
#include "line_reader.h"
#include "test_records.h"

namespace trimmo {
namespace {

namespace fs = std::filesystem;

std::string F(const char* field, std::size_t width) { return std::string(field, width); }
std::string Pad(std::string_view s, std::size_t width) {
  std::string out(s);
  out.resize(width, ' ');
  return out;
}

// A head in the listing's columns: code at 3, aux fields 4..10, mnemonic at
// 12, type at 21, reg at 23, operand from 27.
std::string Head(char code, std::string_view mnemonic, char type, std::string_view reg,
                 std::string_view operand) {
  return "+ " + std::string(1, code) + "1200011 " + Pad(mnemonic, 8) + " " + std::string(1, type) +
         " " + Pad(reg, 3) + " " + std::string(operand);
}

TEST(ParseLine, SplitsTheHeadColumnsAndTheNote) {
  LineRecord r;
  ParseLine(Head('\x81', "ADD", 'L', "eax", "[ebp-8], 1") + "\ti = i + 1", r);
  EXPECT_EQ(r.marker, '+');
  EXPECT_EQ(r.code, 0x81);
  EXPECT_EQ(r.aux1, '1');
  EXPECT_EQ(r.aux2, '2');
  EXPECT_EQ(F(r.aux3, 5), "00011");
  EXPECT_EQ(F(r.mnemonic, 8), "ADD     ");
  EXPECT_EQ(r.type, 'L');
  EXPECT_EQ(F(r.reg, 3), "eax");
  EXPECT_EQ(F(r.operand, 84), Pad("[ebp-8], 1", 84));
  EXPECT_EQ(F(r.note, 282), Pad("i = i + 1", 282));
}

TEST(ParseLine, ShortHeadsLeaveTheMissingFieldsBlank) {
  LineRecord r;
  ParseLine(Head('\xA0', "MOV", 'I', "ax", "") + "\tn", r);  // 26 characters: no operand
  EXPECT_EQ(F(r.operand, 84), std::string(84, ' '));
  EXPECT_EQ(F(r.reg, 3), "ax ");

  ParseLine("+ \xA0" "12000\tn", r);  // shorter than 12: no mnemonic, type or reg
  EXPECT_EQ(F(r.aux3, 5), "000  ");
  EXPECT_EQ(F(r.mnemonic, 8), std::string(8, ' '));
  EXPECT_EQ(r.type, ' ');
  EXPECT_EQ(F(r.reg, 3), "   ");

  ParseLine("+\t", r);
  EXPECT_EQ(r.code, ' ');
  EXPECT_EQ(F(r.note, 282), std::string(282, ' '));
}

TEST(ParseLine, CutsLongOperandsAndNotesAndKeepsLaterTabsInTheNote) {
  LineRecord r;
  std::string operand(100, 'o');
  std::string note = "a\tb" + std::string(300, 'n');
  ParseLine(Head('\xA0', "MOV", 'L', "eax", operand) + "\t" + note, r);
  EXPECT_EQ(F(r.operand, 84), std::string(84, 'o'));
  EXPECT_EQ(F(r.note, 282), note.substr(0, 282));
}

TEST(ParseLine, FieldEndsAreTheFieldsLengthsWithoutTrailingBlanks) {
  const std::string cut_in_blanks = std::string(280, 'n') + std::string(10, ' ') + "x";
  const std::string lines[] = {
      Head('\xA0', "MOV", 'L', "eax", "[ebp-8]") + "\tx = 1",
      Head('\xA0', "MOV", 'L', "eax", "  lead") + "\t  lead",
      Head('\xA0', "MOV", 'L', "eax", "tail   ") + "\ttail   ",
      Head('\xA0', "MOV", 'I', "ax", "") + "\t",        // the head ends before the operand
      Head('\xA0', "MOV", 'I', "ax", "   ") + "\t   ",  // an operand and a note of blanks
      "+ \xA0" "12000\tn",
      Head('\xA0', "MOV", 'L', "eax", std::string(100, 'o')) + "\t" + std::string(300, 'n'),
      Head('\xA0', "MOV", 'L', "eax", std::string(83, 'o') + "  z") + "\t" + cut_in_blanks,
  };
  for (const std::string& line : lines) {
    LineRecord r;
    FieldEnds ends = ParseLine(line, r);
    EXPECT_EQ(ends.operand, LengthWithoutTrailingBlanks(r.operand, sizeof r.operand)) << line;
    EXPECT_EQ(ends.note, LengthWithoutTrailingBlanks(r.note, sizeof r.note)) << line;
    EXPECT_EQ(TrimmedToEnd(r.operand, ends.operand), testing::Operand(r)) << line;
    EXPECT_EQ(TrimmedToEnd(r.note, ends.note), testing::Note(r)) << line;
  }
}

// What ShapeOfLine says of a line must agree with the record ParseLine
// makes of it: the same field ends for a line held as text, and for one
// written as it stands, WriteLine's bytes of that record.
void ExpectShapeAgreesWithTheRecord(const std::string& line, const LineShape& shape) {
  LineRecord r;
  const FieldEnds ends = ParseLine(line, r);
  if (shape.held_as_text) {
    EXPECT_EQ(shape.ends.operand, ends.operand) << line;
    EXPECT_EQ(shape.ends.note, ends.note) << line;
    EXPECT_EQ(line[shape.tab], '\t') << line;
    EXPECT_EQ(TextRegister(line.data(), shape.tab), Trimmed(r.reg, sizeof r.reg)) << line;
  }
  if (shape.written_as_is) {
    char out[kMostLineBytes];
    const uint32_t n = LayOutLine(r, out, testing::Operand(r), testing::Note(r));
    EXPECT_EQ(std::string_view(out, n), line + "\r\n");
  }
}

TEST(ShapeOfLine, HoldsLinesWithTheTabInTheHeadAndSaysWhichAreWrittenAsTheyStand) {
  struct Case {
    std::string line;
    bool held_as_text;
    bool written_as_is;
  };
  const std::string long_note(282, 'n');
  const Case cases[] = {
      {Head('\x81', "ADD", 'L', "eax", "[ebp-8], 1") + "\ti = i + 1", true, true},
      {Head('\x81', "ADD", 'L', "eax", "1") + "\t", true, true},             // empty note
      {Head('\x81', "ADD", 'L', "eax", std::string(84, 'o')) + "\tx", true, true},  // TAB in column 111
      {Head('\x81', "ADD", 'L', "eax", std::string(85, 'o')) + "\tx", false, false},
      {Head('\x81', "ADD", 'L', "eax", "1") + "\t" + long_note, true, true},
      {Head('\x81', "ADD", 'L', "eax", "1") + "\t" + long_note + "m", false, false},
      {"+ \x92" "0100012 RET      L eax\tn", true, true},   // no operand: TAB in column 26
      {"+ \x92" "0100012 RET      L ax\tn", true, true},    // a short register
      {"+ \x92" "0100012 RET      L \tn", true, false},      // a blank before the TAB
      {"+ \x92" "0100012 RET      L\tn", false, false},      // TAB in column 22
      {"+ \x92" "0100012 RET      L eax \tn", true, false},  // blank operand column
      {Head('\x81', "ADD", 'L', "eax", "1  ") + "\tx", true, false},  // operand's blanks cut
      {Head('\x81', "ADD", 'L', "eax", "  1") + "\tx", true, true},   // leading blanks kept
      {Head('\x81', "ADD", 'L', "eax", "1") + "\t  x", true, false},  // note's blanks cut
      {Head('\x81', "ADD", 'L', "eax", "1") + "\tx\ty", true, true}, // a later TAB is the note's
      {"+x\x81" "1200011 ADD      L eax 1\tx", true, false},  // separator columns are written blank
      {"+ \x81" "1200011xADD      L eax 1\tx", true, false},
      {"+ \x81" "1200011 ADD     xL eax 1\tx", true, false},
      {"+ \x81" "1200011 ADD      Lxeax 1\tx", true, false},
      {"+ \x81" "1200011 ADD      L eaxx1\tx", true, false},
      {" \x81" "1200011 ADD      L eax 1\tx", true, false},   // a blank marker is dropped
      {"+ no tab at all", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    const LineShape shape = ShapeOfLine(c.line);
    EXPECT_EQ(shape.held_as_text, c.held_as_text) << c.line;
    EXPECT_EQ(shape.written_as_is, c.written_as_is) << c.line;
    if (c.line.find('\t') != std::string::npos) ExpectShapeAgreesWithTheRecord(c.line, shape);
  }
}

// Lines of random bytes drawn from what matters to the shape (blanks, TABs,
// letters) at every length up to past the note's end.
TEST(ShapeOfLine, AgreesWithTheRecordOnRandomLines) {
  std::mt19937 random(7);
  const char bytes[] = {' ', ' ', ' ', 'a', 'b', '+', '\t'};
  int held = 0, as_is = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string line = Head('\x81', "ADD", 'L', "eax", "");
    const std::size_t length = random() % 420;
    line.resize(length < line.size() ? length : line.size());
    while (line.size() < length) line += bytes[random() % sizeof bytes];
    // Mostly one TAB at a place of the head, as the compiler writes them.
    if (random() % 4 != 0 && !line.empty()) line[random() % std::min<std::size_t>(line.size(), 120)] = '\t';
    if (line.find('\t') == std::string::npos) continue;
    const LineShape shape = ShapeOfLine(line);
    held += shape.held_as_text;
    as_is += shape.written_as_is;
    ExpectShapeAgreesWithTheRecord(line, shape);
  }
  EXPECT_GT(held, 1000);
  EXPECT_GT(as_is, 100);
}

// Fields are filled in blocks that may overlap each other: every width up
// to a note's and every text length must leave exactly the text, then
// blanks, and nothing touched outside the field.
TEST(SetField, PadsWithBlanksWithinTheFieldAtEveryWidth) {
  constexpr std::size_t kGuard = 32;
  for (std::size_t width = 0; width <= sizeof(LineRecord::note); ++width) {
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, width / 2, width, width + 3}) {
      std::string buffer(width + 2 * kGuard, '#');
      const std::string text(length, 'x');
      SetField(buffer.data() + kGuard, width, text);
      const std::size_t kept = length < width ? length : width;
      const std::string expected = std::string(kGuard, '#') + std::string(kept, 'x') +
                                   std::string(width - kept, ' ') + std::string(kGuard, '#');
      ASSERT_EQ(buffer, expected) << "width " << width << ", text of " << length;
    }
  }
}

TEST(ParseLineDeath, AnInstructionLineWithoutATabHalts) {
  LineRecord r;
  EXPECT_HALT(ParseLine(Head('\xA0', "MOV", 'L', "eax", "1"), r), "Input line format error");
}

class ChannelFile : public ::testing::Test {
 protected:
  ChannelFile() {
    // A directory of its own, named without mkdtemp so that the test also
    // builds where there is none.
    std::random_device seed;
    dir_ = fs::temp_directory_path() / ("trimmo_format_" + std::to_string(seed()));
    fs::create_directories(dir_);
  }
  ~ChannelFile() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

constexpr int kChannel = 7;

TEST_F(ChannelFile, WriteLineTrimsTheHeadAndTheNote) {
  std::string path = Path("out.ase");
  velt::Open(path, kChannel, -1, velt::kOpenWriteText);
  LineRecord r;
  ParseLine(Head('\x81', "ADD", 'L', "eax", "1") + "\t  i = i + 1  ", r);
  WriteLine(r, kChannel);
  r.marker = '-';
  WriteLine(r, kChannel);
  ParseLine(Head('\x92', "JMP", ' ', "", "") + "\t", r);
  WriteLine(r, kChannel);
  velt::Close(kChannel);
  EXPECT_EQ(Slurp(path),
            "+ \x81" "1200011 ADD      L eax 1\ti = i + 1\r\n"
            "- \x81" "1200011 ADD      L eax 1\ti = i + 1\r\n"
            "+ \x92" "1200011 JMP\t\r\n");
}

TEST_F(ChannelFile, ParsedAndWrittenLinesKeepTheirColumns) {
  const std::string lines[] = {
      Head('\x9D', "LOD", 'I', "ax", "I: [ebp-12]") + "\tx = y",
      Head('\xD7', "fld", '\xFA', "\xFA", "\xFA") + "\t\xB3 n",
      Head('\xAD', "CALL", 'L', "", "j$AryEleAddr@8") + "\ta(1)",
  };
  std::string path = Path("round.ase");
  velt::Open(path, kChannel, -1, velt::kOpenWriteText);
  std::string expected;
  for (const std::string& line : lines) {
    LineRecord r;
    ParseLine(line, r);
    WriteLine(r, kChannel);
    expected += line + "\r\n";
  }
  velt::Close(kChannel);
  EXPECT_EQ(Slurp(path), expected);
}

TEST_F(ChannelFile, ReaderTrimsBlanksAndEndsOnlyAtTheRealEnd) {
  std::string path = Path("in.asd");
  {
    std::ofstream out(path, std::ios::binary);
    out << "  lead and trail  \r\n\tTAB led +\n\xFE\n\n+ x\r"
        << " + leading only\r\ntrailing only  \r\n    \r\n"
        << "last line without end";
  }
  velt::Open(path, kChannel, -1, velt::kOpenReadText);
  LineReader reader(kChannel);
  std::vector<std::string> got;
  std::vector<bool> instruction;
  while (reader.Next()) {
    got.emplace_back(reader.text());
    instruction.push_back(reader.IsInstruction());
  }
  velt::Close(kChannel);
  EXPECT_EQ(got, (std::vector<std::string>{"lead and trail", "\tTAB led +", "\xFE", "", "+ x",
                                           "+ leading only", "trailing only", "",
                                           "last line without end"}));
  EXPECT_EQ(instruction,
            (std::vector<bool>{false, false, false, false, true, true, false, false, false}));
}

TEST_F(ChannelFile, ByteTwentySixEndsTheInput) {
  std::string path = Path("eof.asd");
  {
    std::ofstream out(path, std::ios::binary);
    out << "one\r\ntwo\r\n\x1A" "three\r\n";
  }
  velt::Open(path, kChannel, -1, velt::kOpenReadText);
  LineReader reader(kChannel);
  std::vector<std::string> got;
  while (reader.Next()) got.emplace_back(reader.text());
  velt::Close(kChannel);
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace trimmo
