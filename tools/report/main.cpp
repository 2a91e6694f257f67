/*
 * Hands the arguments and the standard streams to report::run.
 */
#include <iostream>

#include "tools/report/zeb_report.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return report::run(argc, argv, std::cout, std::cerr);
}
