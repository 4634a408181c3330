#pragma once
// Journal files of a test and the lines written into them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A journal file of the test's own, removed afterwards.
class journal_path {
public:
    explicit journal_path(const char* name, const char* prefix = "config_")
        : m_path(std::filesystem::temp_directory_path() / (std::string(prefix) + name + ".jou"))
    {
        std::filesystem::remove(m_path);
    }
    ~journal_path() { std::filesystem::remove(m_path); }
    std::string name() const { return m_path.string(); }
    const std::filesystem::path& path() const noexcept { return m_path; }

private:
    std::filesystem::path m_path;
};

// The journal's lines, each continued line (ending in a backslash) joined
// to the next with one blank.
inline std::vector<std::string> lines_of(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    bool continued = false;
    for (std::string line; std::getline(in, line);) {
        if (continued)
            lines.back() += line.substr(std::min(line.find_first_not_of(' '), line.size()));
        else
            lines.push_back(line);
        continued = !lines.back().empty() && lines.back().back() == '\\';
        if (continued)
            lines.back().pop_back();
    }
    return lines;
}

// The lines naming text.
inline std::vector<std::string> lines_with(const std::filesystem::path& path, const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& line : lines_of(path))
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}
