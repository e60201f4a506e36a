// trimmo_explain: writes the output trimmo would write for a listing, with
// a line under each report line naming the rule procedure that fired and
// the file:line of its edit. A developer's tool; not installed.
//   trimmo_explain LISTING.asd [OUTPUT]   (OUTPUT: standard output)
#include <cstdio>
#include <string>

#include "driver.h"
#include "firing_place.h"
#include "line_format.h"

namespace {

const char* g_input = nullptr;
const char* g_output = "/dev/stdout";

class ExplainingReport : public trimmo::FileReport {
 public:
  ExplainingReport() : FileReport(trimmo::kOutputChannel) {}
  void ReportFiring(std::string_view pattern, const trimmo::Firing& firing) override {
    Report(pattern);
    std::string line = std::string("  => ") + trimmo::ProcedureName(firing) + " " +
                       (firing.at != nullptr ? trimmo::SourcePlace(*firing.at) : "(no edit)");
    trimmo::WriteTextLine(trimmo::kOutputChannel, line);
  }
};

void ExplainMain() {
  trimmo::ProgramRules();
  velt::Open(g_input, trimmo::kInputChannel, -1, velt::kOpenReadText);
  velt::OpenOutputFile(g_output, trimmo::kOutputChannel);
  ExplainingReport report;
  trimmo::OptimizeListing(report);
  velt::Close(trimmo::kInputChannel);
  velt::Close(trimmo::kOutputChannel);
  velt::ExitNow(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: trimmo_explain LISTING.asd [OUTPUT]\n");
    return 2;
  }
  g_input = argv[1];
  if (argc == 3) g_output = argv[2];
  static const velt::ModuleTag kModules[] = {
      {"trimmo_explain", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
      {"startup", velt::kLibraryModuleVersion, 0, 0},
      {"strings", velt::kLibraryModuleVersion, 0, 0},
      {"channels", velt::kLibraryModuleVersion, 0, 0},
      {"frame", velt::kLibraryModuleVersion, 0, 0},
  };
  return velt::RunProgram(argc, argv, kModules, ExplainMain);
}
