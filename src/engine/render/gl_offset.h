#pragma once
// Byte offsets into the bound GL buffer, in the pointer form GL's vertex and
// index calls take them.

#include <cstddef>

namespace eng {

// offset: bytes from the start of the bound buffer.
inline const void* glOffset(std::size_t offset) {
  // GL's API takes buffer offsets as pointers; there is no cast-free form.
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace eng
