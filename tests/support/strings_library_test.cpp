// Starts the library once for the whole support test binary.
#include <gtest/gtest.h>

#include "support.h"

namespace {

class LibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { velt::CreatePool(velt::kProgramPoolSize); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

}  // namespace
