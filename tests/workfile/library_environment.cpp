// Starts the support library once for the decoder's unit tests.
#include <gtest/gtest.h>

#include "support.h"

namespace {

class LibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static const velt::ModuleTag kModules[] = {
        {"workfile_tests", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
        {"workfile", velt::kLibraryVersion, 0, 0}};
    velt::StartLibrary(kModules);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

}  // namespace
