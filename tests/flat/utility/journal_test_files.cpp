#include "journal_test_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace journal_test {

std::string scratch_path(const std::string& name)
{
    static const std::filesystem::path directory = [] {
        auto dir = std::filesystem::temp_directory_path() / ("ksvflat_journal_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return (directory / name).string();
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace journal_test
