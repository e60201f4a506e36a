// The shared test support under the names these tests use.
#pragma once

#include "program_run.h"
#include "scratch_dir.h"

namespace robust {

namespace fs = std::filesystem;
using velt_test::FinishProgram;
using velt_test::ReadFile;
using velt_test::RunningProgram;
using velt_test::RunOptions;
using velt_test::RunProgram;
using velt_test::RunResult;
using velt_test::ScratchDir;
using velt_test::StartProgram;

}  // namespace robust
