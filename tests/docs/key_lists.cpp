/*
 * Pulls the key names out of three kinds of text: a --help block, a manual page's KEYS section and
 * a Markdown table's Keyboard column. Each reader skips lines up to its start marker, reads on to
 * the end of that section, and splits the key part of each entry into a set, so duplicates
 * collapse and order is lost. A missing marker gives an empty set.
 */
#include "key_lists.h"

#include <regex>
#include <sstream>
#include <vector>

namespace {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // Only spaces are cut: "  F1 " gives first 2 and last 3, so "F1".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "F1, F2", "Up, Down; Enter" or "P or Pause" as its keys.
void AddKeys(const std::string& cell, std::set<std::string>& keys)
{
    static const std::regex separator(", |; | or ");
    // Bracketed text goes before splitting, so "Tab (held)" becomes "Tab " and trims to "Tab".
    const std::string plain = std::regex_replace(cell, std::regex(R"(\([^)]*\))"), "");
    for (std::sregex_token_iterator it(plain.begin(), plain.end(), separator, -1), end; it != end; ++it) {
        const std::string key = Trim(*it);
        if (!key.empty()) keys.insert(key);
    }
}

std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    // The leading '|' is dropped, and getline gives no empty cell after the trailing one: "|
    // Keyboard | Action |" is two cells.
    std::istringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trim(cell));
    return cells;
}

}  // namespace

std::set<std::string> HelpKeys(const std::string& help)
{
    std::set<std::string> keys;
    std::istringstream in(help);
    std::string line;
    while (std::getline(in, line) && line.rfind("Keys", 0) != 0) {
    }
    // Searching from 2 lets a two-space indent pass as indent rather than as the gap.
    while (std::getline(in, line) && !line.empty()) {
        // The keys, then at least two spaces, then what they do.
        AddKeys(Trim(line.substr(0, line.find("  ", 2))), keys);
    }
    return keys;
}

std::set<std::string> ManualKeys(const std::string& manual)
{
    std::set<std::string> keys;
    std::istringstream in(manual);
    std::string line;
    while (std::getline(in, line) && line != ".SH KEYS") {
    }
    bool tag = false;
    while (std::getline(in, line) && line.rfind(".SH", 0) != 0 && line.rfind(".SS", 0) != 0) {
        if (tag && (line.rfind(".B ", 0) == 0 || line.rfind(".BR ", 0) == 0)) {
            const std::string words = line.substr(line.find(' ') + 1);
            // A quoted comma splits the tag: 'P ", " Pause' gives "P " and " Pause", trimmed to
            // "P" and "Pause".
            static const std::regex separator(R"(" *, *")");
            for (std::sregex_token_iterator it(words.begin(), words.end(), separator, -1), end; it != end; ++it) {
                const std::string key = Trim(*it);
                if (!key.empty()) keys.insert(key);
            }
        }
        // Only the line right after .TP is taken as its tag.
        tag = line == ".TP";
    }
    return keys;
}

std::set<std::string> TableKeys(const std::string& markdown, const std::string& heading)
{
    std::set<std::string> keys;
    std::istringstream in(markdown);
    std::string line;
    while (std::getline(in, line) && line != heading) {
    }
    int column = -1;
    while (std::getline(in, line) && line.rfind("#", 0) != 0) {
        if (line.rfind("|", 0) != 0) {
            if (column >= 0) break;  // the table has ended
            continue;
        }
        const auto cells = Cells(line);
        if (column < 0) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == "Keyboard") column = static_cast<int>(i);
            }
            // A first table row with no Keyboard cell ends the search with no keys.
            if (column < 0) break;
        } else if (cells.size() > static_cast<std::size_t>(column) && cells[column].find("---") == std::string::npos) {
            AddKeys(cells[column], keys);
        }
    }
    return keys;
}
