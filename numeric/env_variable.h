#pragma once
// Reading settings from the process environment.

namespace Tarvo::ksv3::common::v1 {

// The integer held by the variable name: leading white space is skipped and
// trailing characters are ignored; the default when the variable is unset,
// holds no leading integer, or holds one outside the range of int.
int env_variable(const char* name, int default_value);

// The variable's text, owned by the environment, or the default when unset.
const char* env_variable(const char* name, const char* default_value);

} // namespace Tarvo::ksv3::common::v1
