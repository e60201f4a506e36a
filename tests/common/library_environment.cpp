// Starts the support library once before the tests of a binary that calls
// into it directly (linked in by the test targets that need it).
#include <gtest/gtest.h>

#include "support.h"

namespace {

class LibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static const velt::ModuleTag kModules[] = {
        {"tests", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
    };
    velt::StartLibrary(kModules);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

}  // namespace
