/*
 * Reads whole files into memory under a size cap and gathers sorted file lists by extension. A
 * failed open or read comes back as an empty optional, a missing folder as an empty list.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <fstream>

#include "engine/core/text.h"

namespace eng {

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char chunk[1 << 16];
  while (in) {
    // A file of 70,000 bytes arrives as 65,536 and then 4,464; the short read ends the loop, but
    // its bytes still count, so gcount gives the length.
    in.read(chunk, sizeof chunk);
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes) return std::nullopt;
  }
  // Reaching the end sets eof and fail but not bad, so only a real read error drops the bytes.
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& dir,
                                              std::initializer_list<std::string_view> extensions) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::string ext = toLower(entry.path().extension().string());
    if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace eng
