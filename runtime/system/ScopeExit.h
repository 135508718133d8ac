// Guards that put something back on every way out of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace sheetwright {

/// Runs an action when the scope ends, unless it was dismissed.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (armed_)
            action_();
    }

    void dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

/// Gives a variable another value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(previous_); }

    const T& previous() const { return previous_; }

private:
    T& variable_;
    T previous_;
};

} // namespace sheetwright
