/*
 * Checks the frame library's path helpers and platform suffix against literal cases with their
 * expected results. Splitting, joining and the slash helpers are compared as text, while the
 * PathExists tests build a small folder tree under the system's temporary directory and remove it
 * at the end. The library is started once, ahead of the first test, through a global test
 * environment.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame.h"

namespace {

class LibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static const velt::ModuleTag kModules[] = {
        {"frame_tests", velt::kLibraryVersion, velt::kProgramPoolSize, 0}};
    velt::StartLibrary(kModules);
  }
};
// Registered during static initialisation, so it is in place before the tests are run. GoogleTest
// takes ownership of the object and deletes it.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

struct SplitCase {
  const char* path;
  const char* drive;
  const char* directory;
  const char* base;
  const char* extension;
};

// The base ends at its first dot, so "prog.old.asd" gives "prog" and "old.asd", while a dot in a
// folder name does not count. Forward slashes come out as backslashes. A network drive takes in
// server, share and the backslash after them; a server without a share is no drive, and its two
// backslashes become the directory.
TEST(SplitPath, SplitsIntoFourPieces) {
  const SplitCase cases[] = {
      {"prog.asd", "", "", "prog", "asd"},
      {"prog.old.asd", "", "", "prog", "old.asd"},
      {"sub/dir/prog", "", "sub\\dir\\", "prog", ""},
      {"C:prog", "C:", "", "prog", ""},
      {"C:\\work\\x.asd", "C:", "\\work\\", "x", "asd"},
      {"\\\\server\\share\\dir\\x.asd", "\\\\server\\share\\", "dir\\", "x", "asd"},
      {"\\\\server", "", "\\\\", "server", ""},
      {"/abs/path.txt", "", "\\abs\\", "path", "txt"},
      {"dir.d/name", "", "dir.d\\", "name", ""},
      {"", "", "", "", ""},
  };
  for (const SplitCase& c : cases) {
    velt::Str drive, directory, base, extension;
    velt::SplitPath(c.path, drive, directory, base, extension);
    EXPECT_EQ(drive.view(), c.drive) << c.path;
    EXPECT_EQ(directory.view(), c.directory) << c.path;
    EXPECT_EQ(base.view(), c.base) << c.path;
    EXPECT_EQ(extension.view(), c.extension) << c.path;
  }
}

struct MakeCase {
  const char* drive;
  const char* directory;
  const char* base;
  const char* extension;
  const char* joined;
};

// A backslash is added after a directory or a network share that lacks one, but not after "C:",
// which gives "C:prog.asd". An extension that is empty or blank adds no dot.
TEST(MakePath, JoinsPiecesWithSlashRules) {
  const MakeCase cases[] = {
      {"", "", "prog", "asd", "prog.asd"},
      {"", "sub\\dir\\", "prog", "asd", "sub\\dir\\prog.asd"},
      {"", "sub\\dir", "prog", "asd", "sub\\dir\\prog.asd"},
      {"C:", "", "prog", "asd", "C:prog.asd"},
      {"C:\\", "work\\", "x", "ase", "C:work\\x.ase"},
      {"\\\\server\\share", "dir\\", "x", "asd", "\\\\server\\share\\dir\\x.asd"},
      {"", "", "prog", " \t", "prog"},
      {"", "", "prog", "", "prog"},
  };
  for (const MakeCase& c : cases) {
    velt::Str joined;
    // The return value tells whether the joined path exists; here only the text matters.
    velt::MakePath(joined, c.drive, c.directory, c.base, c.extension);
    EXPECT_EQ(joined.view(), c.joined);
  }
}

TEST(Slashes, AddAndStripOneTrailingBackslash) {
  EXPECT_EQ(velt::AddSlash("").view(), "");
  EXPECT_EQ(velt::AddSlash("a").view(), "a\\");
  EXPECT_EQ(velt::AddSlash("a\\").view(), "a\\");
  EXPECT_EQ(velt::StripSlash("").view(), "");
  EXPECT_EQ(velt::StripSlash("a\\\\").view(), "a\\");
  EXPECT_EQ(velt::StripSlash("a").view(), "a");
}

TEST(PathExists, FindsFilesDirectoriesAndWildcardMatches) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that go on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("frame_exists_" + std::to_string(getpid()));
  fs::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "prog.asd") << "x";
  std::string base = dir.string();
  std::string back = base;
  // The same path in backslash form, since PathExists must accept both kinds of separator.
  for (char& ch : back) {
    if (ch == '/') ch = '\\';
  }

  EXPECT_EQ(velt::PathExists((base + "/sub/prog.asd").c_str()), velt::kTrue);
  EXPECT_EQ(velt::PathExists((back + "\\sub\\prog.asd").c_str()), velt::kTrue);
  EXPECT_EQ(velt::PathExists((base + "/sub").c_str()), velt::kTrue);
  EXPECT_EQ(velt::PathExists((base + "/sub/*.asd").c_str()), velt::kTrue);
  EXPECT_EQ(velt::PathExists((base + "/sub/prog.ase").c_str()), velt::kFalse);
  EXPECT_EQ(velt::PathExists((base + "/sub/*.ase").c_str()), velt::kFalse);
  EXPECT_EQ(velt::PathExists(""), velt::kFalse);

  velt::Str joined;
  // MakePath joins and looks up in one call: the result is true for the file made above and false
  // for the same name with another extension.
  EXPECT_EQ(velt::MakePath(joined, "", (back + "\\sub\\").c_str(), "prog", "asd"), velt::kTrue);
  EXPECT_EQ(velt::MakePath(joined, "", (back + "\\sub\\").c_str(), "prog", "ase"), velt::kFalse);
  fs::remove_all(dir);
}

struct ExistsCase {
  const char* name;  // relative to the scratch folder
  int exists;
};

// Only `*` and `?` are wildcards: brackets and blanks are ordinary bytes, a
// name without wildcards is looked up as it is, and dot files match too.
TEST(PathExists, OnlyStarAndQuestionMarkAreWildcards) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("frame_wild_" + std::to_string(getpid()));
  fs::create_directories(dir / "sub");
  // The folder "sub" has to exist by now, because opening a stream creates the file but not its
  // folder.
  for (const char* name : {"br[1].asd", "br2.asd", "a b.asd", ".hid.asd", "sub/x.asd"}) {
    std::ofstream(dir / name) << "x";
  }
  // Each question mark takes exactly one byte: "br?1?.asd" matches "br[1].asd" with the two marks
  // standing for the brackets, and "br?.asd" matches "br2.asd".
  const ExistsCase cases[] = {
      {"br[1].asd", velt::kTrue},   // a bracket pair is no character class
      {"br[2].asd", velt::kFalse},  // ... so it does not stand for br2.asd
      {"br[12].asd", velt::kFalse},
      {"br1.asd", velt::kFalse},
      {"br[1]*", velt::kTrue},
      {"br?1?.asd", velt::kTrue},
      {"br?.asd", velt::kTrue},
      {"br?.ase", velt::kFalse},
      {"a b.asd", velt::kTrue},
      {"a?b.asd", velt::kTrue},
      {"a b", velt::kFalse},
      {".hid.asd", velt::kTrue},
      {"*hid.asd", velt::kTrue},    // the leading dot is matched by the star
      {"?hid*", velt::kTrue},
      {"*.ase", velt::kFalse},
      {"*", velt::kTrue},
      {"sub/*.asd", velt::kTrue},
      {"s*b/x.asd", velt::kFalse},  // the folder is taken as written
      {"none/*", velt::kFalse},
      {"sub/", velt::kTrue},
  };
  for (const ExistsCase& c : cases) {
    std::string path = (dir / c.name).string();
    EXPECT_EQ(velt::PathExists(path.c_str()), c.exists) << c.name;
  }
  fs::remove_all(dir);
}

TEST(Banner, SuffixNamesThePlatform) {
  EXPECT_STREQ(velt::PlatformSuffix(51000), " (Linux)");
  EXPECT_STREQ(velt::PlatformSuffix(31000), " (Win)");
  EXPECT_STREQ(velt::PlatformSuffix(710), " (Dos)");
  EXPECT_STREQ(velt::PlatformSuffix(41000), " (FreeBSD)");
  // The escapes spell three question marks. Written plainly, the last two and the parenthesis
  // would form a trigraph, which stands for a closing bracket.
  EXPECT_STREQ(velt::PlatformSuffix(1), " (?\?\?)");
}

}  // namespace
