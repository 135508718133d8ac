// An environment variable that a test sets for a while.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace sheetwright::test {

// Sets an environment variable for the object's lifetime, then restores the earlier value or
// removes the variable if it had none.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // Copied before `setenv`, which may invalidate what `getenv` returned.
        if (const char* previous = std::getenv(name))
            previous_ = previous;
        ::setenv(name, value.c_str(), 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Not copied, so the characters must outlive the object.
    const char* name_;
    std::optional<std::string> previous_;
};

} // namespace sheetwright::test
