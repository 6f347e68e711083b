#include "platform/db/detail/session.h"

#include "platform/base/error.h"

#include <algorithm>
#include <utility>

namespace db::detail {
namespace {

constexpr unsigned char kLockTimeoutSeconds = 5;
constexpr int kConnectTimeoutSeconds = 10;
constexpr int kPageSize = 8192;

struct Dispose {
    void operator()(Firebird::IDisposable* builder) const { builder->dispose(); }
};

Handle<Firebird::IAttachment> Attach(const Settings& settings, Session::Mode mode) {
    if (settings.server.isEmpty())
        CheckEmbeddedIsAlone();
    Status status;
    const std::unique_ptr<Firebird::IXpbBuilder, Dispose> options(
        Master().getUtilInterface()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
    options->insertTag(&status, isc_dpb_utf8_filename);
    options->insertString(&status, isc_dpb_user_name, qUtf8Printable(settings.user));
    options->insertString(&status, isc_dpb_password, qUtf8Printable(settings.password));
    options->insertString(&status, isc_dpb_lc_ctype, "WIN1252");
    options->insertInt(&status, isc_dpb_sql_dialect, SQL_DIALECT_V6);
    options->insertInt(&status, isc_dpb_connect_timeout, kConnectTimeoutSeconds);
    if (mode == Session::Mode::Create) {
        options->insertString(&status, isc_dpb_set_db_charset, "WIN1252");
        options->insertInt(&status, isc_dpb_page_size, kPageSize);
        options->insertInt(&status, isc_dpb_force_write, 0);
    }

    const QByteArray location = settings.Location().toUtf8();
    const unsigned length = options->getBufferLength(&status);
    const unsigned char* buffer = options->getBuffer(&status);
    const Handle<Firebird::IProvider> provider(Master().getDispatcher());
    return Handle<Firebird::IAttachment>(mode == Session::Mode::Create
                                             ? provider->createDatabase(&status, location, length, buffer)
                                             : provider->attachDatabase(&status, location, length, buffer));
}

// For clean-up, where a failure means that the connection is lost and the server undoes the work by itself.
template <typename Action>
void Quietly(Action action) noexcept {
    try {
        action();
    } catch (const std::exception&) {
    }
}

} // namespace

Session::Session(const Settings& settings, Mode mode)
    : counters_(settings.counters), attachment_(Attach(settings, mode)) {}

Session::~Session() {
    Quietly([this] {
        Status status;
        if (reading_)
            Finish(reading_, &Firebird::ITransaction::commit, status);
        Finish(attachment_, &Firebird::IAttachment::detach, status);
    });
}

Handle<Firebird::ITransaction> Session::Start(Access access) {
    const unsigned char mode = access == Access::Read ? isc_tpb_read : isc_tpb_write;
    const unsigned char options[] = {
        isc_tpb_version3,     mode, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait,
        isc_tpb_lock_timeout, 1,    kLockTimeoutSeconds};
    Status status;
    return Handle<Firebird::ITransaction>(attachment_->startTransaction(&status, sizeof options, options));
}

Firebird::ITransaction& Session::Current() {
    if (writing_)
        return *writing_;
    if (!reading_)
        reading_ = Start(Access::Read);
    return *reading_;
}

void Session::Savepoint(const char* verb, int depth) {
    Status status;
    const QByteArray sql = verb + (" NESTED_" + QByteArray::number(depth));
    attachment_->execute(&status, writing_.get(), 0, sql, SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
}

void Session::Begin() {
    ThrowIfCancelled();
    if (InTransaction())
        Savepoint("SAVEPOINT", depth_);
    else
        writing_ = Start(Access::Write);
    ++depth_;
}

void Session::Commit() {
    ThrowIfCancelled();
    Status status;
    if (depth_ > 1) {
        Savepoint("RELEASE SAVEPOINT", depth_ - 1);
        for (Pending& pending : whenCommitted_)
            pending.depth = std::min(pending.depth, depth_ - 1);
        --depth_;
        return;
    }
    Finish(writing_, &Firebird::ITransaction::commit, status);
    --depth_;
    for (const Pending& pending : std::exchange(whenCommitted_, {}))
        pending.action();
}

void Session::WhenCommitted(std::function<void()> action) {
    if (InTransaction())
        whenCommitted_.push_back({depth_, std::move(action)});
    else
        action();
}

void Session::Rollback() noexcept {
    // A cancel that is still on its way must not stop the undoing.
    SetCancelOption(fb_cancel_disable);
    Quietly([this] {
        Status status;
        std::erase_if(whenCommitted_, [this](const Pending& pending) { return pending.depth >= depth_; });
        if (--depth_ > 0) {
            Savepoint("ROLLBACK TO SAVEPOINT", depth_);
            Savepoint("RELEASE SAVEPOINT", depth_);
        } else {
            Handle<Firebird::ITransaction> transaction = std::move(writing_);
            Finish(transaction, &Firebird::ITransaction::rollback, status);
        }
    });
    SetCancelOption(fb_cancel_enable);
}

void Session::SetCancelOption(int option) noexcept {
    Quietly([&] {
        Status status;
        attachment_->cancelOperation(&status, option);
    });
}

void Session::Cancel() noexcept {
    cancelled_ = true;
    SetCancelOption(fb_cancel_raise);
}

void Session::Resume() noexcept {
    if (!cancelled_.exchange(false))
        return;
    // Switching cancels off drops one that arrived too late for its call.
    SetCancelOption(fb_cancel_disable);
    SetCancelOption(fb_cancel_enable);
}

void Session::ThrowIfCancelled() const {
    if (cancelled_)
        throw Cancelled();
}

} // namespace db::detail
