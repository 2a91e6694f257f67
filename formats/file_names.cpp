/*
 * Maps a passage number to the name of its question, passage or hint file, with the range check
 * kept in the shared lookup name_of.
 */
#include "formats/file_names.h"

#include "formats/content_limits.h"

namespace {

constexpr const char* kNoFile = "        ";

// The array reference fixes the table size, so a table without exactly kPassageFiles names does
// not compile.
const char* name_of(const char* const (&names)[kPassageFiles], int passage) {
  if (passage < 1 || passage > kPassageFiles) {
    return kNoFile;
  }
  // Passages count from 1, so passage 3 reads names[2].
  return names[passage - 1];
}

}  // namespace

const char* question_file_name(int passage) {
  static const char* const kNames[] = {"zebr01.dat", "zebr02.dat", "zebr03.dat",
                                       "zebr04.dat"};
  return name_of(kNames, passage);
}

const char* passage_file_name(int passage) {
  static const char* const kNames[] = {"zebr01.p1", "zebr02.p1", "zebr03.p1",
                                       "zebr04.p1"};
  return name_of(kNames, passage);
}

const char* hint_file_name(int passage) {
  static const char* const kNames[] = {"zebr01.hnt", "zebr02.hnt", "zebr03.hnt",
                                       "zebr04.hnt"};
  return name_of(kNames, passage);
}
