#include "platform/files/link_rule.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

// As the kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

// The names between slashes, without the empty ones and ".".
std::vector<std::string> parts_of(const std::string& path) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= path.size()) {
    size_t slash = path.find('/', at);
    if (slash == std::string::npos) {
      slash = path.size();
    }
    std::string part = path.substr(at, slash - at);
    if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = slash + 1;
  }
  return parts;
}

// The parent of a folder path that holds no link: "" (the current folder),
// "/", or a path ending in a slash. On such a path ".." can be taken by
// its letters.
std::string parent_of(const std::string& folder) {
  if (folder.empty()) {
    return "../";
  }
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') {
    path.pop_back();
  }
  if (path == "/") {
    return path;
  }
  size_t slash = path.rfind('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (last == "..") {
    return path + "/../";
  }
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool may_follow(const struct stat& link, const std::string& target) {
  if (link.st_uid == ::geteuid()) {
    return true;
  }
  struct stat info;
  const std::string name = target.empty() ? "." : target;
  return ::lstat(name.c_str(), &info) == 0 && info.st_uid == link.st_uid;
}

bool resolve(const std::string& path, int& links, std::string& resolved) {
  std::string done = !path.empty() && path[0] == '/' ? "/" : "";
  const std::vector<std::string> parts = parts_of(path);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == "..") {
      done = parent_of(done);
      continue;
    }
    std::string here = done + parts[i];
    struct stat info;
    if (::lstat(here.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      if (++links > kMaxLinks) {
        return false;
      }
      char bytes[PATH_MAX];
      ssize_t size = ::readlink(here.c_str(), bytes, sizeof bytes - 1);
      if (size <= 0) {
        return false;
      }
      std::string to(bytes, static_cast<size_t>(size));
      std::string target;
      if (!resolve(to[0] == '/' ? to : done + to, links, target) ||
          !may_follow(info, target)) {
        return false;
      }
      here = target;
    }
    bool last = i + 1 == parts.size();
    done = last || here.empty() || here.back() == '/' ? here : here + "/";
  }
  resolved = done;
  return true;
}

}  // namespace

bool follow_links(const std::string& path, std::string& resolved) {
  int links = 0;
  if (!resolve(path, links, resolved)) {
    return false;
  }
  if (resolved.empty()) {
    // One character, not a literal: gcc 12 warns (-Wrestrict, falsely) on
    // assigning a literal to a string here.
    resolved.assign(1, '.');
  }
  return true;
}

}  // namespace platform
