/*
 * Supplies the tools under test and builds valid input for them. PutSampleInput chooses by tool
 * name: trimmo gets the example listing repeated, the others a work file that BuildWorkFile makes
 * from ModuleDescription's text. For shapix the name given to ModuleDescription must match the
 * source file written beside it.
 */
#include "fixtures.h"

#include <gtest/gtest.h>

#include "description.h"
#include "image.h"

namespace robust {

// Built on the first call, so static initialisation in another source file can already use it, as
// test parameter lists may.
const Tool& Trimmo() {
  static const Tool tool{"trimmo", TRIMMO_PATH, ".asd", ".ase"};
  return tool;
}

const Tool& Listak() {
  static const Tool tool{"listak", LISTAK_PATH, ".iwf", ".dmp"};
  return tool;
}

const Tool& Shapix() {
  static const Tool tool{"shapix", SHAPIX_PATH, ".iwf", ".fmt"};
  return tool;
}

std::vector<Tool> AllTools() { return {Trimmo(), Listak(), Shapix()}; }

std::string ConsoleBeforeOutput(const Tool& tool, std::string_view base) {
  if (tool.name == "trimmo") return " Optimizing: " + std::string(base) + ".asd";
  return "";
}

std::string DemoListing(int copies) {
  std::string one = ReadFile(std::filesystem::path(EXAMPLES_DIR) / "demo.asd");
  EXPECT_FALSE(one.empty()) << "examples/demo.asd is missing";
  std::string all;
  for (int i = 0; i < copies; ++i) all += one;
  return all;
}

std::string ModuleDescription(std::string_view source_entry, int sub_statements) {
  // The entry goes in unescaped: the first literal ends with its opening quote, the next begins
  // with its closing one.
  std::string text = std::string(R"(name "MOD"
name ""
name ""
name ""
name ""
name ""
name ")") + std::string(source_entry) + R"("
symbol KeyName="MAIN" sName="MAIN" Use=0x1011 Scope=1
symbol KeyName="SHOW" sName="SHOW" xn=1 Src=16682 Use=0x100D Scope=1 ar=1 ParmDim=1
symbol KeyName="X" sName="X" Src=16593 Use=0x3001 T=4 Scope=2
parmdim pas=0 typ=4
block This=1 Link=2 Name=1 Type=1 Init=1 Stmt=2
block This=2 Name=2 Type=3 Stmt=4
stmt Ln=1 Tp=16593 P0=6
stmt Ln=2 Tp=16558 P0=1 St=3
stmt Ln=3 Tp=16554
expr Ty=2201 Pointer=2 Lnk=2 RC=4
expr Ty=2196 R=3
expr Ty=6187 L=4 R=5 RT=128 RC=4
expr Ty=6291 Pointer=1 RT=128 RC=2
expr Ty=6289 Pointer=1 RT=4 RC=2
expr Ty=2194 Pointer=3 RT=4 RC=3
string "hi"
number "42"
longname "Show_The_Long_Name"
)";
  // The sub's statement chain: statements 4, 5, ... linked through St.
  for (int i = 0; i < sub_statements; ++i) {
    text += "stmt Ln=4 Tp=16554";
    // Three stmt lines come before the loop, so i = 0 is statement 4 and links to 5. With three
    // statements the links are 5, 6 and none, which ends the chain.
    if (i + 1 < sub_statements) text += " St=" + std::to_string(5 + i);
    text += "\n";
  }
  return text;
}

std::string ModuleSource() { return "DIM X\r\nSHOW \"hi\" + 42\r\nBEEP\r\nBEEP\r\n"; }

void PutSampleInput(const Tool& tool, const ScratchDir& dir, std::string_view base, int copies) {
  std::string input = std::string(base) + tool.input_ext;
  if (tool.name == "trimmo") {
    dir.Write(input, DemoListing(copies));
    return;
  }
  dir.Write(input, BuildWorkFile(ModuleDescription("src.bas", copies)));
  if (tool.name == "shapix") dir.Write("src.bas", ModuleSource());
}

std::string BuildWorkFile(std::string_view description) {
  iwfgen::WorkImage image;
  std::string error;
  bool parsed = iwfgen::ParseDescription(description, image, error);
  EXPECT_TRUE(parsed) << error;
  std::vector<uint8_t> bytes = iwfgen::BuildFile(image);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace robust
