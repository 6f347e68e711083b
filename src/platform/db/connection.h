// A Firebird database: dialect 3, WIN1252, read committed. Failures are thrown as DatabaseError.
#pragma once

#include "platform/db/rows.h"
#include "platform/db/sql.h"

#include <atomic>
#include <functional>
#include <memory>

namespace db {

struct Counters {
    std::atomic<qint64> queries = 0;
    std::atomic<qint64> rows = 0;
};

struct Settings {
    QString server; // "host" or "host/port"; empty for the embedded engine.
    QString file;
    QString user;
    QString password;
    // Connections made from copies of one Settings count together.
    std::shared_ptr<Counters> counters = std::make_shared<Counters>();

    QString Location() const { return server.isEmpty() ? file : server + ':' + file; }
};

// One thread uses it at a time.
class Connection {
public:
    explicit Connection(const Settings& settings);
    // Makes a new, empty database that does not wait for the disk on each commit. Refuses an existing file.
    static Connection Create(const Settings& settings);
    Connection(Connection&&) noexcept;
    ~Connection();

    const Settings& GetSettings() const { return settings_; }
    const Counters& Counts() const { return *settings_.counters; }

    Rows Query(const Sql& sql) { return {*session_, sql}; }
    Rows Query(const QString& text, const Parameters& parameters) { return Query(Sql(text, parameters)); }

    // Every row, turned into a struct by `read`.
    template <typename Read>
    auto Load(const Sql& sql, Read read) {
        std::vector<std::invoke_result_t<Read, const Row&>> loaded;
        for (const Row& row : Query(sql))
            loaded.push_back(read(row));
        return loaded;
    }
    template <typename Read>
    auto Load(const QString& text, const Parameters& parameters, Read read) {
        return Load(Sql(text, parameters), read);
    }

    // The first column of the first row; null when there is no row.
    Value Scalar(const Sql& sql);
    Value Scalar(const QString& text, const Parameters& parameters) { return Scalar(Sql(text, parameters)); }

    bool Exists(const Sql& sql) { return Query(sql).Next() != nullptr; }
    bool Exists(const QString& text, const Parameters& parameters) { return Exists(Sql(text, parameters)); }
    bool HasTable(const QString& name);

    // Runs in the open Transaction; with none open it commits by itself. Gives the number of rows changed.
    qint64 Execute(const Sql& sql);
    qint64 Execute(const QString& text, const Parameters& parameters) { return Execute(Sql(text, parameters)); }

    // Runs `action` once the work done so far lasts: at once with no Transaction open, else when the outermost one is
    // committed. Never when the Transaction that was open when it was asked for is undone, alone or with an outer one.
    void WhenCommitted(std::function<void()> action);

private:
    friend class CancelScope;
    friend class Statement;
    friend class Transaction;

    Connection(Settings settings, std::unique_ptr<detail::Session> session);

    Settings settings_;
    std::unique_ptr<detail::Session> session_;
};

} // namespace db
