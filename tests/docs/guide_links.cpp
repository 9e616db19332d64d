/*
 * Checks Markdown guides against the files around them: it finds each guide's links, pictures and
 * tools/ paths and reports the ones that lead nowhere. GuideFaults reads one file line by line and
 * keeps track of whether the line is inside a ``` fence. Outside a fence it checks links and code
 * spans. Inside a fence it checks only tools/ paths. Heading anchors are worked out with
 * HeadingAnchors and HeadingAnchor, and each linked Markdown file's anchors are computed once per
 * call and cached by normalized path.
 */
#include "guide_links.h"

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "tests/support/scratch_folder.h"

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fence is any line that starts with three backticks, whatever follows them, so a "```sh" line
// also opens or closes a fence.
bool IsFence(const std::string& line) { return line.rfind("```", 0) == 0; }

// A link's target: what comes before '#', and the anchor after it.
struct Target {
    std::string path;
    std::string anchor;
};

Target SplitTarget(const std::string& target)
{
    const auto hash = target.find('#');
    if (hash == std::string::npos) return {target, ""};
    return {target.substr(0, hash), target.substr(hash + 1)};
}

bool IsPng(const std::filesystem::path& file)
{
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    std::ifstream in(file, std::ios::binary);
    std::string start(signature.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    // Checks the eight-byte PNG signature only. A file shorter than that fails the stream test and
    // is not a PNG.
    return in && start == signature;
}

// A tools/ path as a reader would type it: wildcards stand for any name, so the folder before the
// first one must be there.
bool ToolsPathExists(const std::filesystem::path& top, std::string path)
{
    while (!path.empty() && std::string(".,;:)").find(path.back()) != std::string::npos) path.pop_back();
    const auto wildcard = path.find_first_of("*<");
    if (wildcard != std::string::npos) path = path.substr(0, path.rfind('/', wildcard));
    return std::filesystem::exists(top / path);
}

}  // namespace

std::string HeadingAnchor(const std::string& heading)
{
    // The typographic punctuation the guides use, in UTF-8; other bytes above ASCII are letters.
    static const char* const dropped[] = {"\u2014", "\u2013", "\u2019", "\u201c", "\u201d"};
    std::string anchor;
    // Each dropped mark is skipped whole, so its UTF-8 bytes never reach the letter test. Example:
    // "Runs — keep_them" drops the dash, and its two spaces become "runs--keep_them".
    for (std::size_t i = 0; i < heading.size();) {
        bool skipped = false;
        for (const char* mark : dropped) {
            const std::string text(mark);
            if (heading.compare(i, text.size(), text) == 0) {
                i += text.size();
                skipped = true;
                break;
            }
        }
        if (skipped) continue;
        const unsigned char c = static_cast<unsigned char>(heading[i++]);
        if (c >= 0x80 || std::isalnum(c) || c == '-' || c == '_') {
            anchor += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
        } else if (c == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

std::set<std::string> HeadingAnchors(const std::string& markdown)
{
    std::set<std::string> anchors;
    std::map<std::string, int> seen;
    bool fenced = false;
    for (const std::string& line : Lines(markdown)) {
        if (IsFence(line)) fenced = !fenced;
        if (fenced) continue;
        const auto hashes = line.find_first_not_of('#');
        // Skips lines with no leading '#', lines that are only hashes, more than six hashes, or no
        // space after them, so "#hashtag" is not a heading.
        if (hashes == 0 || hashes == std::string::npos || hashes > 6 || line[hashes] != ' ') continue;
        const std::string anchor = HeadingAnchor(line.substr(hashes + 1));
        // Counts by the bare anchor, so a second "Notes" gives "notes-1" and a third gives
        // "notes-2".
        const int count = seen[anchor]++;
        anchors.insert(count == 0 ? anchor : anchor + "-" + std::to_string(count));
    }
    return anchors;
}

std::vector<std::string> GuidePictures(const std::string& markdown)
{
    // Only targets without spaces or ')' match; the captured group is the target path as written.
    static const std::regex picture(R"(!\[[^\]]*\]\(([^)\s]+)\))");
    std::vector<std::string> pictures;
    for (std::sregex_iterator it(markdown.begin(), markdown.end(), picture), end; it != end; ++it) {
        pictures.push_back((*it)[1]);
    }
    return pictures;
}

std::vector<std::string> GuideFaults(const std::filesystem::path& file, const std::filesystem::path& top)
{
    // Group 1 is "!" for a picture and empty for a plain link; group 2 is the target.
    static const std::regex link(R"((!?)\[[^\]]*\]\(([^)\s]+)\))");
    static const std::regex codeSpan("`([^`]+)`");
    // A tools/ path must start the text or follow whitespace, a quote or '=', so "bash
    // tools/old.sh" matches.
    static const std::regex toolsPath(R"((^|[\s"'=])(tools/[^\s"'`]+))");
    const std::string text = ReadText(file);
    const auto folder = file.parent_path();
    std::vector<std::string> faults;
    std::map<std::filesystem::path, std::set<std::string>> anchorsOf;
    const auto fault = [&](std::size_t line, const std::string& what) {
        faults.push_back(file.filename().string() + ":" + std::to_string(line) + ": " + what);
    };
    const auto checkToolsPaths = [&](std::size_t number, const std::string& code) {
        for (std::sregex_iterator it(code.begin(), code.end(), toolsPath), end; it != end; ++it) {
            if (!ToolsPathExists(top, (*it)[2])) fault(number, "no such path: " + (*it)[2].str());
        }
    };

    bool fenced = false;
    const auto lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t number = i + 1;
        // The fence line itself is never checked, so "```sh" gives no fault.
        if (IsFence(line)) {
            fenced = !fenced;
            continue;
        }
        // Inside a fence, link syntax is ignored, so "# [not a link](nothing.md)" is not reported.
        if (fenced) {
            checkToolsPaths(number, line);
            continue;
        }
        for (std::sregex_iterator it(line.begin(), line.end(), codeSpan), end; it != end; ++it) {
            checkToolsPaths(number, (*it)[1]);
        }
        for (std::sregex_iterator it(line.begin(), line.end(), link), end; it != end; ++it) {
            const std::string target = (*it)[2];
            // Links to web addresses and mail addresses are not checked.
            if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
            const Target parts = SplitTarget(target);
            // An empty path, as in "#here-and-now", means a heading in this same file.
            const auto path = parts.path.empty() ? file : (folder / parts.path).lexically_normal();
            if (!std::filesystem::exists(path)) {
                fault(number, ((*it)[1] == "!" ? "no such picture: " : "no such file: ") + parts.path);
                continue;
            }
            // A picture that exists but is not a PNG is reported, and its anchor is still checked.
            if ((*it)[1] == "!" && !IsPng(path)) fault(number, "not a PNG picture: " + parts.path);
            if (parts.anchor.empty()) continue;
            if (path.extension() != ".md") {
                fault(number, "a heading asked of a file that is not Markdown: " + target);
                continue;
            }
            // Caches each Markdown file's anchors by normalized path, so many links to one guide
            // read it once.
            auto known = anchorsOf.find(path);
            if (known == anchorsOf.end()) known = anchorsOf.emplace(path, HeadingAnchors(ReadText(path))).first;
            if (!known->second.count(parts.anchor)) fault(number, "no such heading: " + target);
        }
    }
    return faults;
}
