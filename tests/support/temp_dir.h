// A fresh folder that the test works in, removed afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

// Gives each test an empty working directory of its own, so relative names such as those the
// programs open land here.
class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/zeb-test-XXXXXX";
    path_ = ::mkdtemp(pattern);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TempDir() {
    // The error_code overloads keep a failed clean-up from throwing out of the destructor. The old
    // directory is restored before the folder is removed.
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

  void write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are on disk on return.
    std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    // A missing file reads as "", just like an empty one; exists() tells them apart.
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& name) const {
    return std::filesystem::exists(path_ + "/" + name);
  }
  // Copies a shipped content file into the folder.
  void copy_data(const std::string& name) const {
    std::filesystem::copy_file(
        std::string(ZEB_DATA_DIR) + "/" + name, path_ + "/" + name,
        std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::string path_;
  std::filesystem::path old_;
};

}  // namespace testing_support
