#include <fmt/core.h>

int main() {
    fmt::print("sheetwright {}\n", SHEETWRIGHT_VERSION);
}
