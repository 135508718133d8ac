// Runs a program the way a shell would, and keeps what it printed.
#pragma once

#include "tests/support/Files.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::test {

using Arguments = std::vector<std::string>;

Arguments operator+(Arguments first, const Arguments& second);

struct Surroundings {
    std::string input;
    std::vector<std::string> environment; ///< "NAME=value", in place of what is inherited.
};

struct Outcome {
    int status = 0; ///< 128 plus the signal when one ended it.
    std::string output;
    std::string errors;
    std::vector<std::string> leftovers; ///< What it left in its folder for temporary files.
    double peakMemory = 0;              ///< In bytes.
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome);

/// A running program with a settings folder and a temporary folder of its own.
class Process {
public:
    explicit Process(const Arguments& command, const Surroundings& surroundings = {});
    ~Process();

    int id() const { return id_; }
    void send(int signal) const;
    Outcome wait();
    /// How many files whose names start with `prefix` it has now among its temporary files.
    std::size_t temporaryFileCount(std::string_view prefix) const;

private:
    ScratchFolder folder_;
    ScratchFolder temporary_;
    int id_ = 0;
};

Outcome runCommand(const Arguments& command, const Surroundings& surroundings = {});

/// The path of a program that was built beside the tests.
std::string builtProgram(const std::string& name = "sheetwright");

Outcome runSheetwright(const Arguments& arguments, const Surroundings& surroundings = {});

} // namespace sheetwright::test
