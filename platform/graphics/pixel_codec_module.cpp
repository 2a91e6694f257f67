/*
 * Offers the pixel codec through functions looked up in a module that is loaded at run time. The
 * first call of any of the three codec functions loads it, and later calls use the same pointers.
 * Results come back as malloc'd bytes, which are copied into a string and freed.
 */
#include <cstdlib>

#include "platform/graphics/pixel_codec.h"
#include "platform/module_beside.h"

namespace graphics {
namespace {

constexpr char kModuleName[] = "zeb_picture.so";

using ProtocolOf = int (*)();
using PictureIn = char* (*)(int, const uint8_t*, int, int, int, size_t*);
using Removal = char* (*)(int, size_t*);

// The lookup cannot check the pointer types, so they must match the module's extern "C" functions
// argument for argument.
struct Module {
  bool tried = false;
  ProtocolOf protocol = nullptr;
  PictureIn picture = nullptr;
  Removal removal = nullptr;
};

Module& module() {
  static Module loaded;
  if (!loaded.tried) {
    // Set before loading, so a module that fails to open is not tried again.
    loaded.tried = true;
    void* handle = platform::open_module_beside_program(kModuleName);
    loaded.protocol =
        platform::module_function<ProtocolOf>(handle, "zeb_picture_protocol");
    loaded.picture =
        platform::module_function<PictureIn>(handle, "zeb_picture_in_protocol");
    loaded.removal =
        platform::module_function<Removal>(handle, "zeb_picture_removal");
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

// A module that lacks one of the three functions counts as having no protocol, so a caller that
// asks here first does not reach a null pointer below.
Protocol module_protocol() {
  ProtocolOf protocol = module().protocol;
  return protocol != nullptr && module().picture != nullptr &&
                 module().removal != nullptr
             ? static_cast<Protocol>(protocol())
             : Protocol::kNone;
}

// Needs a protocol from module_protocol first: the pointer is not checked here.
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
