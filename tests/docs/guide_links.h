#pragma once
// What the front page and the guides promise a reader: every link leads to a file or a heading
// that is there, every picture is there as a PNG, and every script they name under tools/ exists.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The anchor a Markdown host gives a heading: lower case, punctuation dropped, spaces as hyphens.
std::string HeadingAnchor(const std::string& heading);

// The anchors of a Markdown file's headings (a second heading of the same text gets "-1", ...).
std::set<std::string> HeadingAnchors(const std::string& markdown);

// The faults of one Markdown file, one line each naming the file, its line and what is missing.
// `top` is the repository's top folder, where tools/ paths are looked for.
std::vector<std::string> GuideFaults(const std::filesystem::path& file, const std::filesystem::path& top);

// The pictures a Markdown file shows, as paths relative to the file's folder.
std::vector<std::string> GuidePictures(const std::string& markdown);
