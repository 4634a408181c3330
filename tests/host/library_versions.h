#pragma once
// The six libraries as the host sees them: name and the version each reports.

#include <string>
#include <vector>

namespace host {

struct library_version {
    std::string library;  // the name the host links it under
    std::string reported; // what the library says it was built as
};

std::vector<library_version> library_versions();

} // namespace host
