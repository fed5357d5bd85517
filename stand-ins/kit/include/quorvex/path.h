// Stand-in for the kit's path type: a path held as UTF-8 text.
#pragma once

#include <string>
#include <vector>

namespace quorvex {

class Path {
 public:
  Path() = default;
  Path(std::string text) : text_(std::move(text)) {}  // NOLINT: implicit by design, as in the kit
  Path(const char* text) : text_(text ? text : "") {}  // NOLINT

  std::string str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  bool empty() const { return text_.empty(); }

  // The components in order; "/" first for an absolute path; empty for an empty path.
  std::vector<std::string> split() const;
  // Appends one component with a single separator between them.
  Path& join(const std::string& component);

 private:
  std::string text_;
};

}  // namespace quorvex
