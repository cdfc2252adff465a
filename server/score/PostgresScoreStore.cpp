#include "server/score/PostgresScoreStore.h"

#include <libpq-fe.h>

#include <chrono>
#include <functional>

namespace vantrek::score {

using queries::Arguments;

namespace {

// A result that frees itself.
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

int64_t Microseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// One libpq connection, used by one thread at a time.
class PostgresConnection {
  public:
    explicit PostgresConnection(const std::string& address) : connection_(PQconnectdb(address.c_str())) {
        if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
            std::string why = connection_ ? PQerrorMessage(connection_) : "out of memory";
            PQfinish(connection_);
            throw StoreError("cannot connect to PostgreSQL: " + why);
        }
        // Notices (such as "relation already exists, skipping") are not the server's log.
        PQsetNoticeProcessor(
            connection_, [](void*, const char*) {}, nullptr);
    }
    ~PostgresConnection() { PQfinish(connection_); }
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    bool broken() const { return PQstatus(connection_) != CONNECTION_OK; }

    // Every argument goes as text in its own parameter; the query text never holds a value.
    Result Run(const char* sql, const Arguments& args = {}) {
        std::vector<std::string> texts = Texts(args);
        std::vector<const char*> values = Pointers(texts);
        Result result(PQexecParams(connection_, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0),
                      &PQclear);
        ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection_));
        return result;
    }

    // Sends every statement at once and waits once for all their results (libpq's pipeline mode), so a
    // transaction of many posts costs one round trip instead of one per post. The statements run in one
    // implicit transaction: all are committed, or none when one fails.
    void RunAllAtOnce(const char* sql, const std::vector<Arguments>& each) {
        if (!PQenterPipelineMode(connection_))
            throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(connection_));
        std::string firstError;
        for (const Arguments& args : each) {
            std::vector<std::string> texts = Texts(args);
            std::vector<const char*> values = Pointers(texts);
            if (!PQsendQueryParams(connection_, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0)) {
                firstError = PQerrorMessage(connection_);
                break;
            }
        }
        PQpipelineSync(connection_);
        // Every result up to the sync is read, also after a failure, so the connection can be used again.
        while (true) {
            Result result(PQgetResult(connection_), &PQclear);
            if (!result) continue;  // the end of one statement's results
            ExecStatusType status = PQresultStatus(result.get());
            if (status == PGRES_PIPELINE_SYNC) break;
            if (status == PGRES_FATAL_ERROR && firstError.empty())
                firstError = PQresultErrorMessage(result.get());
            if (status == PGRES_PIPELINE_ABORTED && firstError.empty()) firstError = "pipeline aborted";
            if (PQstatus(connection_) != CONNECTION_OK) {
                firstError = PQerrorMessage(connection_);
                break;
            }
        }
        PQexitPipelineMode(connection_);
        if (!firstError.empty()) throw StoreError("PostgreSQL: " + firstError);
    }

    void InTransaction(const std::function<void()>& work) {
        Run("BEGIN");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            try {
                Run("ROLLBACK");
            } catch (const StoreError&) {
                // The connection may be gone; the first error is the one to report.
            }
            throw;
        }
    }

  private:
    static std::vector<std::string> Texts(const Arguments& args) {
        std::vector<std::string> texts;
        texts.reserve(args.size());
        for (const auto& arg : args) {
            if (const auto* number = std::get_if<int64_t>(&arg))
                texts.push_back(std::to_string(*number));
            else
                texts.push_back(std::get<std::string>(arg));
        }
        return texts;
    }
    static std::vector<const char*> Pointers(const std::vector<std::string>& texts) {
        std::vector<const char*> values;
        for (const std::string& text : texts)
            values.push_back(text.c_str());
        return values;
    }

    PGconn* connection_;
};

// A pooled connection, given back when done unless it broke.
class PostgresScoreStore::Lease {
  public:
    Lease(PostgresScoreStore& store, std::unique_ptr<PostgresConnection> connection)
        : store_(store), connection_(std::move(connection)) {}
    ~Lease() {
        if (connection_->broken()) return;
        std::lock_guard lock(store_.poolMutex_);
        store_.idle_.push_back(std::move(connection_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PostgresConnection* operator->() { return connection_.get(); }

  private:
    PostgresScoreStore& store_;
    std::unique_ptr<PostgresConnection> connection_;
};

PostgresScoreStore::PostgresScoreStore(std::string address) : address_(std::move(address)) {
    Lease connection = Borrow();
    // Two servers starting on one database at once: the schema is created by one of them at a time.
    connection->InTransaction([&] {
        connection->Run("SELECT pg_advisory_xact_lock(7341)");
        for (const char* statement : queries::kSchema)
            connection->Run(statement);
    });
}

PostgresScoreStore::~PostgresScoreStore() = default;

PostgresScoreStore::Lease PostgresScoreStore::Borrow() {
    {
        std::lock_guard lock(poolMutex_);
        if (!idle_.empty()) {
            std::unique_ptr<PostgresConnection> connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
    }
    return Lease(*this, std::make_unique<PostgresConnection>(address_));
}

void PostgresScoreStore::Apply(std::span<const ScorePost> posts) {
    int64_t reached = Microseconds();
    std::vector<Arguments> each;
    each.reserve(posts.size());
    for (const ScorePost& post : posts)
        each.push_back(queries::UpsertArguments(post, reached++));
    Borrow()->RunAllAtOnce(queries::kUpsert, each);
}

std::vector<ListRow> PostgresScoreStore::ReadList(const char* sql, const Arguments& args) {
    Result result = Borrow()->Run(sql, args);
    std::vector<ListRow> rows;
    for (int i = 0; i < PQntuples(result.get()); ++i)
        rows.push_back({PQgetvalue(result.get(), i, 0), PQgetvalue(result.get(), i, 1),
                        std::stoll(PQgetvalue(result.get(), i, 2))});
    return rows;
}

std::optional<PlayerRecord> PostgresScoreStore::Find(const std::string& table, const std::string& idUser) {
    Result result = Borrow()->Run(queries::kFind, {table, idUser});
    if (PQntuples(result.get()) == 0) return std::nullopt;
    auto text = [&](int column) { return std::string(PQgetvalue(result.get(), 0, column)); };
    auto number = [&](int column) { return std::stoll(PQgetvalue(result.get(), 0, column)); };
    return PlayerRecord{text(0), text(1), number(2), text(3), number(4), number(5), number(6)};
}

std::vector<std::string> PostgresScoreStore::Offers(const std::string& kind) {
    Result result = Borrow()->Run(queries::kOffers, {kind});
    std::vector<std::string> records;
    for (int i = 0; i < PQntuples(result.get()); ++i)
        records.emplace_back(PQgetvalue(result.get(), i, 0));
    return records;
}

void PostgresScoreStore::SeedOffers(const std::string& kind, const std::vector<std::string>& records) {
    Lease connection = Borrow();
    connection->InTransaction([&] {
        connection->Run("SELECT pg_advisory_xact_lock(7342)");
        Result count = connection->Run(queries::kOfferCount, {kind});
        if (std::stoll(PQgetvalue(count.get(), 0, 0)) > 0) return;
        for (size_t i = 0; i < records.size(); ++i)
            connection->Run(queries::kInsertOffer, {kind, static_cast<int64_t>(i), records[i]});
    });
}

void PostgresScoreStore::Ping() {
    Borrow()->Run(queries::kPing);
}

}  // namespace vantrek::score
