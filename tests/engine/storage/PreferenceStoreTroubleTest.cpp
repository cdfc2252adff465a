// Troubles around a good file: a lock held by another program, a full disk, a read-only directory. None of
// them may cost the player a saved value, and none may stall a frame.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

namespace fs = std::filesystem;

// Another program's connection to the same file.
class ForeignConnection {
  public:
    explicit ForeignConnection(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &database) != SQLITE_OK) throw std::runtime_error("cannot open");
    }
    // Closing the connection rolls back a transaction that is still open and releases its locks,
    // which is what ends the locked case below.
    ~ForeignConnection() { sqlite3_close(database); }
    ForeignConnection(const ForeignConnection&) = delete;
    ForeignConnection& operator=(const ForeignConnection&) = delete;

    // Throws when a statement fails, so a test cannot carry on without the lock it meant to take.
    void Run(const char* sql) {
        if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(database));
    }

  private:
    sqlite3* database = nullptr;
};

// The lines of the log's tail that hold both texts.
int LinesLogged(const std::string& first, const std::string& second) {
    std::istringstream tail(Log::Tail(64));
    int count = 0;
    // Both texts must stand on the same line: a path on one line and the error on the next count
    // as 0.
    for (std::string line; std::getline(tail, line);)
        count += line.find(first) != std::string::npos && line.find(second) != std::string::npos;
    return count;
}

class PreferenceStoreTroubleTest : public ::testing::Test {
  protected:
    // The player's progress, in a file closed cleanly as the game leaves it.
    PreferenceStoreTroubleTest() {
        // The directory member is declared further down but is constructed before this body runs.
        // The store is destroyed at the end of the body, which writes both values and closes the
        // file before the test itself starts.
        PreferenceStore saved(directory.path());
        saved.SetString("SaveCoin", "120");
        saved.SetInt("SaveSensitivity", 20);
    }

    fs::path File() const { return directory.path() / PreferenceStore::fileName; }

    // Another program in the middle of a write: it holds the file's write lock until it commits.
    std::unique_ptr<ForeignConnection> OtherProgramWriting() const {
        auto other = std::make_unique<ForeignConnection>(File());
        // IMMEDIATE takes the write lock at once, whereas a plain BEGIN would take none until the
        // first statement needed it. The inserted row stays invisible to other connections until
        // the test runs COMMIT.
        other->Run("BEGIN IMMEDIATE");
        other->Run("INSERT INTO entries (key, value) VALUES ('Other', 1)");
        return other;
    }

    bool NothingSetAside() const {
        for (const auto& entry : fs::directory_iterator(directory.path())) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) return false;
        }
        return true;
    }

    // What the next start finds once the trouble is over.
    void ExpectTheSavedProgress() const {
        PreferenceStore next(directory.path());
        EXPECT_EQ(next.GetString("SaveCoin"), "120");
        EXPECT_EQ(next.GetInt("SaveSensitivity"), 20);
        EXPECT_TRUE(NothingSetAside());
    }

    test::TempDirectory directory;
};

TEST_F(PreferenceStoreTroubleTest, TroubleAtStartLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        // Starts the trouble; it lasts as long as what is returned.
        std::function<std::shared_ptr<void>(const fs::path& file)> start;
        // False where even reading is shut out, so that the store can offer nothing but defaults.
        bool savedValuesReadable;
    };
    const Case cases[] = {
        {"locked by another program",
         [](const fs::path& file) {
             auto other = std::make_shared<ForeignConnection>(file);
             other->Run("PRAGMA locking_mode = EXCLUSIVE");
             other->Run("INSERT INTO entries (key, value) VALUES ('Other', 1)");
             return other;
         },
         false},
        {"disk full",
         [](const fs::path&) {
             auto disk = std::make_shared<test::FaultyDisk>();
             disk->full = true;
             return disk;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ExpectLoggedError reported("Preference store");
        // Read before the trouble starts, because the comparison needs the file exactly as the
        // fixture left it.
        const std::string before = test::ReadBytes(File());
        {
            // Declared before the store and therefore destroyed after it, so the store's
            // destructor also runs while the trouble lasts. If the trouble ended first, the
            // pending "7" could still be written, and the later check for "120" would fail.
            std::shared_ptr<void> trouble = c.start(File());
            PreferenceStore store(directory.path());
            EXPECT_EQ(store.GetString("SaveCoin"), c.savedValuesReadable ? "120" : "");
            store.SetString("SaveCoin", "7");
            EXPECT_FALSE(store.Save());
            // The failed save must not lose the new value in memory, although the file keeps the
            // old one.
            EXPECT_EQ(store.GetString("SaveCoin"), "7");
            store.OnShutdown();
            EXPECT_EQ(test::ReadBytes(File()), before);
        }
        ExpectTheSavedProgress();
    }
}

TEST_F(PreferenceStoreTroubleTest, ALockHeldElsewhereNeverStallsTheFrameEnd) {
    test::ExpectLoggedError reported("Preference store");
    test::FaultyDisk disk;
    PreferenceStore store(directory.path());
    // The lock is taken after the store has opened normally, so the trouble falls on the frame
    // ends and not on the start.
    std::unique_ptr<ForeignConnection> other = OtherProgramWriting();

    store.SetString("SaveCoin", "7");
    for (int frame = 0; frame < 8; ++frame)
        store.OnFrameEnd();
    // SQLite waits for a lock only by sleeping, so no sleep means no wait.
    EXPECT_EQ(disk.sleeps, 0);
    EXPECT_TRUE(store.HasUncommittedChanges());
    // Eight frame ends fail in a row but leave a single line in the log, so a lasting lock does
    // not flood it with one message per frame.
    EXPECT_EQ(LinesLogged(File().string(), "database is locked"), 1);

    other->Run("COMMIT");
    // Nothing is set again: the same pending change is written by the first frame end after the
    // lock is released.
    store.OnFrameEnd();
    EXPECT_FALSE(store.HasUncommittedChanges());
    EXPECT_EQ(disk.sleeps, 0);
    PreferenceStore next(directory.path());
    EXPECT_EQ(next.GetString("SaveCoin"), "7");
    // The other program's row must survive next to the store's own, so the store may not replace
    // the whole contents of the file with what it read at the start.
    EXPECT_EQ(next.GetInt("Other"), 1);
}

TEST_F(PreferenceStoreTroubleTest, SaveWaitsBrieflyForALockAndSaysWhetherItWrote) {
    test::ExpectLoggedError reported("Preference store");
    test::FaultyDisk disk;
    PreferenceStore store(directory.path());
    std::unique_ptr<ForeignConnection> other = OtherProgramWriting();

    store.SetString("SaveCoin", "7");
    EXPECT_FALSE(store.Save());
    // Unlike a frame end, Save may sleep while it retries. Here the lock is never released, so it
    // gives up in the end and returns false.
    EXPECT_GT(disk.sleeps, 0);

    // The other program finishes while the save waits.
    disk.onSleep = [&] {
        // Commits from within the store's own wait, so that a retry after this sleep finds the
        // lock free. It must run just once, since a COMMIT without an open transaction is an error
        // and Run would throw.
        other->Run("COMMIT");
        disk.onSleep = nullptr;
    };
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(directory.path()).GetString("SaveCoin"), "7");
}

// The parameter says whether the disk is already full when the store opens. Otherwise it fills up
// after the store has read the saved values.
class FullDiskTest : public PreferenceStoreTroubleTest, public testing::WithParamInterface<bool> {};

TEST_P(FullDiskTest, ChangesKeptThroughAFullDiskAreWrittenOnceThereIsRoom) {
    test::ExpectLoggedError reported("Preference store");
    test::FaultyDisk disk;
    disk.full = GetParam();
    PreferenceStore store(directory.path());
    EXPECT_EQ(store.GetString("SaveCoin"), "120");
    disk.full = true;
    // Larger than anything the file has held, so it cannot go over bytes already there.
    store.SetString("SaveDataMissions", std::string(64 * 1024, 'm'));
    store.SetString("SaveCoin", "7");
    store.Commit();
    // The failed commit has to leave both changes pending. They are not set again below, so the
    // later commit can write them from nowhere else.
    EXPECT_TRUE(store.HasUncommittedChanges());
    EXPECT_FALSE(store.Save());

    disk.full = false;
    store.Commit();
    EXPECT_FALSE(store.HasUncommittedChanges());
    PreferenceStore next(directory.path());
    EXPECT_EQ(next.GetString("SaveCoin"), "7");
    EXPECT_EQ(next.GetString("SaveDataMissions").size(), 64u * 1024);
    EXPECT_EQ(next.GetInt("SaveSensitivity"), 20);
    EXPECT_TRUE(NothingSetAside());
}

// Bool() gives false and true, so the test runs twice, as FullLater and as FullAtStart.
INSTANTIATE_TEST_SUITE_P(Moments, FullDiskTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& moment) {
                             return moment.param ? "FullAtStart" : "FullLater";
                         });

// Runs `session` in a child process that the directory's permissions bind (root ignores them, so a root
// child becomes "nobody" and the directory becomes its own); returns what the child reported.
std::string InChildBoundByPermissions(const fs::path& directory,
                                      const std::function<std::string()>& session) {
    // Ownership counts as well as permissions: the sessions call chmod on the directory, which is
    // open to its owner and to root alone.
    if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(directory))
            EXPECT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
        // The recursive iterator yields what is inside the directory but not the directory itself.
        EXPECT_EQ(chown(directory.c_str(), 65534, 65534), 0);
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // The group has to go first, because a process that has given up root may no longer change
        // its group.
        bool dropped = geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
        std::string report = dropped ? session() : "cannot drop privileges";
        ssize_t written = write(pipeEnds[1], report.data(), report.size());
        // Skips the exit handlers and static destructors inherited from the test process. A report
        // that was not written in full turns into exit code 1.
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // While the parent holds a write end, its reads would never see the end of the pipe.
    close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    // Reads to the end before waiting for the child. In the other order, a report larger than the
    // pipe's buffer would leave both processes waiting for each other.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashes before reporting leaves an empty text, which the callers would
    // otherwise take for success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child failed)";
    return report;
}

TEST_F(PreferenceStoreTroubleTest, AReadOnlyDirectoryIsReadAndWrittenOnceItTakesChangesAgain) {
    const std::string before = test::ReadBytes(File());
    const fs::path folder = directory.path();
    const fs::path file = File();
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    // The session runs in a copy of this process, so a failed gtest expectation there would not
    // reach the parent. Faults are gathered as text and returned instead; an empty text means that
    // all held.
    std::string report = InChildBoundByPermissions(folder, [&] {
        std::string faults;
        auto expect = [&](bool holds, const char* what) {
            if (!holds) faults += std::string(what) + "; ";
        };
        PreferenceStore store(folder);
        expect(store.GetString("SaveCoin") == "120", "the saved coins are read");
        expect(store.GetInt("SaveSensitivity") == 20, "the saved sensitivity is read");
        store.SetString("SaveCoin", "7");
        expect(!store.Save(), "the save says it failed");
        // This frame end falls while the directory is still read-only, so it must leave the file
        // as it was. The one after the chmod must write the change.
        store.OnFrameEnd();
        expect(test::ReadBytes(file) == before, "the file is unchanged");
        expect(chmod(folder.c_str(), 0755) == 0, "the directory becomes writable");
        store.OnFrameEnd();
        expect(!store.HasUncommittedChanges(), "the frame end writes the kept change");
        return faults;
    });
    EXPECT_EQ(report, "");
    PreferenceStore next(folder);
    EXPECT_EQ(next.GetString("SaveCoin"), "7");
    EXPECT_EQ(next.GetInt("SaveSensitivity"), 20);
    EXPECT_TRUE(NothingSetAside());
}

TEST_F(PreferenceStoreTroubleTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const std::string garbage(4096, 'Z');
    std::ofstream(File(), std::ios::binary) << garbage;
    const fs::path folder = directory.path();
    const fs::path file = File();
    // Moving a file aside means renaming it, which needs write permission on the directory and not
    // on the file.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    std::string report = InChildBoundByPermissions(folder, [&] {
        PreferenceStore store(folder);
        store.SetString("SaveCoin", "7");
        std::string faults = store.Save() ? "the save says it wrote; " : "";
        if (store.GetString("SaveCoin") != "7") faults += "the change is not kept in memory; ";
        if (chmod(folder.c_str(), 0755) != 0) faults += "the directory stays read-only; ";
        // The directory accepts changes again, yet the garbage must stay even now. The store is
        // also destroyed when the session returns, so the check in the parent covers that moment
        // too.
        store.OnFrameEnd();
        return faults;
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(test::ReadBytes(File()), garbage);
    EXPECT_TRUE(NothingSetAside());
}

TEST_F(PreferenceStoreTroubleTest, SomethingElseInThePlaceOfTheFileIsLeftAlone) {
    test::ExpectLoggedError reported("Preference store");
    fs::remove(File());
    // Puts a directory with something in it where the file belongs. The store must neither delete
    // it nor move it aside as if it were a damaged file.
    fs::create_directories(File() / "kept");
    {
        PreferenceStore store(directory.path());
        store.SetInt("SaveTotalUseGame", 1);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetInt("SaveTotalUseGame"), 1);
    }
    EXPECT_TRUE(fs::is_directory(File() / "kept"));
    EXPECT_TRUE(NothingSetAside());
}

}  // namespace
}  // namespace vantrek
