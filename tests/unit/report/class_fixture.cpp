/*
 * Writes the key and score files of a small class and runs the report tool on them within the test
 * process. One formula gives the key digit of each question, and the key file, the right answers
 * and the wrong choices are built from it, so they agree with one another. make_class puts these
 * into one folder per student; run_tool then hands back the tool's exit code and its two outputs,
 * and parse_csv takes CSV output apart for checking.
 */
#include "tests/unit/report/class_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "tools/report/zeb_report.h"

namespace report_test {

int key_of(int q) {
  return (q - 1) % 4 + 1;
}

// Questions 1 to 10 get topic digit 1, 11 to 20 get 2, and so on up to 4, since (q - 1) / 10 drops
// the remainder.
std::string key_file() {
  std::string key, topics;
  for (int q = 1; q <= 40; ++q) {
    key += static_cast<char>('0' + key_of(q));
    topics += static_cast<char>('0' + (q - 1) / 10 + 1);
  }
  return "CLASS KEY\r\n" + key + topics + "\r\n";
}

std::string score_file(const std::string& name,
                       int status,
                       int seconds_left,
                       const std::string& answers) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%04d\r\n%04d\r\n%d\r\n99\r\n",
                seconds_left, seconds_left, status);
  return name + "\r\n" + numbers + answers;
}

// Moves on to the next code and wraps after 4, so the result never equals the key: 1 gives 2, and
// 4 gives 1.
char wrong_of(int q) {
  return static_cast<char>('0' + key_of(q) % 4 + 1);
}

std::string all_right() {
  return right_from_to(1, 40, '0');
}

std::string right_from_to(int first, int last, char other) {
  std::string codes;
  for (int q = 1; q <= 40; ++q) {
    if (q >= first && q <= last) {
      codes += static_cast<char>('0' + key_of(q));
    } else {
      codes += other == 'w' ? wrong_of(q) : other;
    }
  }
  return codes;
}

void make_class(const testing_support::TempDir& dir,
                const std::string& folder) {
  std::filesystem::create_directories(dir.path() + "/" + folder);
  auto student = [&](const std::string& who, const std::string& file) {
    std::filesystem::create_directories(dir.path() + "/" + folder + "/" + who);
    dir.write(folder + "/" + who + "/zr_zeb.dat", key_file());
    dir.write(folder + "/" + who + "/sr_zeb.dat", file);
  };
  std::string ann = all_right();
  ann[39] = '1';
  student("ann", score_file("Ann Lee", 4, 754, ann));
  student("bob", score_file("Bob", 4, 0, right_from_to(1, 20, 'w')));
  student("cy", score_file("Cy", 1, 1500, right_from_to(1, 10, '9')));
  std::string dee(40, '0');
  dee[0] = '2';
  dee[39] = '4';
  student("dee", score_file("Dee", 4, 2000, dee));
  student("eve", score_file("Eve", 0, 2100, std::string(40, '0')));
}

int run_tool(const std::vector<std::string>& args,
             std::string& out,
             std::string& err) {
  std::vector<const char*> argv = {"zeb_report"};
  for (const std::string& arg : args) {
    argv.push_back(arg.c_str());
  }
  std::ostringstream out_stream, err_stream;
  int code = report::run(static_cast<int>(argv.size()), argv.data(), out_stream,
                         err_stream);
  out = out_stream.str();
  err = err_stream.str();
  return code;
}

void set_time(const std::string& path, int64_t seconds) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(seconds);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // A doubled quote must be tested before a single one, which would end the field: "a""b"
      // reads as a"b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      record.push_back(field);
      field.clear();
      records.push_back(record);
      record.clear();
      ++i;
    } else {
      field += c;  // a bare LF or CR is no record end in RFC 4180
    }
  }
  // Keeps a last record that has no CR LF. Text that ends in CR LF leaves both empty here, so no
  // blank record is added.
  if (!field.empty() || !record.empty()) {
    record.push_back(field);
    records.push_back(record);
  }
  return records;
}

}  // namespace report_test
