#pragma once
// Scratch files for the journal tests: a fresh directory per test binary run,
// and whole-file reads.

#include <string>

namespace journal_test {

// A path in the scratch directory for the file called name.
std::string scratch_path(const std::string& name);

// The whole content of the named file; empty when it cannot be read.
std::string read_file(const std::string& path);

} // namespace journal_test
