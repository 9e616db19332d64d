// libFuzzer: any bytes given to the reader of runs and key scripts. What it takes must write out
// and read back as the same run; what it refuses, it names the line of.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/run_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Run run;
    std::string error;
    if (!ReadRun(in, &run, &error)) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    std::ostringstream written;
    WriteRun(written, run);
    std::istringstream again(written.str());
    Run reread;
    if (!ReadRun(again, &reread, &error)) std::abort();
    std::ostringstream rewritten;
    WriteRun(rewritten, reread);
    if (rewritten.str() != written.str() || RunFrames(reread) != RunFrames(run)) std::abort();
    return 0;
}
