// Output helpers shared by the printing operations: the line writer for
// channel 9 and the right-aligned number field.
#include "output_line.h"
#include "workfile.h"

namespace velt {

void PrintOut(StrRef text) {
  SetCurrentOutput(kOutputChannel);
  PrintLine(std::move(text));
  SetCurrentOutput(-1);
}

Temp NumberField(int32_t v, int width) {
  char field[16];
  size_t length = WriteSignedField(v, width, field);
  return FixedToString(field, static_cast<uint32_t>(length));
}

}  // namespace velt
