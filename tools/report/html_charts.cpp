/*
 * Draws the report's charts as SVG text written straight to the page, from counts and figures
 * worked out beforehand. Each chart fixes its margins and plot size in drawing units, then maps
 * values into them; as SVG's y grows downward, larger values are subtracted from a base line or
 * flipped. The scatter and the choice bars first emit a set of patterns under their own prefix and
 * then fill shapes by those ids. The scatter takes its square marks from item_flag, so the rule
 * for a noteworthy item lives in one place. Nothing is escaped here, so `scope` must be fit for an
 * id.
 */
#include "tools/report/html_charts.h"

#include <algorithm>
#include <string>

#include "tools/report/html_page.h"

namespace report {
namespace {

// The fills of choices 1 to 4 and of no choice: grey levels and patterns,
// so that they part on paper and without colour; each bar also names its
// wider parts by letter. Each chart has its own patterns, named with its
// prefix, as ids are one to a page.
std::string choice_fill(int c, const std::string& prefix) {
  static const char* const kFills[5] = {"#d9d9d9", "hatch", "dots", "cross",
                                        "#fff"};
  // The first choice and no choice are plain colours; the three between are pattern names turned
  // into references, so c = 1 with prefix "choices" gives url(#choices-hatch). c must stay within
  // 0 to 4.
  if (c == 0 || c == 4) {
    return kFills[c];
  }
  return "url(#" + prefix + "-" + kFills[c] + ")";
}

// The suffixes -hatch, -dots and -cross must match the names in choice_fill and the scatter's
// zones, since a reference to an id that is not defined does not paint the pattern. A chart must
// write these under the same prefix that it fills with.
std::string patterns(const std::string& prefix) {
  return "<defs><pattern id=\"" + prefix +
         "-hatch\" width=\"6\" height=\"6\" "
         "patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(45)\">"
         "<rect width=\"6\" height=\"6\" fill=\"#fff\"/>"
         "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"6\" stroke=\"#333\" "
         "stroke-width=\"2\"/></pattern><pattern id=\"" +
         prefix +
         "-dots\" width=\"5\" height=\"5\" "
         "patternUnits=\"userSpaceOnUse\"><rect width=\"5\" height=\"5\" "
         "fill=\"#fff\"/><circle cx=\"2.5\" cy=\"2.5\" r=\"1.3\" "
         "fill=\"#333\"/></pattern><pattern id=\"" +
         prefix +
         "-cross\" width=\"6\" height=\"6\" "
         "patternUnits=\"userSpaceOnUse\"><rect width=\"6\" height=\"6\" "
         "fill=\"#999\"/><path d=\"M0 3H6M3 0V6\" stroke=\"#222\" "
         "stroke-width=\"1\"/></pattern></defs>\n";
}

std::string num(double value) {
  return html_number("%.1f", value);
}

}  // namespace

// One column of 14 units per total, so total t starts at 40 + 14t. The tallest column fills the
// plot height and the others are scaled to it.
void write_totals_histogram(const std::array<int, 41>& counts,
                            double mean,
                            double median,
                            const std::string& scope,
                            std::ostream& out) {
  const int left = 40, top = 30, bar = 14, plot_height = 160;
  const int width = left + bar * 41 + 20, height = top + plot_height + 40;
  // At least 1, so that with no attempts the axis still reads 1 at the top and 0 at the base.
  int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
  out << "<svg width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height
      << "\" role=\"img\" aria-labelledby=\"" << scope
      << "class-chart\">\n<title id=\"" << scope
      << "class-chart\">Attempts by total correct, 0 to 40; mean " << num(mean)
      << ", median " << num(median)
      << "; the counts are in the table</title>\n";
  const int base = top + plot_height;
  out << "<line x1=\"" << left << "\" y1=\"" << base << "\" x2=\""
      << left + bar * 41 << "\" y2=\"" << base << "\" stroke=\"#000\"/>\n";
  for (int t = 0; t <= 40; ++t) {
    int x = left + bar * t;
    if (counts[t] > 0) {
      // The cast keeps the division from truncating: 3 attempts where the fullest total has 6 give
      // 3 / 6 * 160 = 80 units.
      double h = static_cast<double>(counts[t]) / most * plot_height;
      out << "<rect x=\"" << x + 1 << "\" y=\"" << base - h << "\" width=\""
          << bar - 2 << "\" height=\"" << h << "\" fill=\"#555\"/>";
    }
    if (t % 5 == 0) {
      out << "<text x=\"" << x + bar / 2 << "\" y=\"" << base + 14
          << "\" font-size=\"11\" text-anchor=\"middle\">" << t << "</text>";
    }
    out << "\n";
  }
  out << "<text x=\"" << left - 4 << "\" y=\"" << top + 4
      << "\" font-size=\"11\" text-anchor=\"end\">" << most
      << "</text><text x=\"" << left - 4 << "\" y=\"" << base
      << "\" font-size=\"11\" text-anchor=\"end\">0</text>\n"
      << "<text x=\"" << left + bar * 41 / 2 << "\" y=\"" << height - 6
      << "\" font-size=\"11\" text-anchor=\"middle\">total correct of 40"
         "</text>\n";
  // Mean dashed and median solid, each named at its top: the higher one's
  // name to its right, the other's to its left, so that close values keep
  // their names apart.
  auto marker = [&](double value, const char* name, const char* dash,
                    bool right) {
    // Half a column is added so that a whole value falls on the middle of its bar: a mean of 20
    // stands at 40 + 280 + 7 = 327.
    double x = left + bar * value + bar / 2.0;
    out << "<line x1=\"" << x << "\" y1=\"" << top - 6 << "\" x2=\"" << x
        << "\" y2=\"" << base << "\" stroke=\"#000\" stroke-width=\"2\"" << dash
        << "/><text x=\"" << (right ? x + 4 : x - 4) << "\" y=\""
        << (right ? 12 : 24) << "\" font-size=\"11\" text-anchor=\""
        << (right ? "start" : "end") << "\">" << name << " " << num(value)
        << "</text>\n";
  };
  // The two conditions are exact opposites, so one name goes right and the other left. With equal
  // values the mean takes the right and the median the left.
  marker(mean, "mean", " stroke-dasharray=\"5 3\"", mean >= median);
  marker(median, "median", "", median > mean);
  out << "</svg>\n";
}

// The facility limits exclude each other, but weak discrimination can join either one, parted by
// "; ". With 10 attempts, 2 right and a discrimination of 0.1, both reasons are given. The limits
// are strict, so exactly 0.30, 0.90 or 0.20 raises no flag. Without attempts there is nothing to
// judge and the text is empty.
std::string item_flag(const ItemFigures& item, int attempts, int group_size) {
  if (attempts == 0) {
    return "";
  }
  double facility = share(item.right, attempts);
  std::string flag;
  if (facility < 0.3) {
    flag = "hard: facility below 0.30";
  } else if (facility > 0.9) {
    flag = "easy: facility above 0.90";
  }
  if (discrimination(item, group_size) < 0.2) {
    flag += std::string(flag.empty() ? "" : "; ") +
            "weak discrimination: below 0.20";
  }
  return flag;
}

// The drawing order matters, as later shapes cover earlier ones: zones first, then the frame and
// scales, then the marks with their question numbers on top.
void write_item_scatter(const ItemAnalysis& items,
                        const std::string& scope,
                        std::ostream& out) {
  const int left = 50, top = 16, plot_w = 480, plot_h = 320;
  const int width = left + plot_w + 30, height = top + plot_h + 50;
  auto x_of = [&](double f) { return left + f * plot_w; };
  // Discrimination runs from -1 to 1 and is flipped so that 1 is at the top: 1 maps to 16, 0 to
  // 176 and -1 to 336.
  auto y_of = [&](double d) { return top + (1 - d) / 2 * plot_h; };
  out << "<svg width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height
      << "\" role=\"img\" aria-labelledby=\"" << scope
      << "items-chart\">\n<title id=\"" << scope
      << "items-chart\">Each question's facility (across) against its "
         "discrimination (up); questions to look at are squares; the figures "
         "are in the table</title>\n"
      << patterns(scope + "items");
  // The zones of items to look at, hatched lightly.
  out << "<g opacity=\"0.25\"><rect x=\"" << left << "\" y=\"" << top
      << "\" width=\"" << x_of(0.3) - left << "\" height=\"" << plot_h
      << "\" fill=\"url(#" << scope << "items-hatch)\"/><rect x=\"" << x_of(0.9)
      << "\" y=\"" << top << "\" width=\"" << left + plot_w - x_of(0.9)
      << "\" height=\"" << plot_h << "\" fill=\"url(#" << scope
      << "items-hatch)\"/><rect x=\"" << left << "\" y=\"" << y_of(0.2)
      << "\" width=\"" << plot_w << "\" height=\"" << top + plot_h - y_of(0.2)
      << "\" fill=\"url(#" << scope << "items-hatch)\"/></g>\n";
  out << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << plot_w
      << "\" height=\"" << plot_h << "\" fill=\"none\" stroke=\"#000\"/>\n";
  // One loop labels both axes in six steps: i = 4 gives 0.4 across and -1 + 0.8 = -0.2 up.
  for (int i = 0; i <= 10; i += 2) {
    double f = i / 10.0;
    out << "<text x=\"" << x_of(f) << "\" y=\"" << top + plot_h + 14
        << "\" font-size=\"11\" text-anchor=\"middle\">"
        << html_number("%.1f", f) << "</text>";
    double d = -1 + i / 5.0;
    out << "<text x=\"" << left - 4 << "\" y=\"" << y_of(d) + 4
        << "\" font-size=\"11\" text-anchor=\"end\">" << html_number("%.1f", d)
        << "</text>\n";
  }
  out << "<text x=\"" << left + plot_w / 2 << "\" y=\"" << height - 12
      << "\" font-size=\"12\" text-anchor=\"middle\">facility (share "
         "right)</text><text x=\"12\" y=\""
      << top + plot_h / 2 << "\" font-size=\"12\" text-anchor=\"middle\" "
      << "transform=\"rotate(-90 12 " << top + plot_h / 2
      << ")\">discrimination</text>\n";
  int n = items.attempts;
  for (const ItemFigures& item : items.items) {
    double x = x_of(share(item.right, n));
    // Held to -1 to 1 so that the mark stays inside the frame.
    double y = y_of(
        std::max(-1.0, std::min(1.0, discrimination(item, items.group_size))));
    if (!item_flag(item, n, items.group_size).empty()) {
      out << "<rect x=\"" << x - 4 << "\" y=\"" << y - 4
          << "\" width=\"8\" height=\"8\" fill=\"#000\"/>";
    } else {
      out << "<circle cx=\"" << x << "\" cy=\"" << y
          << "\" r=\"4\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.5\"/>";
    }
    out << "<text x=\"" << x + 6 << "\" y=\"" << y - 4 << "\" font-size=\"10\">"
        << item.question << "</text>\n";
  }
  out << "</svg>\n";
}

// Each bar is 440 units long and is built from left to right, choices 1 to 4 and then no choice,
// with x carrying the end of one part to the start of the next.
void write_choice_bars(const ItemAnalysis& items,
                       const std::string& scope,
                       std::ostream& out) {
  const int left = 92, row = 16, length = 440;
  const int width = left + length + 20;
  const int height = row * static_cast<int>(items.items.size()) + 50;
  int n = items.attempts;
  out << "<svg width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height
      << "\" role=\"img\" aria-labelledby=\"" << scope
      << "choices-chart\">\n<title id=\"" << scope
      << "choices-chart\">For each question, the share of each choice "
         "and of no choice as one bar, the key outlined; the shares are in "
         "the table</title>\n"
      << patterns(scope + "choices");
  for (size_t q = 0; q < items.items.size(); ++q) {
    const ItemFigures& item = items.items[q];
    int y = 4 + row * static_cast<int>(q);
    out << "<text x=\"" << left - 6 << "\" y=\"" << y + 11
        << "\" font-size=\"10\" text-anchor=\"end\">Q" << item.question
        << " key " << choice_letter(item.question, item.key) << "</text>";
    double x = left;
    for (int c = 0; c < 5; ++c) {
      // Those who did not answer are what remains of the attempts: 30 attempts with 27 answers
      // leave 3, a tenth of the bar or 44 units.
      int count = c < 4 ? item.chose[c] : n - item.answered;
      double w = share(count, n) * length;
      // An empty part is skipped whole, so a key that nobody chose has no outlined box; the label
      // left of the bar still names it.
      if (w <= 0) {
        continue;
      }
      // c counts from 0 and the key from 1, so key 3 outlines the part at c = 2.
      bool key = c + 1 == item.key;
      out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w
          << "\" height=\"" << row - 3 << "\" fill=\""
          << choice_fill(c, scope + "choices")
          << "\" stroke=\"#000\" stroke-width=\"" << (key ? 2.5 : 0.5)
          << "\"/>";
      // 22 units are 5% of the bar; narrower parts stay without a letter, as the letter's box
      // alone takes 12.
      if (w >= 22) {
        std::string letter = c < 4 ? choice_letter(item.question, c + 1) : "-";
        // On a light box, so that the letter reads over any pattern.
        out << "<rect x=\"" << x + w / 2 - 6 << "\" y=\"" << y + 1
            << "\" width=\"12\" height=\"" << row - 5
            << "\" fill=\"#fff\"/><text x=\"" << x + w / 2 << "\" y=\""
            << y + 10 << "\" font-size=\"9\" text-anchor=\"middle\""
            << (key ? " font-weight=\"bold\"" : "") << ">" << letter
            << "</text>";
      }
      x += w;
    }
    out << "\n";
  }
  // The legend.
  int y = 8 + row * static_cast<int>(items.items.size());
  // Both letters of a choice are given, since choice_letter depends on the question; the order
  // must follow c in the bars above.
  const char* names[5] = {"A/F", "B/G", "C/H", "D/J", "no choice"};
  for (int c = 0; c < 5; ++c) {
    int x = left + c * 80;
    out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"14\" "
        << "height=\"12\" fill=\"" << choice_fill(c, scope + "choices")
        << "\" stroke=\"#000\" stroke-width=\"0.5\"/><text x=\"" << x + 18
        << "\" y=\"" << y + 10 << "\" font-size=\"10\">" << names[c]
        << "</text>";
  }
  out << "<text x=\"" << left << "\" y=\"" << y + 30
      << "\" font-size=\"10\">thick outline and bold letter: the key</text>\n"
      << "</svg>\n";
}

// The totals are also spelled out in the label, as the drawing carries no numbers of its own. An
// empty list gives an empty picture.
void write_trend(const std::vector<int>& totals, std::ostream& out) {
  const int width = 90, height = 24;
  std::string text;
  for (int total : totals) {
    text += (text.empty() ? "" : ", ") + std::to_string(total);
  }
  out << "<svg width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height
      << "\" role=\"img\" aria-label=\"totals over attempts: " << text << "\">";
  size_t count = totals.size();
  auto x_of = [&](size_t i) {
    // A single total sits in the middle, which also avoids dividing by count - 1 = 0. Three totals
    // fall at 4, 45 and 86.
    return count < 2 ? width / 2.0 : 4 + (width - 8.0) * i / (count - 1);
  };
  auto y_of = [&](int total) {
    // The scale is fixed at 0 to 40, so that trends of different students compare: 0 is at 21, 20
    // at 12 and 40 at 3. The margin of 3 leaves room for the dots.
    return height - 3 - (height - 6) * total / 40.0;
  };
  if (count > 1) {
    out << "<polyline fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\" "
           "points=\"";
    for (size_t i = 0; i < count; ++i) {
      out << (i ? " " : "") << x_of(i) << "," << y_of(totals[i]);
    }
    out << "\"/>";
  }
  for (size_t i = 0; i < count; ++i) {
    out << "<circle cx=\"" << x_of(i) << "\" cy=\"" << y_of(totals[i])
        << "\" r=\"2\" fill=\"#000\"/>";
  }
  out << "</svg>";
}

}  // namespace report
