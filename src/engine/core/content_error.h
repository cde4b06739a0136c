#pragma once
// A content file (map, template, sprite, animation, bindings, recipe) that is
// missing or malformed. The message names the file and what is wrong; the
// application reports it and stops instead of crashing.
#include <stdexcept>
#include <string>

namespace eng {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& what)
      : std::runtime_error(file + ": " + what), file_(file) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace eng
