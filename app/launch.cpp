/*
 * Readies the program before its window opens: answers --help and --version, checks the run files,
 * moves into the data folder, then opens the text font and reads the window icon. It returns an
 * exit code when the program must stop (0 after an answer, 1 after a reported failure) and -1 when
 * the window and game should follow. After the font is opened, each later failure shuts the text
 * down before returning.
 */
#include "app/launch.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/library_report.h"
#include "app/platform.h"
#include "app/program_folder.h"
#include "app/run_recorder.h"
#include "app/watch.h"
#include "app/window.h"
#include "display/text.h"

namespace {

// --record and --watch name files where the player stands, before the game moves to its data
// folder. A run that could not be written would be lost only at the end: the file is tried now.
bool PrepareRuns(int argc, const char* const* argv, std::string* error) {
    // One flag serves both lookups: either option without a file fails the launch.
    bool missing = false;
    const char* record = OptionValue(argc, argv, "--record", &missing);
    const char* watch = OptionValue(argc, argv, "--watch", &missing);
    if (missing) {
        *error = "--record and --watch need the name of a run file after them";
        return false;
    }
    if (watch && !StartWatching(std::filesystem::absolute(watch).string(), error)) return false;
    if (record) {
        const std::string file = std::filesystem::absolute(record).string();
        // Trying RUN.part, then removing it, leaves an existing RUN file untouched; a failure to
        // remove it is ignored.
        const bool writable = std::ofstream(file + ".part").good();
        std::error_code ignored;
        std::filesystem::remove(file + ".part", ignored);
        if (!writable) {
            *error = "cannot write a run to " + file;
            return false;
        }
        StartRecording(file);
    }
    return true;
}

}  // namespace

int PrepareLaunch(int argc, const char* const* argv) {
    const int answered = AnswerCommandLine(argc, argv, stdout, LibraryReport);
    // Help and version stop here, before any file is read or the folder is changed.
    if (answered >= 0) return answered;
    std::string error;
    if (!PrepareRuns(argc, argv, &error)) {
        ReportFailure("quorax: " + error);
        return 1;
    }
    // Every relative path after this point is read from the data folder.
    if (!EnterDataFolder(ProgramFolder(), error)) {
        ReportFailure("quorax: " + error);
        return 1;
    }
    if (!OpenTextFont()) {
        ReportFailure(std::string("quorax: ") + TextFontError());
        ShutdownText();
        return 1;
    }
    if (!LoadWindowIcon(WindowIconFile)) {
        ReportFailure(std::string("quorax: cannot read the picture file \"") + WindowIconFile + "\" in " +
                      DataFolderInUse() + ": " + WindowError());
        ShutdownText();
        return 1;
    }
    return -1;
}
