#include "journal_test_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace journal_test {

namespace {

// The scratch directory of this run, removed with everything in it at exit.
struct scratch_directory {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ksvflat_journal_" + std::to_string(getpid()));
    scratch_directory() { std::filesystem::create_directories(path); }
    ~scratch_directory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

std::string scratch_path(const std::string& name)
{
    static const scratch_directory directory;
    return (directory.path / name).string();
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace journal_test
