// Support operations: fixed numbers, matrices and files.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sheetwright::folium {

struct PdfDateTimeRecord {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int offset = 0; // half hours ahead of UTC
};

struct FileDates {
    std::optional<PdfDateTimeRecord> creation;
    std::optional<PdfDateTimeRecord> modification;
};

/// Closed by whoever opened it.
class File;

enum class FileMode { Read, Write };

struct ScrivSupportTable {
    /// Loops over points call the inline functions of the same names instead.
    Fixed (*floatToFixed)(double value);
    double (*fixedToFloat)(Fixed value);

    /// The matrix that applies `second`, then `first`.
    Matrix (*matrixConcat)(const Matrix& first, const Matrix& second);
    /// Raises an error for a singular matrix.
    Matrix (*matrixInvert)(const Matrix& matrix);
    Point (*matrixTransformPoint)(const Matrix& matrix, Point point);
    /// The bounding rectangle of the mapped corners.
    Rect (*matrixTransformRect)(const Matrix& matrix, const Rect& rect);

    FilePath (*makePath)(std::u16string_view name);
    /// The path as a file specification writes it: with '/', and relative to the folder of the file `base` if
    /// that is given and has the same root.
    std::u16string (*pathToText)(const FilePath& path, const FilePath* base);
    /// True for a regular file that can be read.
    bool (*probeFile)(const FilePath& path);
    std::string (*readFile)(const FilePath& path);
    FileDates (*fileDates)(const FilePath& path);

    /// A new, empty file, which the caller removes.
    FilePath (*tempPath)();
    /// Never raises.
    void (*removeFile)(const FilePath& path);
    /// In bytes, on the disk that holds the file.
    std::uint64_t (*freeSpace)(const FilePath& path);
    /// Writing starts with an empty file.
    File* (*openFileEx)(const FilePath& path, FileMode mode);
    void (*closeFile)(File* file);
    std::uint64_t (*fileSize)(File* file);
    /// Raises an error unless it can fill the target.
    void (*readFileAt)(File* file, std::uint64_t position, std::span<std::byte> target);
    void (*writeFile)(File* file, std::span<const std::byte> bytes);

    /// Now, in UTC; SOURCE_DATE_EPOCH takes the clock's place when it is set.
    PdfDateTimeRecord (*currentDate)();
    /// "D:YYYYMMDDHHmmSS" and the time zone.
    std::string (*dateText)(const PdfDateTimeRecord& date);
};

} // namespace sheetwright::folium
