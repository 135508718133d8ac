// The user-interface server, for a terminal. The module reaches it only through COM: while a `Server`
// lives, its classes can be created by name.
#pragma once

#include "runtime/ui/options/Options.h"

namespace sheetwright::ui {

class Server {
public:
    /// Throws `UsageError` for options that contradict one another, and `FileError` for a password file.
    explicit Server(const Options& options = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();
};

} // namespace sheetwright::ui
