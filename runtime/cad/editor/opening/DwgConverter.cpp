/*
 * Recognizes DWG files and turns them into temporary DXF files by running an outside program. The
 * command and its limits are shared by the whole process and have to be set before the first
 * conversion. Each way the program can fail becomes an error that names the DWG file.
 */
#include "runtime/cad/editor/opening/DwgConverter.h"

#include "runtime/system/Limits.h"
#include "runtime/system/files/Files.h"

namespace sheetwright {
namespace {

CommandLine dwgCommand;
ProcessLimits dwgLimits{std::chrono::seconds(limits::kMaxDwgConverterSeconds)};

} // namespace

void setDwgCommand(CommandLine command, ProcessLimits limits) {
    dwgCommand = std::move(command);
    dwgLimits = limits;
}

bool isDwgFile(std::u16string_view path) {
    const MappedFile file(path);
    // A file that begins with "AC1032" matches "AC1". One shorter than three bytes matches
    // neither.
    return file.text().starts_with("AC1") || file.text().starts_with("AC2");
}

TempFile convertDwgToDxf(std::u16string_view path) {
    TempFile dxf(u"drawing", u".dxf");
    // A converter may refuse to write over a file.
    removeFile(dxf.path());
    // The output path is filled in by its named placeholder, then the input path. The input is
    // made absolute so that it doesn't depend on the folder the program runs in.
    const CommandLine command =
        withArgument(withArgument(dwgCommand, NativePath(dxf.path()).str(), "{output}"),
                     NativePath(absolutePath(path)).str());
    const ProcessResult result = runProgram(command, dwgLimits);
    // The particular outcomes are tested before the general failure, which would otherwise hide
    // the setting that helps.
    if (result.outcome == ProcessResult::Outcome::NotStarted)
        throw FileError(path,
                        "reading DWG needs a converter (" + result.message +
                            "); run scripts/install-dwg-reader, or name one with the setting dwg-command");
    if (result.outcome == ProcessResult::Outcome::TimedOut)
        throw FileError(path,
                        "the DWG converter " + result.message + "; the setting dwg-time-limit allows more");
    if (result.outcome == ProcessResult::Outcome::OutOfMemory)
        throw FileError(path,
                        "the DWG converter " + result.message + "; the setting dwg-memory-limit allows more");
    if (!result.succeeded())
        throw FileError(path, "the DWG converter failed: " + result.message);
    // A program can report success without writing. Any earlier file was removed above, so one
    // found here comes from this run.
    if (!isRegularFile(dxf.path()))
        throw FileError(path,
                        "the DWG converter wrote nothing; in dwg-command, {output} names the file to write");
    return dxf;
}

} // namespace sheetwright
