// The state behind a Connection, shared with its statements, cursors and transactions.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/detail/client.h"

#include <atomic>
#include <functional>
#include <vector>

namespace db::detail {

enum class Access { Read, Write };

class Session {
public:
    enum class Mode { Open, Create };

    Session(const Settings& settings, Mode mode);
    ~Session();

    Firebird::IAttachment& Attachment() { return *attachment_; }
    Counters& Counts() { return *counters_; }

    // The open Transaction, else a read-only one that lasts as long as the connection and holds nobody up.
    Firebird::ITransaction& Current();

    void Begin();
    void Commit();
    void Rollback() noexcept;
    bool InTransaction() const { return depth_ > 0; }
    void WhenCommitted(std::function<void()> action);

    // From any thread. Stops the running call; later ones throw Cancelled until Resume.
    void Cancel() noexcept;
    void Resume() noexcept;
    void ThrowIfCancelled() const;

private:
    Handle<Firebird::ITransaction> Start(Access access);
    void Savepoint(const char* verb, int depth);
    void SetCancelOption(int option) noexcept;

    std::shared_ptr<Counters> counters_;
    Handle<Firebird::IAttachment> attachment_;
    Handle<Firebird::ITransaction> reading_;
    Handle<Firebird::ITransaction> writing_;
    int depth_ = 0; // Transactions within the first are savepoints.
    struct Pending {
        int depth; // of the Transaction that must last for it to run
        std::function<void()> action;
    };
    std::vector<Pending> whenCommitted_;
    std::atomic<bool> cancelled_ = false;
};

} // namespace db::detail
