/*
 * Gives each test an empty folder of its own under googletest's temporary folder, named after the
 * test suite, the test and the process id, and removes it again when the object goes. Enter saves
 * the working directory once and then moves into the folder; the destructor moves back before
 * deleting, so the folder is never the working directory while it is removed. The free functions
 * below write and read files byte for byte.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "quorax-";
    // Outside a running test there is no test info, and the name is just the prefix and the
    // process id.
    if (info) name += std::string(info->test_suite_name()) + "-" + info->name() + "-";
    name += std::to_string(::getpid());
    // Parameterised tests carry slashes in their names.
    for (char& c : name)
        if (c == '/') c = '_';
    path_ = fs::path(::testing::TempDir()) / name;
    // Clears anything left under the same name, so the folder always starts empty.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // Uses the error_code overloads so a failure here never throws out of a destructor.
    std::error_code ignored;
    if (!home_.empty()) fs::current_path(home_, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchFolder::Enter()
{
    // Only the first Enter records home, so entering twice still leads back to the directory from
    // before the first.
    if (home_.empty()) home_ = fs::current_path();
    fs::current_path(path_);
}

void Mirror(const fs::path& file, const fs::path& at)
{
    std::error_code refused;
    fs::create_symlink(file, at, refused);
    // The copy uses the throwing overload, so a failed fallback throws.
    if (refused) fs::copy_file(file, at);
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    // The stream is a temporary, so it is closed and flushed at the end of this statement.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
