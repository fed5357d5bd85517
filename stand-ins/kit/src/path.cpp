/*
 * Treats a path as text split on '/'. split drops empty components, and join adds one component
 * while keeping exactly one separator at the seam.
 */
#include "quorvex/path.h"

namespace quorvex {

std::vector<std::string> Path::split() const {
  std::vector<std::string> parts;
  if (text_.empty()) return parts;
  size_t pos = 0;
  if (text_[0] == '/') {
    parts.emplace_back("/");
    pos = 1;
  }
  while (pos < text_.size()) {
    size_t next = text_.find('/', pos);
    if (next == std::string::npos) next = text_.size();
    // Repeated and trailing separators yield no component: "a//b/" gives ["a","b"].
    if (next > pos) parts.emplace_back(text_.substr(pos, next - pos));
    pos = next + 1;
  }
  return parts;
}

Path& Path::join(const std::string& component) {
  if (component.empty()) return *this;
  bool endsWithSep = !text_.empty() && text_.back() == '/';
  bool startsWithSep = component.front() == '/';
  if (text_.empty()) {
    text_ = component;
  } else if (endsWithSep && startsWithSep) {
    // For example, "a/" joined with "/b" gives "a/b". A leading "/" on the component never
    // replaces the path.
    text_ += component.substr(1);
  } else if (endsWithSep || startsWithSep) {
    text_ += component;
  } else {
    text_ += "/" + component;
  }
  return *this;
}

}  // namespace quorvex
