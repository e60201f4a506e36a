// The program banner.
#include "frame.h"

namespace velt {

const char* PlatformSuffix(int platform_code) {
  // The codes for Windows, FreeBSD and Linux match kPlatformCode in frame.h; its fallback value 0
  // ends in the default case.
  switch (platform_code) {
    case 710: return " (Dos)";
    case 31000: return " (Win)";
    case 41000: return " (FreeBSD)";
    case 51000: return " (Linux)";
    default: return " (?\?\?)";  // escaped: not a trigraph
  }
}

void PrintBanner(StrRef title) {
  constexpr int kTwoDigitsZeroFilled = 4800;  // fill "0" (code 48), no decimals
  Str line;
  ConcatAssign(line, std::move(title), " - Ver", IntToText(kVersionMajor), ".",
               FormatNumber(kVersionMinor, 2, kTwoDigitsZeroFilled));
  // The bracket opened here is closed by the next step, which also adds the suffix. Each step
  // passes line as both target and first piece, so the text grows.
  ConcatAssign(line, line, " pl ", FormatNumber(kVersionPatch, 2, kTwoDigitsZeroFilled),
               " (", kReleaseStage);
  ConcatAssign(line, line, ")", PlatformSuffix(kPlatformCode));
  PrintLine(line);
  PrintLine("All rights reserved by the VELT tool chain authors.");
  PrintNewLine();
}

}  // namespace velt
