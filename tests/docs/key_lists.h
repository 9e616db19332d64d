#pragma once
// The keys each text that teaches them lists, so that the front page, --help and the manual page
// can be held to the same keys.
#include <set>
#include <string>

// The keys of --help's "Keys" block: the first column of its lines, "P, Pause" giving two.
std::set<std::string> HelpKeys(const std::string& help);

// The keys of the manual page's KEYS section: the tag of each .TP entry (".BR P \", \" Pause").
std::set<std::string> ManualKeys(const std::string& manual);

// The keys of the Keyboard column of the table under the Markdown heading `heading`, without
// what stands in brackets ("Tab (held)" is Tab).
std::set<std::string> TableKeys(const std::string& markdown, const std::string& heading);
