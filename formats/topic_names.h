// The four topics of the passages, numbered 1 to 4 in the question files
// and the analysis data file; passage k is of topic k.
#pragma once

namespace score {

// Topic numbers 1 to 4 are reported; the tables have room for 0 to 6.
constexpr int kFirstTopic = 1;
constexpr int kLastTopic = 4;
constexpr int kTopicTableSize = 7;

// Each exactly 30 characters, indexed by topic number 1 to 4.
extern const char* const kTopicNames[kLastTopic + 1];

constexpr bool reported_topic(int topic) {
  return topic >= kFirstTopic && topic <= kLastTopic;
}

}  // namespace score
