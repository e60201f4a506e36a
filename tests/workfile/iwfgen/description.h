// Reading a work-file description (the text format of README.md).
#pragma once

#include <string>
#include <string_view>

#include "image.h"

namespace iwfgen {

// Parses `text` into `image`. On a mistake returns false and sets `error`
// to "line N: what is wrong".
bool ParseDescription(std::string_view text, WorkImage& image, std::string& error);

}  // namespace iwfgen
