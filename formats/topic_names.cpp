/*
 * Holds the topic names, with an empty entry 0 so topic numbers index directly.
 */
#include "formats/topic_names.h"

namespace score {

const char* const kTopicNames[kLastTopic + 1] = {
    "",
    " Prose Fiction                ",
    " Humanities                   ",
    " Social Studies               ",
    " Natural Sciences             ",
};

}  // namespace score
