// The skill file: a file is taken whole or refused with a reason, and a
// taken file gives every question a category and a tag of that category.
#include <cstdlib>

#include "formats/skill_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::put_file(kSkillFileName, data, size);
  fuzz::run([&](platform::MemoryBackend&) {
    SkillTable table;
    SkillRead read = read_skill_file(kSkillFileName, table);
    if (read.ok != read.reason.empty()) {
      std::abort();
    }
    for (int q = 0; read.ok && q < kQuestionCount; ++q) {
      if (table.tag[q] < 0 || table.tag[q] >= kSkillTagCount ||
          kSkillTags[table.tag[q]].category != table.category[q]) {
        std::abort();
      }
    }
  });
  return 0;
}
