// The page's sections from the files beside the score and key files: the
// class by reading skill (the test's skill file beside its key) and the
// class's time per passage (each attempt's time file).
#pragma once

#include <string>

#include "formats/skill_file.h"
#include "tools/report/class_reader.h"
#include "tools/report/report_html.h"

namespace report {

// Per category, then per tag word, each weakest first (equal shares in the
// skill table's order): the percentage right over the attempts with
// answers, as the topics are. Only what the skill file uses has a row.
RowSection skill_section(const ClassRead& read, const SkillTable& skills);

// Per passage: the class's median minutes over the attempts that have
// times, against the even pace; no rows when no attempt has times.
RowSection pacing_section(const ClassRead& read);

// Both for the test read. A test without a skill file has no skills
// section; one whose skill file is faulty neither, and `note` says why.
HtmlExtras html_extras(const ClassRead& read, std::string& note);

}  // namespace report
