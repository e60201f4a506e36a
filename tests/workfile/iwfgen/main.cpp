// iwfgen: writes a work file from a text description, or generates a
// large one (see README.md beside this file).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "description.h"
#include "generate.h"
#include "image.h"

namespace {

// Exit code 2 marks a bad command line, while failures to read, parse or write end with 1. Callers
// return this value directly.
int Usage() {
  std::cerr << "usage: iwfgen DESCRIPTION OUT.iwf\n"
               "       iwfgen generate OUT.iwf [--statements N] [--symbols N] [--source PATH]\n"
               "                               [--spread-parameters]\n";
  return 2;
}

bool WriteBytes(const std::string& path, const std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check has to come afterwards to catch a late write
  // error. A failed open leaves the stream in a failed state too and ends in the same message.
  out.close();
  if (!out) {
    std::cerr << "iwfgen: cannot write " << path << "\n";
    return false;
  }
  return true;
}

bool WriteImage(const iwfgen::WorkImage& image, const std::string& path) {
  std::vector<uint8_t> bytes = iwfgen::BuildFile(image);
  // The view only borrows the vector's memory, which lives until this call has returned.
  return WriteBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                           bytes.size()));
}

int FromDescription(const std::string& description, const std::string& out) {
  std::ifstream in(description, std::ios::binary);
  if (!in) {
    std::cerr << "iwfgen: cannot read " << description << "\n";
    return 1;
  }
  std::stringstream text;
  // An empty description inserts nothing and puts the text stream in a failed state, but str()
  // still returns an empty string, which goes to the parser.
  text << in.rdbuf();
  iwfgen::WorkImage image;
  std::string error;
  if (!iwfgen::ParseDescription(text.str(), image, error)) {
    std::cerr << description << ": " << error << "\n";
    return 1;
  }
  return WriteImage(image, out) ? 0 : 1;
}

// The whole argument must be a number from 0 to 10000000; "12x" and an empty string are refused.
// For input beyond long, strtol returns the nearest limit, which the range test rejects. On
// failure value is left untouched.
bool ParseCount(const char* text, int& value) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 10000000) return false;
  value = static_cast<int>(v);
  return true;
}

int GenerateLarge(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string out = argv[2];
  iwfgen::GenerateOptions options;
  for (int i = 3; i < argc; ++i) {
    std::string_view flag = argv[i];
    // Handled before the test for a following argument, because this flag takes no value and may
    // stand last.
    if (flag == "--spread-parameters") {
      options.spread_parameters = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (flag == "--statements") {
      if (!ParseCount(value, options.statements)) return Usage();
    } else if (flag == "--symbols") {
      if (!ParseCount(value, options.symbols)) return Usage();
    } else if (flag == "--source") {
      options.source_path = value;
    } else {
      return Usage();
    }
  }
  iwfgen::WorkImage image;
  int lines = iwfgen::Generate(options, image);
  if (!WriteImage(image, out)) return 1;
  // The source text is written only after the work file succeeded, and to the same path that
  // Generate stored in the name table. Without --source there is no second file.
  if (!options.source_path.empty() &&
      !WriteBytes(options.source_path, iwfgen::GeneratedSource(lines))) {
    return 1;
  }
  std::printf("%s: %zu statements, %zu expressions, %zu symbols, %d source lines\n",
              out.c_str(), image.stmts.size(), image.exprs.size(), image.symbols.size(), lines);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The word generate is tested first, so a description file with exactly that name has to be
  // given with a path, such as ./generate.
  if (argc >= 2 && std::string_view(argv[1]) == "generate") return GenerateLarge(argc, argv);
  if (argc != 3) return Usage();
  return FromDescription(argv[1], argv[2]);
}
