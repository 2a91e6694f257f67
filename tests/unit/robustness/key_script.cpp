/*
 * Makes random input for a program, queues it on the in-memory backend and turns it into short
 * text for failure messages. random_script draws the steps, play hands them to the backend in
 * order, and describe prints them. A new kind of step needs a branch in both switches. Only the
 * making of a script uses the generator, so playing or describing one does not disturb later
 * draws.
 */
#include "tests/unit/robustness/key_script.h"

#include <csignal>

#include "windows/keys.h"

namespace robustness {
namespace {

// F1 to F10 (scan codes 59 to 68) and the cursor keys the programs name.
std::vector<int> scan_codes() {
  std::vector<int> codes;
  for (int f = keys::kF1; f <= keys::kF1 + 9; ++f) {
    codes.push_back(f);
  }
  codes.insert(codes.end(),
               {keys::kHome, keys::kUp, keys::kPgUp, keys::kLeft, keys::kRight,
                keys::kEnd, keys::kDown, keys::kPgDn});
  return codes;
}
const std::vector<int> kScanCodes = scan_codes();

const std::vector<int> kSignals = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};

// The limits are cumulative, so each share is the difference from the one before: 30 percent
// letters, 8 digits, 10 space, 8 Enter, 5 Backspace, 24 named scan keys, and 5 for each of the
// last three groups.
int any_key(Rng& rng) {
  int kind = rng.below(100);
  if (kind < 30) {
    return rng.percent(50) ? rng.between('a', 'z') : rng.between('A', 'Z');
  }
  if (kind < 38) {
    return rng.between('0', '9');
  }
  if (kind < 48) {
    return keys::kSpace;
  }
  if (kind < 56) {
    return keys::kEnter;
  }
  if (kind < 61) {
    return keys::kBackspace;
  }
  if (kind < 85) {
    return platform::scan_key(rng.pick(kScanCodes));
  }
  if (kind < 90) {
    return rng.between(1, 255);  // control characters and 123 to 255
  }
  if (kind < 95) {
    return platform::scan_key(rng.below(256));  // any scan code
  }
  return rng.below(0x10000);  // both bytes set, or the code 0
}

// Half of the waits are under a second, 40 percent are 1 to 10 whole seconds, and the rest last
// from 1 to 50 minutes.
ScriptStep wait_step(Rng& rng) {
  int ms;
  int kind = rng.below(100);
  if (kind < 50) {
    ms = rng.between(1, 999);
  } else if (kind < 90) {
    ms = 1000 * rng.between(1, 10);
  } else {
    ms = 1000 * rng.between(60, 3000);  // long enough to end the test time
  }
  return {ScriptStep::Kind::kWaitMs, ms};
}

std::string key_name(int code) {
  int c = keys::character(code);
  if (c == 0) {
    return "<s" + std::to_string(keys::scan_code(code)) + ">";
  }
  // A character with a scan code beside it is shown as the whole number, so it is not mistaken for
  // the plain key.
  if (code > 0xff) {
    return "<" + std::to_string(code) + ">";
  }
  switch (c) {
    case keys::kEnter:
      return "<Enter>";
    case keys::kEsc:
      return "<Esc>";
    case keys::kBackspace:
      return "<BS>";
    case keys::kSpace:
      return "_";
    default:
      break;
  }
  if (c > 32 && c < 127) {
    return std::string(1, static_cast<char>(c));
  }
  return "<" + std::to_string(c) + ">";
}

}  // namespace

std::vector<ScriptStep> random_script(Rng& rng,
                                      const std::vector<int>& useful) {
  static const std::vector<int> kLengths = {0, 1, 5, 40, 200, 600, 2500};
  int length = rng.pick(kLengths);
  // A drawn length of 600 gives 300 to 600 steps, and 1 gives 0 or 1.
  length = rng.between(length / 2, length);
  static const std::vector<int> kUsefulShares = {0, 40, 80, 95};
  // With no useful keys the share is 0, which keeps the loop from picking out of an empty list.
  int useful_share = useful.empty() ? 0 : rng.pick(kUsefulShares);
  int esc_share = rng.percent(80) ? 1 : 8;  // per thousand steps
  int wait_share = rng.pick(std::vector<int>{0, 20, 100});
  std::vector<ScriptStep> script;
  for (int i = 0; i < length; ++i) {
    // One roll picks the kind of step. With an esc_share of 8 and a wait_share of 100, rolls 0 to
    // 2 are signals, 3 to 10 Esc, 11 to 110 waits, and the rest keys.
    int roll = rng.below(1000);
    if (roll < 3) {
      script.push_back({ScriptStep::Kind::kSignal, rng.pick(kSignals)});
    } else if (roll < 3 + esc_share) {
      script.push_back({ScriptStep::Kind::kKey, keys::kEsc});
    } else if (roll < 3 + esc_share + wait_share) {
      script.push_back(wait_step(rng));
    } else if (rng.percent(useful_share)) {
      script.push_back({ScriptStep::Kind::kKey, rng.pick(useful)});
    } else {
      script.push_back({ScriptStep::Kind::kKey, any_key(rng)});
    }
  }
  return script;
}

void play(platform::MemoryBackend& backend,
          const std::vector<ScriptStep>& script) {
  for (const ScriptStep& step : script) {
    switch (step.kind) {
      case ScriptStep::Kind::kKey:
        backend.key(step.value);
        break;
      case ScriptStep::Kind::kWaitMs:
        backend.wait_ms(step.value);
        break;
      case ScriptStep::Kind::kSignal:
        backend.signal(step.value);
        break;
    }
  }
}

std::string describe(const std::vector<ScriptStep>& script) {
  // Long scripts are cut after this many steps; the count printed first is still the full length.
  constexpr size_t kShown = 120;
  std::string text = std::to_string(script.size()) + " steps:";
  for (size_t i = 0; i < script.size() && i < kShown; ++i) {
    const ScriptStep& step = script[i];
    text += ' ';
    switch (step.kind) {
      case ScriptStep::Kind::kKey:
        text += key_name(step.value);
        break;
      case ScriptStep::Kind::kWaitMs:
        text += "~" + std::to_string(step.value) + "ms";
        break;
      case ScriptStep::Kind::kSignal:
        text += "!sig" + std::to_string(step.value);
        break;
    }
  }
  if (script.size() > kShown) {
    text += " ...";
  }
  return text;
}

}  // namespace robustness
