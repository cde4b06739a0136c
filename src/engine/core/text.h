#pragma once
// Small text helpers shared by the content loaders.
#include <string>
#include <string_view>

namespace eng {

// ASCII lower case; every other byte (UTF-8 included) is kept as it is, so the
// result never depends on the machine's locale.
inline std::string toLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace eng
