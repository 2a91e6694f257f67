// A help file: its page table and every page in each program's viewer, in
// the buffer sizes of the question programs and of the menu.
#include <cstdlib>

#include "content/help_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "windows/windows.h"

namespace {

constexpr const char* kName = "zeb_r.hlp";
// The table holds nine pages; the two after it must read as unset.
constexpr int kPages = 11;

// The viewers of the programs: Test Mode, Tutorial Mode, Score & Analysis
// and the menu.
constexpr HelpViewer kTestViewer{.frame_style = FRAME_REVERSE,
                                 .f9_shows_page1 = false,
                                 .made_each_time = false};
constexpr HelpViewer kTutorialViewer{.frame_style = FRAME_REVERSE,
                                     .f9_shows_page1 = true,
                                     .made_each_time = false};
constexpr HelpViewer kScoreViewer{.frame_style = FRAME_SINGLE,
                                  .f9_shows_page1 = true,
                                  .made_each_time = false};
constexpr HelpViewer kMenuViewer{.frame_style = FRAME_SINGLE,
                                 .f9_shows_page1 = false,
                                 .made_each_time = true};
const HelpViewer* const kViewers[] = {&kTestViewer, &kTutorialViewer,
                                      &kScoreViewer, &kMenuViewer};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static HelpBuffer question_help(kHelpLines);
  static HelpBuffer menu_help(kMenuHelpLines);
  fuzz::put_file(kName, data, size);
  for (const HelpViewer* viewer : kViewers) {
    HelpBuffer& buffer = viewer->made_each_time ? menu_help : question_help;
    fuzz::run([&](platform::MemoryBackend& screen) {
      MAKE_WINDOW(0, "", 0, 0, 24, 78, 0);
      DISPLAY_WINDOW(0, 1);
      if (!viewer->made_each_time) {
        MAKE_WINDOW(4, "", 3, 4, 24, 77, 1);
      }
      HELP_FILE(buffer, kName);
      for (int page = 0; page < kPages; ++page) {
        int first = help_page_first(buffer, page);
        int last = help_page_last(buffer, page);
        if (first < 0 || last < 0) {
          std::abort();
        }
        // F9 (page 1 until Space, where the viewer has it), then Space.
        screen.scan(keys::kF9).key(keys::kSpace);
        if (viewer->f9_shows_page1) {
          screen.key(keys::kSpace);
        }
        SHOW_HELP_PAGE(buffer, page, *viewer);
        if (screen.script_left() != 0) {
          std::abort();  // the viewer left keys it should have taken
        }
      }
    });
  }
  return 0;
}
