// A bound on all the work of one conversion. The bounds on single entities are not enough, because blocks,
// arrays and viewports multiply them. Work is counted in steps, never in time, so that every machine
// writes the same file; a step is about what it takes to write one point of a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace sheetwright {

/// While none lives, there is no bound.
class WorkBudget {
public:
    /// What things cost besides their points.
    static constexpr double kEntity = 10;
    static constexpr double kCharacter = 5;
    static constexpr double kDash = 4;
    /// It is written, read back and written again.
    static constexpr double kPlottedPoint = 4;
    /// A form, a link or an image. Until the file is written, it holds the memory of thousands of points.
    static constexpr double kPdfObject = 3000;

    /// No budget is larger. Tests lower it to reach the end of one quickly.
    static inline double ceiling = std::numeric_limits<double>::infinity();

    /// In proportion to the drawing. Its objects include those of its external references.
    WorkBudget(std::uint64_t fileSize, std::size_t objectCount);
    WorkBudget(const WorkBudget&) = delete;
    WorkBudget& operator=(const WorkBudget&) = delete;
    ~WorkBudget() { left_ = std::numeric_limits<double>::infinity(); }

    template <class Number>
    static void spend(Number steps) {
        left_ -= static_cast<double>(steps);
    }

    /// True after warning that what the caller was about to draw is left out.
    static bool isSpent() { return left_ <= 0 && warnOfLoss(); }

    /// What a pattern may take. Patterns grow coarser as the budget runs low, and leave the rest to others.
    static double shareOfPattern() { return left_ > 0 ? left_ / 8 : 0; }

private:
    static bool warnOfLoss();

    static inline double left_ = std::numeric_limits<double>::infinity();
};

} // namespace sheetwright
