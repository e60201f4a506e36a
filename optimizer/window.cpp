// Window codes: WindowCode and the type letters' digits are constexpr, in
// the header, so that the scan can build its tables of them at compile time.
#include "window.h"
