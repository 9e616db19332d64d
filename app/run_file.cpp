/*
 * Reads and writes the line format shared by key scripts and runs. ReadRun pulls lines through
 * ReadLine and caps their length, count and total bytes. A first line beginning "# quorax run "
 * opens the header, and each following line that starts with '#' goes to ReadHeaderLine until the
 * first line that does not. After that, text from '#' on is dropped, blank lines are skipped and
 * ReadStep turns each remaining line into a RunStep, adding up key frames as it goes. When the
 * input ends, CheckHeader tests any header for agreement with itself; WriteRun emits the same
 * shape back, and KeyCodeNamed and KeyName map key and pad names to codes both ways.
 */
#include "app/run_file.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/game_record.h"
#include "game/game_values.h"
#include "input/gamepad.h"
#include "input/key_names.h"

namespace {

// The kinds a `pad` step may name; any other word makes ReadStep fail.
constexpr const char* PadKinds[] = {"xbox", "playstation", "nintendo", "generic"};
// A first line starting "# quorax run " must be exactly this, or ReadRun refuses the file;
// WriteRun begins every header with it.
constexpr const char* RunFormatLine = "# quorax run 1";

// Sets *error to "line N: what" and returns false, so each caller can fail in a single return
// statement.
bool Fail(std::string* error, long line, const std::string& what)
{
    *error = "line " + std::to_string(line) + ": " + what;
    return false;
}

// A whole number in [0, limit], the whole word. Read without exceptions: the browser's build has
// none, and a throw there would end the game at the first word that is no number.
bool ReadNumber(const std::string& word, long limit, long* value)
{
    const char* end = word.data() + word.size();
    const auto [stop, failed] = std::from_chars(word.data(), end, *value);
    // from_chars takes a minus sign, so "-3" parses and is then refused by the range; "12x" stops
    // at the x, short of end; an empty word or one too big for a long gives an error code.
    return failed == std::errc() && stop == end && *value >= 0 && *value <= limit;
}

// A line of at most MaxRunLineLength characters, without its end (LF or CR LF).
enum class LineRead { Line, End, TooLong };
LineRead ReadLine(std::istream& in, std::string* line)
{
    line->clear();
    std::istream::int_type c;
    while ((c = in.get()) != std::istream::traits_type::eof() && c != '\n') {
        // Tested before the push, so a line of exactly MaxRunLineLength characters passes and one
        // more character gives TooLong; the CR of a CR LF end still counts at this point.
        if (line->size() == MaxRunLineLength) return LineRead::TooLong;
        line->push_back(static_cast<char>(c));
    }
    // End only when nothing was read before eof, so a last line without a newline still comes back
    // as a Line.
    if (c == std::istream::traits_type::eof() && line->empty()) return LineRead::End;
    // Dropping the CR lets CR LF files read the same as LF files.
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return LineRead::Line;
}

// Exactly 64 characters of lowercase hex, so an uppercase A-F fails.
bool IsHash(const std::string& word)
{
    if (word.size() != 64) return false;
    for (char c : word) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// One `# NAME VALUE` line of the header; other comments are let be.
bool ReadHeaderLine(const std::string& text, long number, RunHeader* header, std::vector<std::string>* said,
                    std::string* error)
{
    // Dropping the '#' lets "#version" and "# version" both give the word "version", since >>
    // skips leading spaces.
    std::istringstream words(text.substr(1));
    std::string word, rest;
    words >> word;
    // Refuses a name already given; only the seven names in the list below go through it, so check
    // lines and unknown names may repeat.
    auto once = [&]() -> bool {
        for (const std::string& name : *said) {
            if (name == word) return Fail(error, number, "the header says \"" + word + "\" twice");
        }
        said->push_back(word);
        return true;
    };
    for (const char* field : {"version", "land", "play", "end", "game", "values", "assisted"}) {
        if (word == field && !once()) return false;
    }
    if (word == "version") {
        if (!(words >> header->version)) return Fail(error, number, "no version");
    } else if (word == "land") {
        long land = 0;
        if (!(words >> rest) || !ReadNumber(rest, 4, &land))
            return Fail(error, number, "the land is a number from 0 to 4");
        header->land = static_cast<int>(land);
    } else if (word == "play") {
        // "# play" without "frames" is let be as a plain comment, as is "# game" without "time"
        // below, though "play" or "game" is already counted once.
        if (!(words >> word) || word != "frames") return true;
        if (!(words >> rest) || !ReadNumber(rest, MaxRunFrames, &header->playFrames))
            return Fail(error, number, "the play frames are no number of frames");
    } else if (word == "end") {
        if (!(words >> header->end) ||
            (header->end != "win" && header->end != "death" && header->end != "quit"))
            return Fail(error, number, "a game ends in win, death or quit");
    } else if (word == "game") {
        if (!(words >> word) || word != "time") return true;
        if (!(words >> header->gameTime)) return Fail(error, number, "no game time");
    } else if (word == "values") {
        // The whole rest of the line with leading spaces skipped, so a name of several words
        // survives; an empty rest leaves values empty for CheckHeader to refuse.
        std::getline(words >> std::ws, header->values);
    } else if (word == "assisted") {
        // Takes no value, and any words after it are ignored.
        header->assisted = true;
    } else if (word == "check") {
        // MaxRunChecks is 10,000,000 / 1000 + 1 = 10,001: one per 1000 frames of the longest run
        // plus the last.
        if (static_cast<long>(header->checks.size()) == MaxRunChecks)
            return Fail(error, number, "more than " + std::to_string(MaxRunChecks) + " checks");
        RunCheck check;
        // Kept so that CheckHeader can point at the check's own line, not at the end of the
        // header.
        check.line = number;
        if (!(words >> rest) || !ReadNumber(rest, MaxRunFrames, &check.frame) || !(words >> check.hash) ||
            !IsHash(check.hash))
            return Fail(error, number, "a check is a frame and a SHA-256 in 64 hex digits");
        header->checks.push_back(check);
    }
    return true;
}

// What a run's header says must agree with itself.
bool CheckHeader(const RunHeader& header, long headerEnd, std::string* error)
{
    // Land and play frames may go unsaid and stay 0; the other five must be given.
    if (header.version.empty() || header.end.empty() || header.gameTime.empty() || header.values.empty() ||
        header.checks.empty())
        return Fail(error, headerEnd, "the header lacks its version, end, game time, values or checks");
    if (header.values != GameValuesName)
        return Fail(error, headerEnd, "checks over \"" + header.values + "\", not \"" + GameValuesName + "\"");
    // The game time must be exactly the text GameTimeText makes from playFrames, so a header whose
    // time and frames disagree is refused.
    if (header.gameTime != GameTimeText(header.playFrames))
        return Fail(error, headerEnd, "a game time of " + header.gameTime + " is not " + std::to_string(header.playFrames) + " play frames");
    if (header.land == 0 && header.playFrames > 0) return Fail(error, headerEnd, "play frames with no game started");
    // One check every 1000 frames and one after the last: whether the keys have as many frames
    // as the checks say is for a replay to find.
    const long count = static_cast<long>(header.checks.size());
    for (long i = 0; i < count; ++i) {
        const long frame = header.checks[i].frame, before = i * 1000;
        // With three checks the frames must be 1000, then 2000, then in (2000, 3000]: so 1000 2000
        // 2500 passes, and 1000 2000 2000 fails. A single check may be 0, for an empty run, or lie
        // in (0, 1000].
        const bool inPlace = i + 1 < count ? frame == before + 1000
                                           : (frame > before || (i == 0 && frame == 0)) && frame <= before + 1000;
        if (!inPlace) return Fail(error, header.checks[i].line, "checks come every 1000 frames and once after the last");
    }
    return true;
}

// Turns one comment-free, non-blank line into a step: a first word of pad, unplug, title or set
// picks that kind, and any other first word must be a frame count followed by key names. *frames
// is the running total over the whole file, so MaxRunFrames caps the script, not one line.
bool ReadStep(const std::string& text, long number, long* frames, RunStep* step, std::string* error)
{
    std::istringstream words(text);
    std::string word;
    words >> word;
    step->line = number;
    if (word == "pad") {
        step->kind = RunStep::PlugPad;
        words >> step->name;
        for (const char* kind : PadKinds) {
            if (step->name == kind) return true;
        }
        return Fail(error, number, "\"pad\" needs a kind: xbox, playstation, nintendo or generic");
    }
    if (word == "unplug" || word == "title") {
        step->kind = word == "title" ? RunStep::Title : RunStep::UnplugPad;
    } else if (word == "set") {
        step->kind = RunStep::Set;
        words >> step->name;
        while (words >> word) step->value += (step->value.empty() ? "" : " ") + word;
        if (step->value.empty()) return Fail(error, number, "\"set\" needs a name and a value");
    } else {
        long count = 0;
        // A count may be 0, which adds a step spanning no frame.
        if (!ReadNumber(word, MaxRunFrames, &count)) return Fail(error, number, "\"" + word.substr(0, 20) + "\" is no frame count");
        *frames += count;
        // Two lines of 6,000,000 frames reach 12,000,000, and the second one fails.
        if (*frames > MaxRunFrames) return Fail(error, number, "more than " + std::to_string(MaxRunFrames) + " frames");
        // The count is at most 10,000,000, so it fits an int.
        step->count = static_cast<int>(count);
        while (words >> word) {
            const int code = KeyCodeNamed(word);
            // Names in messages are cut to 20 characters, so a 1000-character word gives a short
            // error.
            if (code < 0) return Fail(error, number, "unknown key \"" + word.substr(0, 20) + "\"");
            step->keyCodes.push_back(code);
        }
    }
    // Only unplug and title can reach this with words left, since the loops for set and for key
    // lines take every word.
    if (step->kind != RunStep::Keys && words >> word) return Fail(error, number, "\"" + word.substr(0, 20) + "\" is one word too many");
    return true;
}

}  // namespace

bool ReadRun(std::istream& in, Run* run, std::string* error)
{
    *run = Run{};
    std::string line;
    // number counts every line, comments and blanks included; bytes adds each line plus one for
    // its end, and a stripped CR is not counted.
    long frames = 0, number = 0, headerEnd = 0, bytes = 0;
    bool inHeader = false;
    std::vector<std::string> said;  // the header's names so far
    for (LineRead read; (read = ReadLine(in, &line)) != LineRead::End;) {
        // The line count is tested first, so even an overlong line is reported under its own
        // number.
        if (++number > MaxRunLines) return Fail(error, number, "more than " + std::to_string(MaxRunLines) + " lines");
        if (read == LineRead::TooLong) return Fail(error, number, "longer than " + std::to_string(MaxRunLineLength) + " characters");
        bytes += static_cast<long>(line.size()) + 1;
        if (bytes > MaxRunBytes) return Fail(error, number, "more than " + std::to_string(MaxRunBytes) + " bytes");
        // Only the first line can open a header; a later "# quorax run" line is an ordinary
        // comment.
        if (number == 1 && line.rfind("# quorax run ", 0) == 0) {
            if (line != RunFormatLine) return Fail(error, number, "a run of another format than \"" + std::string(RunFormatLine) + "\"");
            run->header.present = inHeader = true;
            headerEnd = number;
            continue;
        }
        // The first line that does not start with '#', blank or not, ends the header for good;
        // later '#' lines are comments.
        if (inHeader && !line.empty() && line[0] == '#') {
            if (!ReadHeaderLine(line, number, &run->header, &said, error)) return false;
            headerEnd = number;
            continue;
        }
        inHeader = false;
        // Cuts off a trailing comment; with no '#', npos keeps the whole line.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        RunStep step;
        if (!ReadStep(line, number, &frames, &step, error)) return false;
        run->steps.push_back(std::move(step));
    }
    // A script without a header needs no checks; a header is checked only once every line is read,
    // and its faults point at its last line.
    return !run->header.present || CheckHeader(run->header, headerEnd, error);
}

bool ReadRunFile(const std::string& file, Run* run, std::string* error)
{
    // Binary mode keeps the bytes as they are; ReadLine handles CR LF itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read " + file;
        return false;
    }
    if (ReadRun(in, run, error)) return true;
    *error = file + ": " + *error;
    return false;
}

void WriteRun(std::ostream& out, const Run& run)
{
    const RunHeader& header = run.header;
    if (header.present) {
        // Every field goes out in a fixed order, land and play frames even when 0; assisted only
        // when true.
        out << RunFormatLine << "\n# version " << header.version << "\n# land " << header.land << "\n# play frames "
            << header.playFrames << "\n# end " << header.end << "\n# game time " << header.gameTime << "\n# values "
            << header.values << '\n';
        if (header.assisted) out << "# assisted\n";
        for (const RunCheck& check : header.checks) out << "# check " << check.frame << ' ' << check.hash << '\n';
    }
    for (const RunStep& step : run.steps) {
        switch (step.kind) {
        case RunStep::Keys:
            out << step.count;
            // Names come from KeyName, which KeyCodeNamed reads back.
            for (int code : step.keyCodes) out << ' ' << KeyName(code);
            break;
        case RunStep::PlugPad: out << "pad " << step.name; break;
        case RunStep::UnplugPad: out << "unplug"; break;
        case RunStep::Title: out << "title"; break;
        case RunStep::Set: out << "set " << step.name << ' ' << step.value; break;
        }
        out << '\n';
    }
}

long RunFrames(const Run& run)
{
    long frames = 0;
    // Steps that are not key lines keep count 0, so summing every step gives the key frames.
    for (const RunStep& step : run.steps) frames += step.count;
    return frames;
}

int KeyCodeNamed(const std::string& name)
{
    const int key = KeyCodeOfName(name);
    if (key >= 0) return key;
    const int button = PadButtonNamed(name);
    // Keyboard names are tried first; a pad button is offset past them, so button number 3 gives
    // 0x103.
    return button < 0 ? -1 : PadButtonCode + button;
}

std::string KeyName(int code)
{
    // Every code from PadButtonCode up is a pad button, the inverse of KeyCodeNamed.
    if (code >= PadButtonCode) return PadButtonName(code - PadButtonCode);
    return NameOfKeyCode(code);
}
