// Element access with the bounds check: an index outside the bounds ends
// the program through the fatal report, never reads outside the storage.
#include "arrays.h"
#include "errors.h"

namespace velt {

void* ArrayElement(const ArrayDescriptor& descriptor, int32_t index) {
  if ((descriptor.flags & kArrayAllocated) == 0 || descriptor.storage == nullptr ||
      descriptor.dimensions != 1 || index < descriptor.bounds[0] || index > descriptor.bounds[1]) {
    RaiseError(kErrSubscriptOutOfRange);
  }
  int64_t offset = static_cast<int64_t>(index) - descriptor.bounds[0];
  return descriptor.storage + offset * descriptor.element_size;
}

}  // namespace velt
