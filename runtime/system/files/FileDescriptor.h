// An open file of the operating system, closed with its owner.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace sheetwright {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~FileDescriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// These leave the reason for a failure in `errno`.
    bool writeAll(std::string_view bytes) const;
    bool close();

    /// Up to `size` bytes from the start of the file; fewer when it ends or cannot be read.
    std::string readFromStart(std::size_t size) const;

private:
    int number_ = -1;
};

} // namespace sheetwright
