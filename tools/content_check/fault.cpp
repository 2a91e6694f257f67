/*
 * Turns a fault into one line of report text, such as "zr_skill.dat:8: tag word unknown (plot)".
 */
#include "tools/content_check/fault.h"

namespace content_check {

std::string format_fault(const Fault& fault) {
  std::string text = fault.file;
  if (fault.line > 0) {
    text += ":" + std::to_string(fault.line);
  }
  text += ": " + fault.rule;
  if (!fault.detail.empty()) {
    text += " (" + fault.detail + ")";
  }
  return text;
}

}  // namespace content_check
