/*
 * Checks how a preference store copes with a file that was cut short, damaged or impossible to
 * create. One test kills a child process while it writes, then compares the file with the last
 * frame number the child sent through a pipe. The others put bad bytes in place of prefs.sqlite,
 * or a plain file where a directory is needed, and then open a store there.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/PreferenceStore.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<fs::path> SetAsideFiles(const fs::path& directory) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-"))
            found.push_back(entry.path());
    }
    return found;
}

// Each frame of the writer changes three entries that must agree: the frame number, a new entry of its
// own, and the running sum of all frame numbers.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& directory, int reportTo) {
    PreferenceStore store(directory);
    int total = 0;
    for (int frame = 0; frame < 1000000; ++frame) {
        total += frame;
        store.SetInt("frame", frame);
        store.SetString("entry" + std::to_string(frame), "value" + std::to_string(frame));
        store.SetInt("total", total);
        store.Commit();
        // The number goes out after the commit, so a number the parent has read stands for a frame
        // already committed.
        if (write(reportTo, &frame, sizeof frame) != sizeof frame) break;
    }
    _exit(0);
}

TEST(PreferenceStoreRecoveryTest, AWriterKilledMidwayLeavesAConsistentPrefix) {
    test::TempDirectory directory;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(pipeEnds[0]);
        WriteFramesUntilKilled(directory.path(), pipeEnds[1]);
    }
    // With the parent's own copy of the write end closed, read returns 0 if the writer dies early.
    // Otherwise the loop below would block.
    close(pipeEnds[1]);
    int lastCommitted = -1;
    while (lastCommitted < 2000 &&
           read(pipeEnds[0], &lastCommitted, sizeof lastCommitted) == sizeof lastCommitted) {
    }
    // SIGKILL cannot be caught, so the child's store gets no chance to commit or close. Waiting
    // for the child ensures that its file locks are gone before the file is opened here.
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(pipeEnds[0]);
    ASSERT_GE(lastCommitted, 2000);

    PreferenceStore store(directory.path());
    EXPECT_TRUE(SetAsideFiles(directory.path()).empty());
    int frame = store.GetInt("frame", -1);
    // The writer may commit further frames between the last read and the kill. If the file ends at
    // frame 2004, entry0 to entry2004 must exist, entry2005 must not, and the total must be 2004 *
    // 2005 / 2 = 2009010.
    EXPECT_GE(frame, lastCommitted);
    for (int i = 0; i <= frame; ++i)
        ASSERT_EQ(store.GetString("entry" + std::to_string(i)), "value" + std::to_string(i));
    EXPECT_FALSE(store.HasKey("entry" + std::to_string(frame + 1)));
    EXPECT_EQ(store.GetInt("total"), frame * (frame + 1) / 2);
}

// A store with enough entries to fill many pages of the file, closed cleanly.
void WriteManyEntries(const fs::path& directory) {
    PreferenceStore store(directory);
    for (int i = 0; i < 400; ++i)
        store.SetString("key" + std::to_string(i), std::string(200, 'x'));
}

TEST(PreferenceStoreRecoveryTest, ADamagedFileIsSetAsideAndAFreshStoreStarted) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path& directory);
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& d) { WriteFile(d / "prefs.sqlite", std::string(4096, 'Z')); }},
        {"cut in half",
         [](const fs::path& d) {
             WriteManyEntries(d);
             fs::resize_file(d / "prefs.sqlite", fs::file_size(d / "prefs.sqlite") / 2);
         }},
        {"pages overwritten",
         [](const fs::path& d) {
             WriteManyEntries(d);
             std::string bytes = test::ReadBytes(d / "prefs.sqlite");
             // Replaces bytes 4096 to 12287 and leaves the SQLite header at the start intact. The
             // 400 values of 200 bytes, 80000 bytes together, make the file long enough for this
             // range.
             std::fill(bytes.begin() + 4096, bytes.begin() + 4096 * 3, '\x5a');
             WriteFile(d / "prefs.sqlite", bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDirectory directory;
        c.damage(directory.path());
        test::ExpectLoggedError reported("Preference store");

        {
            PreferenceStore store(directory.path());
            EXPECT_FALSE(store.HasKey("key1"));
            // No commit follows, so the value has to reach the file when the store is destroyed at
            // the end of this block.
            store.SetString("SaveCoin", "5");
        }
        EXPECT_EQ(SetAsideFiles(directory.path()).size(), 1u);
        PreferenceStore reopened(directory.path());
        EXPECT_EQ(reopened.GetString("SaveCoin"), "5");
        EXPECT_EQ(SetAsideFiles(directory.path()).size(), 1u);
    }
}

TEST(PreferenceStoreRecoveryTest, TheDamagedFileIsKeptAsItWas) {
    test::TempDirectory directory;
    std::string garbage = "this was never a preference store";
    WriteFile(directory.path() / "prefs.sqlite", garbage);
    test::ExpectLoggedError reported("Preference store");
    PreferenceStore store(directory.path());

    std::vector<fs::path> aside = SetAsideFiles(directory.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::ReadBytes(aside[0]), garbage);
}

TEST(PreferenceStoreRecoveryTest, AnUnusableDirectoryStillGivesAWorkingStore) {
    test::TempDirectory directory;
    fs::path blocked = directory.path() / "file-not-directory";
    WriteFile(blocked, "x");
    test::ExpectLoggedError reported("Preference store");
    // No directory can be created below a plain file, so this store has nowhere to write and must
    // serve the value from memory.
    PreferenceStore store(blocked / "vantrek");
    store.SetInt("SaveTotalUseGame", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("SaveTotalUseGame"), 1);
}

}  // namespace
}  // namespace vantrek
