// quorax-sim: runs the game headless from a key script or a run and prints its state at the end.
//   quorax-sim [--trace] [--demo] [--screenshot FILE.bmp] [--record RUN] [SCRIPT]   (the script from stdin without SCRIPT)
//   quorax-sim --verify RUN    replays a run and says whether it gives what its header says
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/demo.h"
#include "app/run_file.h"
#include "app/run_recorder.h"
#include "tools/sim/run_player.h"
#include "tools/sim/simulator.h"

namespace {

int Usage()
{
    std::cerr << "usage: quorax-sim [--trace] [--demo] [--screenshot FILE.bmp] [--record RUN] [SCRIPT]\n"
                 "       quorax-sim --verify RUN\n";
    return 2;
}

// Exit codes: 0 done (or verified), 1 the game or the run differs, 2 a file that cannot be played.
int Refuse(const std::string& what)
{
    std::cerr << "quorax-sim: " << what << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool trace = false, verify = false, demo = false;
    std::string screenshot, record, scriptFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trace") == 0) {
            trace = true;
        } else if (std::strcmp(argv[i], "--verify") == 0) {
            verify = true;
        } else if (std::strcmp(argv[i], "--demo") == 0) {
            demo = true;  // the title left alone plays its demo, as the game's does
        } else if ((std::strcmp(argv[i], "--screenshot") == 0 || std::strcmp(argv[i], "--record") == 0) && i + 1 < argc) {
            // Start-up may move into the asset folder: keep the path where it was meant.
            (argv[i][2] == 's' ? screenshot : record) = std::filesystem::absolute(argv[i + 1]).string();
            ++i;
        } else if (argv[i][0] == '-' || !scriptFile.empty()) {
            return Usage();
        } else {
            scriptFile = argv[i];
        }
    }
    if (verify && (scriptFile.empty() || trace || demo || !screenshot.empty() || !record.empty())) return Usage();

    Run run;
    std::string error;
    if (scriptFile.empty()) {
        if (!ReadRun(std::cin, &run, &error)) return Refuse(error);
    } else if (!ReadRunFile(scriptFile, &run, &error)) {
        return Refuse(error);
    }
    if (verify && !run.header.present) return Refuse(scriptFile + ": a key script, not a run: it has no \"# quorax run 1\" header");

    if (!StartSimulator()) {
        std::cerr << "quorax-sim: " << SimulatorError() << '\n';
        return 1;
    }
    if (verify) {
        const Verdict verdict = VerifyRun(run);
        if (verdict.exitCode == 2) return Refuse(scriptFile + ": " + verdict.line);
        std::cout << verdict.line << '\n';
        return verdict.exitCode;
    }
    if (!record.empty()) StartRecording(record);
    UseDemos(demo);
    int pass = 0;
    const Played played = PlayRun(run, [&] { if (trace) TraceLine(std::cout, ++pass); }, &error);
    if (played == Played::Refused) return Refuse(scriptFile + ": " + error);
    DumpGameState(std::cout);
    if (!WriteRecording(&error)) {
        std::cerr << "quorax-sim: " << error << '\n';
        return 1;
    }
    if (!screenshot.empty() && !SaveScreenshot(screenshot)) {
        std::cerr << "quorax-sim: cannot save " << screenshot << '\n';
        return 1;
    }
    return 0;
}
