// Test helper: a work file built from a text description (the iwfgen
// format), written to a scratch file and loaded; unloaded again at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "description.h"
#include "image.h"
#include "workfile.h"

namespace workfile_test {

// Writes the work file described by `description` and returns its path.
inline std::string WriteWorkFile(std::string_view description, const std::string& name) {
  iwfgen::WorkImage image;
  std::string error;
  EXPECT_TRUE(iwfgen::ParseDescription(description, image, error)) << error;
  std::vector<uint8_t> bytes = iwfgen::BuildFile(image);
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("workfile_test_" + std::to_string(::getpid()) + "_" + name + ".iwf");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

// Loads a described work file for the duration of a test.
class LoadedWorkFile {
 public:
  LoadedWorkFile(std::string_view description, const std::string& name)
      : path_(WriteWorkFile(description, name)) {
    velt::LoadWorkFile(path_);
  }
  ~LoadedWorkFile() {
    velt::UnloadWorkFile();
    std::remove(path_.c_str());
  }
  LoadedWorkFile(const LoadedWorkFile&) = delete;
  LoadedWorkFile& operator=(const LoadedWorkFile&) = delete;

 private:
  std::string path_;
};

inline std::string Text(velt::Temp t) { return std::string(t.view()); }

}  // namespace workfile_test
