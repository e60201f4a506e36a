// The name matcher of the existence test, shared by the platform
// implementations (each reads the directory its own way). Not part of the
// platform interface.
#pragma once

#include <string_view>

namespace velt::platform {

// True when `text` holds a wildcard (`*` or `?`).
bool HasWildcard(std::string_view text) noexcept;
// `*` stands for any run of bytes (none too), `?` for one byte; every other
// byte, `[` and `]` included, stands for itself. With `fold_case` ASCII
// letters match either case, as names do on a case-blind file system.
bool WildcardMatches(std::string_view pattern, std::string_view name, bool fold_case) noexcept;

}  // namespace velt::platform
