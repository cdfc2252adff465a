/*
 * Runs a PostgreSQL server for the tests and hands out empty databases on it. The first call of
 * Shared builds the single instance: the constructor finds the programs, gives the temporary
 * folder to the server's account and creates the cluster with initdb, then Start launches the
 * server and waits until it answers. After that, NewDatabase creates a database with a new name on
 * each call and returns its address. The port and process id set by Start are what NewDatabase and
 * the destructor rely on.
 */
#include "tests/server/score/TestPostgres.h"

#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/SimProcess.h"

namespace vantrek::test {

namespace {

// The newest PostgreSQL that Debian's packages put in /usr/lib/postgresql/<version>/bin.
std::filesystem::path PostgresBin() {
    std::filesystem::path best;
    std::error_code error;
    // With an error code the iteration over a missing folder is simply empty instead of throwing,
    // so the clearer message below is reached.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        std::filesystem::path bin = entry.path() / "bin";
        // Versions are compared as numbers, since as text "9" would rank above "16". best ends in
        // "bin", so its parent's name is the version.
        if (std::filesystem::exists(bin / "postgres") &&
            (best.empty() || std::stoi(entry.path().filename()) > std::stoi(best.parent_path().filename())))
            best = bin;
    }
    if (best.empty()) throw std::runtime_error("PostgreSQL is not installed: run scripts/setup");
    return best;
}

// Binding to port 0 makes the system pick a free port, which getsockname then reads back. The port
// is released again before the server takes it, so another program can get in between; Start tries
// again for that reason.
int FreePort() {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    close(listener);
    return ntohs(address.sin_port);
}

// The command line that runs `program` as the account PostgreSQL accepts, dying with its parent.
std::vector<std::string> AsServerAccount(std::vector<std::string> program) {
    if (geteuid() != 0) return program;
    // INT is the signal PostgreSQL takes as a fast shutdown, the same one the destructor sends.
    std::vector<std::string> line{"/usr/bin/setpriv", "--reuid=postgres", "--regid=postgres",
                                  "--clear-groups",   "--pdeathsig",      "INT"};
    line.insert(line.end(), program.begin(), program.end());
    return line;
}

// Only the folder itself changes owner, not its contents, so this must come before initdb, which
// creates the data folder in it as the new account.
void GiveToServerAccount(const std::filesystem::path& folder) {
    if (geteuid() != 0) return;
    const passwd* account = getpwnam("postgres");
    if (!account) throw std::runtime_error("no postgres account to run PostgreSQL as");
    if (chown(folder.c_str(), account->pw_uid, account->pw_gid) != 0)
        throw std::runtime_error("cannot hand " + folder.string() + " to postgres");
}

// The user must match initdb's --username, and no password is needed because of --auth=trust.
std::string Address(int port, const std::string& database) {
    return "postgresql://vantrek@127.0.0.1:" + std::to_string(port) + "/" + database;
}

}  // namespace

// The static is built on the first call and destroyed at normal program end. If the constructor
// throws, the next call tries again.
TestPostgres& TestPostgres::Shared() {
    static TestPostgres server;
    return server;
}

TestPostgres::TestPostgres() : bin_(PostgresBin()) {
    GiveToServerAccount(folder_.path());
    std::filesystem::path data = folder_.path() / "data";
    std::vector<std::string> initdb =
        AsServerAccount({(bin_ / "initdb").string(), "-D", data.string(), "--auth=trust",
                         "--username=vantrek", "--encoding=UTF8", "--no-sync", "--no-instructions"});
    ProgramRun run = RunProgram(initdb.front(), {initdb.begin() + 1, initdb.end()});
    if (run.exitStatus != 0) throw std::runtime_error("initdb failed: " + run.standardError);
    Start();
}

void TestPostgres::Start() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = FreePort();
        std::vector<std::string> line = AsServerAccount(
            {(bin_ / "postgres").string(), "-D", (folder_.path() / "data").string(), "-p",
             std::to_string(port_), "-c", "listen_addresses=127.0.0.1", "-c",
             "unix_socket_directories=" + folder_.path().string(), "-c", "max_connections=200"});
        std::filesystem::path log = folder_.path() / "postgres.log";
        pid_ = StartProgram(std::move(line), log, log, true);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            // PQping reports OK only once the server accepts connections, so NewDatabase can
            // connect as soon as Start returns.
            if (PQping(Address(port_, "postgres").c_str()) == PQPING_OK) return;
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) break;  // the port was taken meanwhile: again
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    throw std::runtime_error("PostgreSQL did not start: " + ReadBytes(folder_.path() / "postgres.log"));
}

TestPostgres::~TestPostgres() {
    if (pid_ <= 0) return;
    kill(pid_, SIGINT);  // fast shutdown: no need to wait for clients
    // The wait matters because folder_ is removed right after this body, and the server must have
    // left its files by then.
    waitpid(pid_, nullptr, 0);
}

std::string TestPostgres::NewDatabase() {
    // The name goes into the SQL unquoted, so it is made of lower-case letters, digits and
    // underscores only. Process 4711 gets score_4711_1, then score_4711_2.
    std::string name = "score_" + std::to_string(getpid()) + "_" + std::to_string(++databases_);
    PGconn* connection = PQconnectdb(Address(port_, "postgres").c_str());
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    // A failed connection needs no check of its own: PQexec then gives a null result, whose status
    // counts as an error, and the exception below reports it.
    bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
    // The message belongs to the connection, so it is copied before PQfinish frees it.
    std::string why = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!made) throw std::runtime_error("cannot create a test database: " + why);
    return Address(port_, name);
}

}  // namespace vantrek::test
