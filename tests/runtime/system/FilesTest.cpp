/*
 * Checks which paths can be read, how a Windows path finds its file, and when an output file shows
 * up under its final name, all with real files in scratch folders. The death tests run their body
 * in a child process, which a signal can end, and the parent then lists the same folder to see
 * what the child left there. Two parts work together in the last test: commit() tells a receiver
 * of a name, and placeHandedOverFile() later moves the file from that name to its destination.
 */
#include "runtime/system/files/Files.h"

#include "runtime/system/files/OutputFile.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace sheetwright::test {

using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::IsEmpty;
using testing::KilledBySignal;

TEST(Files, ReadsOnlyRegularFilesOfTheSizeAllowed) {
    const ScratchFolder folder;
    EXPECT_EQ(MappedFile(folder.write("a", "abc")).text(), "abc");
    EXPECT_EQ(MappedFile(folder.write("empty", "")).text(), "");
    // The limit is inclusive: three bytes pass a limit of 3 and fail a limit of 2.
    EXPECT_EQ(readFile(folder / "a", 3), "abc");
    EXPECT_THROW(readFile(folder / "a", 2), FileError);

    // Opening a pipe without a writer normally blocks, and /dev/zero has no end, so a reader that
    // accepted either would hang here instead of failing.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const std::string& path :
         {folder / "pipe", folder / "missing", folder.path(), std::string("/dev/zero")})
        EXPECT_THROW(readFile(path), FileError) << path;
}

TEST(Files, FindsAWindowsPathWhateverItsCase) {
    const ScratchFolder folder;
    const std::string path = folder.write("Refs/Site.dxf", "");
    EXPECT_EQ(findFileIgnoringCase(widePath(folder.path()) + uR"(\REFS\site.DXF)"), widePath(path));
    // "Refs" matches but for its case, yet it is a folder and so does not count as found.
    EXPECT_FALSE(findFileIgnoringCase(widePath(folder / "refs")));
}

TEST(OutputFile, ReplacesTheTargetOnlyWhenCommitted) {
    const ScratchFolder folder;
    const std::string target = folder.write("a.pdf", "old");
    // The temporary goes at the end of this statement without a commit(), so what was written must
    // not reach the target.
    OutputFile(target).write(std::string(100'000, 'x'));
    EXPECT_EQ(contentOf(target), "old");

    ::chmod(target.c_str(), 0600);
    // Writing through the link has to change the file it points to, keep that file's mode of 0600
    // and leave no partial file in the folder.
    ASSERT_EQ(::symlink("a.pdf", (folder / "link").c_str()), 0);
    writeFile(folder / "link", "new");
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_THAT(folder.list(), ElementsAre("a.pdf", "link"));
    struct stat status {};
    ::stat(target.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(OutputFileDeathTest, ASignalLeavesNothingBehind) {
    const ScratchFolder folder;
    const auto endWith = [&](int signal) {
        // A child inherits how signals are handled, so this starts from the default whatever the
        // test runner had set.
        std::signal(signal, SIG_DFL);
        handleTerminationSignals();
        folder.write("private/deep/file", "");
        const Leftover tree(folder / "private");
        const OutputFile file(folder / "a.pdf");
        // The tree and the file are still alive here. A process that a signal ends runs no
        // destructors, so the handler has to do the removing.
        std::raise(signal);
    };
    EXPECT_EXIT(endWith(SIGTERM), KilledBySignal(SIGTERM), "");
    EXPECT_THAT(folder.list(), IsEmpty());
    EXPECT_EXIT(endWith(SIGINT), ExitedWithCode(kCancelledExitStatus), "cancelled");
    EXPECT_THAT(folder.list(), IsEmpty());
    // Nothing can clean up after a kill, so only what never had a name is gone.
    EXPECT_EXIT(endWith(SIGKILL), KilledBySignal(SIGKILL), "");
    EXPECT_THAT(folder.list(), ElementsAre("private"));
}

// Another process puts a file that is handed over in place, or removes it. It is told of the name before the
// file takes it, so that not even a kill in between leaves a file behind that it does not know of.
TEST(OutputFileDeathTest, AFileHandedOverIsToldOfBeforeItHasAName) {
    const ScratchFolder folder;
    const auto commitTelling = [&](const CommitsHandedOver::Receiver& receiver) {
        // Declared before the file, so it is still there when commit() calls the receiver.
        const CommitsHandedOver handOver(receiver);
        OutputFile file(folder / "a.pdf");
        file.write("%PDF");
        file.commit();
    };
    EXPECT_EXIT(commitTelling([](const std::string&, const std::string&) { std::raise(SIGKILL); }),
                KilledBySignal(SIGKILL), "");
    EXPECT_THAT(folder.list(), IsEmpty());

    std::string partial;
    // Here the receiver returns. The name does not exist while it runs, holds the content once
    // commit() is done, and gives way to "a.pdf" only when the file is placed.
    commitTelling([&](const std::string& name, const std::string& destination) {
        EXPECT_FALSE(std::filesystem::exists(name));
        EXPECT_EQ(destination, folder / "a.pdf");
        partial = name;
    });
    EXPECT_EQ(contentOf(partial), "%PDF");
    placeHandedOverFile(partial, folder / "a.pdf");
    EXPECT_THAT(folder.list(), ElementsAre("a.pdf"));
}

} // namespace sheetwright::test
