// Runs shapix on every case of tests/shapix/cases and compares its listing
// byte for byte:
//   <name>.wf      work-file description (iwfgen); its name entry 7 should be
//                  "src.bas"
//   <name>.bas     optional source module, copied in as src.bas
//   <name>.fmt     the expected listing; when absent, no listing may be made
//   <name>.exit    optional expected exit code (default 0)
//   <name>.console optional text that must appear on stdout or stderr
//
// CTest registers one test per .wf file found at configure time and names
// the case in VELT_GOLDEN_CASE (a case name, or "all"); without it no golden
// case runs. A differing listing is shown as a diff; with
// VELT_UPDATE_GOLDEN=1 the produced listing is written over <name>.fmt (or
// becomes it, for a new case that should succeed).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `argv` in `dir` with the quiet switch on; returns the exit code, or
// -1 when the program did not exit normally.
int RunIn(const fs::path& dir, const std::vector<std::string>& argv, std::string* console) {
  fs::path out = dir / "console.txt";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (!freopen(out.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(126);
    setenv("VELT_QUIET", "yes", 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (console) *console = ReadAll(out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The cases named by VELT_GOLDEN_CASE: one case, or "all".
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  const char* named = std::getenv("VELT_GOLDEN_CASE");
  if (named == nullptr || *named == '\0') return names;
  if (std::strcmp(named, "all") != 0) return {named};
  for (const auto& entry : fs::directory_iterator(CASES_DIR)) {
    if (entry.path().extension() == ".wf") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool UpdateMode() {
  const char* v = std::getenv("VELT_UPDATE_GOLDEN");
  return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

// A unified diff of the expected file and the produced one (at most 200
// lines), for the failure message.
std::string Diff(const fs::path& expected, const fs::path& produced) {
  std::string command = "diff -u --label expected --label produced '" + expected.string() +
                        "' '" + produced.string() + "' 2>&1 | head -200";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text.empty() ? "(no diff available)\n" : text;
}

class ShapixGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(ShapixGolden, ListingMatches) {
  const std::string name = GetParam();
  const fs::path cases = CASES_DIR;
  ASSERT_TRUE(fs::is_regular_file(cases / (name + ".wf"))) << "no golden case " << name;
  fs::path dir = fs::temp_directory_path() / ("shapix_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_EQ(RunIn(dir, {IWFGEN_PATH, (cases / (name + ".wf")).string(), name + ".iwf"}, nullptr),
            0);
  if (fs::exists(cases / (name + ".bas"))) fs::copy_file(cases / (name + ".bas"), dir / "src.bas");

  std::string console;
  int code = RunIn(dir, {SHAPIX_PATH, name}, &console);
  int expected_code = 0;
  if (fs::exists(cases / (name + ".exit"))) expected_code = std::stoi(ReadAll(cases / (name + ".exit")));
  EXPECT_EQ(code, expected_code) << console;
  if (fs::exists(cases / (name + ".console"))) {
    std::string want = ReadAll(cases / (name + ".console"));
    while (!want.empty() && (want.back() == '\n' || want.back() == '\r')) want.pop_back();
    EXPECT_NE(console.find(want), std::string::npos) << console;
  }
  const fs::path expected = cases / (name + ".fmt");
  // A failed run leaves what it wrote as a partial file, never as the .fmt.
  const fs::path produced = dir / (name + (expected_code != 0 ? ".fmt.partial" : ".fmt"));
  const bool update = UpdateMode();
  if (expected_code != 0) {
    EXPECT_FALSE(fs::exists(dir / (name + ".fmt"))) << "a failed run left a listing";
  }
  if (fs::exists(expected) || (update && expected_code == 0)) {
    std::string bytes = ReadAll(produced);
    if (update && (!fs::exists(expected) || bytes != ReadAll(expected))) {
      std::ofstream(expected, std::ios::binary) << bytes;
      std::cout << "updated " << expected.string() << "\n";
    } else if (!fs::exists(produced)) {
      ADD_FAILURE() << "no listing was written";
    } else if (bytes != ReadAll(expected)) {
      ADD_FAILURE() << name << ".fmt differs from the expected file:\n" << Diff(expected, produced);
    }
  } else {
    EXPECT_FALSE(fs::exists(dir / (name + ".fmt"))) << "a listing was written, none expected";
  }
  fs::remove_all(dir);
}

// Writes a description with `statements` and `exprs` lines, runs shapix and
// returns its exit code, console text and listing.
struct DeepRun {
  int code;
  std::string console;
  std::string listing;
};

DeepRun RunGenerated(const std::string& name, const std::string& body) {
  fs::path dir = fs::temp_directory_path() / ("shapix_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "deep.wf") << "name \"a\"\nname \"b\"\nname \"c\"\nname \"d\"\n"
                                 << "name \"e\"\nname \"f\"\nname \"src.bas\"\n"
                                 << "symbol KeyName=\"MAIN\" sName=\"MAIN\" Src=1\n"
                                 << body;
  std::ofstream(dir / "src.bas") << "BEEP\r\n";
  EXPECT_EQ(RunIn(dir, {IWFGEN_PATH, "deep.wf", "deep.iwf"}, nullptr), 0);
  DeepRun run;
  run.code = RunIn(dir, {SHAPIX_PATH, "deep"}, &run.console);
  run.listing = ReadAll(dir / (run.code == 0 ? "deep.fmt" : "deep.fmt.partial"));
  fs::remove_all(dir);
  return run;
}

TEST(ShapixDeep, ChainNestedHundredThousandDeepStopsCleanly) {
  constexpr int kDepth = 100000;
  std::string body = "block Name=1 Type=1 Stmt=1\n";
  for (int i = 1; i <= kDepth; ++i) {
    body += "stmt Ln=1 Tp=16554";
    if (i < kDepth) body += " Rt=" + std::to_string(i + 1);
    body += "\n";
  }
  DeepRun run = RunGenerated("deepchain", body);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.console.find("Statement chains nested deeper than 1000 levels at statement 1000"),
            std::string::npos)
      << run.console.substr(0, 400);
  // What was written before the stop stays in the listing.
  EXPECT_NE(run.listing.find("Stmt 999: Beep"), std::string::npos);
}

TEST(ShapixDeep, ExpressionTreeAsDeepAsTheTablePrintsWhole) {
  constexpr int kDepth = 100000;
  std::string body = "block Name=1 Type=1 Stmt=1\nstmt Ln=1 Tp=16558 P0=1\n";
  for (int i = 1; i < kDepth; ++i) body += "expr Ty=6187 L=" + std::to_string(i + 1) + "\n";
  body += "expr Ty=6289 Pointer=1\nnumber \"5\"\n";
  DeepRun run = RunGenerated("deeptree", body);
  EXPECT_EQ(run.code, 0) << run.console.substr(0, 400);
  EXPECT_NE(run.listing.find("Ty=Num: Value=5"), std::string::npos);
  EXPECT_NE(run.listing.find("FORMAT COMPLETE!"), std::string::npos);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShapixGolden);
INSTANTIATE_TEST_SUITE_P(Cases, ShapixGolden, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
