#include <dlfcn.h>

#include <cstdlib>

#include "platform/graphics/pixel_codec.h"
#include "platform/platform.h"

namespace graphics {
namespace {

constexpr char kModuleName[] = "zeb_picture.so";

using ProtocolOf = int (*)();
using PictureIn = char* (*)(int, const uint8_t*, int, int, int, size_t*);
using Removal = char* (*)(int, size_t*);

struct Module {
  bool tried = false;
  ProtocolOf protocol = nullptr;
  PictureIn picture = nullptr;
  Removal removal = nullptr;
};

Module& module() {
  static Module loaded;
  if (!loaded.tried) {
    loaded.tried = true;
    // Only the file beside the program: never one found on a search path.
    std::string path = platform::backend().program_dir() + "/" + kModuleName;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) {
      loaded.protocol =
          reinterpret_cast<ProtocolOf>(dlsym(handle, "zeb_picture_protocol"));
      loaded.picture =
          reinterpret_cast<PictureIn>(dlsym(handle, "zeb_picture_in_protocol"));
      loaded.removal =
          reinterpret_cast<Removal>(dlsym(handle, "zeb_picture_removal"));
    }
  }
  return loaded;
}

std::string taken(char* bytes, size_t size) {
  if (bytes == nullptr) {
    return "";
  }
  std::string out(bytes, size);
  std::free(bytes);
  return out;
}

Protocol module_protocol() {
  ProtocolOf protocol = module().protocol;
  return protocol != nullptr && module().picture != nullptr &&
                 module().removal != nullptr
             ? static_cast<Protocol>(protocol())
             : Protocol::kNone;
}

std::string module_picture(Protocol protocol,
                           const uint8_t* picture,
                           int background,
                           int cell_width,
                           int cell_height) {
  size_t size = 0;
  char* bytes = module().picture(static_cast<int>(protocol), picture,
                                 background, cell_width, cell_height, &size);
  return taken(bytes, size);
}

std::string module_removal(Protocol protocol) {
  size_t size = 0;
  char* bytes = module().removal(static_cast<int>(protocol), &size);
  return taken(bytes, size);
}

}  // namespace

const PixelCodec kModulePixelCodec = {module_protocol, module_picture,
                                      module_removal};

}  // namespace graphics
