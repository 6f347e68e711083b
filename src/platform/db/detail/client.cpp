#include "platform/db/detail/client.h"

#include "platform/base/error.h"
#include "platform/db/database_error.h"
#include "platform/values/windows1252.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <vector>

namespace db::detail {
namespace {

using enum DatabaseError::Kind;

struct KindCodes {
    DatabaseError::Kind kind;
    std::vector<ISC_STATUS> codes;
};

// An error carries several codes, from the general to the particular. The first row that holds one of them decides.
const KindCodes kKinds[] = {
    {Unreachable,
     {isc_network_error, isc_net_connect_err, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
      isc_att_shutdown, isc_unavailable, isc_connect_reject}},
    {Login, {isc_login}},
    {NoPermission, {isc_no_priv}},
    {Damaged, {isc_bad_db_format, isc_db_corrupt, isc_wrong_ods, isc_badpagtyp, isc_bug_check, isc_io_read_err}},
    {InUse, {isc_already_opened}},
    {File, {isc_io_error}},
    {Maintenance, {isc_shutdown, isc_shutinprog}},
    {DuplicateKey, {isc_unique_key_violation, isc_no_dup}},
    {ForeignKey, {isc_foreign_key}},
    {MissingValue, {isc_not_valid}},
    {BadValue, {isc_arith_except, isc_convert_error}},
    {Locked, {isc_update_conflict, isc_lock_conflict, isc_lock_timeout}},
    {Deadlock, {isc_deadlock}},
    {UnknownColumn, {isc_dsql_field_err}},
    {UnknownTable, {isc_dsql_relation_err, isc_dsql_procedure_err}},
};

std::vector<ISC_STATUS> ErrorCodes(const intptr_t* entry) {
    std::vector<ISC_STATUS> codes;
    for (; entry[0] != isc_arg_end; entry += entry[0] == isc_arg_cstring ? 3 : 2) {
        if (entry[0] == isc_arg_gds)
            codes.push_back(entry[1]);
    }
    return codes;
}

DatabaseError::Kind KindOf(const std::vector<ISC_STATUS>& codes) {
    for (const KindCodes& row : kKinds) {
        if (std::ranges::find_first_of(codes, row.codes) != codes.end())
            return row.kind;
    }
    return Other;
}

// Whether the embedded engine keeps a database to one process by a lock on the file itself, as it does in its usual
// mode. In the others, processes share a database through the tables of a common lock folder.
bool LocksTheFileItself(const QString& mode) {
    return mode.isEmpty() || mode.compare("Super", Qt::CaseInsensitive) == 0 ||
           mode.compare("ThreadedDedicated", Qt::CaseInsensitive) == 0;
}

QString ServerMode(Firebird::IMaster& master) {
    Firebird::IFirebirdConf* const settings = master.getConfigManager()->getFirebirdConf();
    QString mode = QString::fromUtf8(settings->asString(settings->getKey("ServerMode"))).trimmed();
    settings->release();
    return mode;
}

// The client library, and the embedded engine's lock folder. Unless the environment names one, each process has a
// folder of its own, removed when it ends: one shared by several processes, as the engine's default one is, is wedged
// for all of them by one killed while it held a lock of the folder's tables. A second program on the same books is
// still refused, by the engine's lock on the database file.
class Client {
public:
    Client() {
        // The engine reads the variable once, as it starts.
        const bool ownFolder = qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") && lockFolder_.isValid();
        if (ownFolder)
            qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder_.path()));
        master_ = Firebird::fb_get_master_interface();
        if (const QString mode = ServerMode(*master_); ownFolder && !LocksTheFileItself(mode))
            sharingMode_ = mode;
    }

    Firebird::IMaster& Master() const { return *master_; }

    void CheckEmbeddedIsAlone() const {
        if (sharingMode_.isEmpty())
            return;
        throw Error(
            QString("O Firebird deste computador está configurado para que vários programas abram o mesmo banco "
                    "de dados (ServerMode = %1). Para que eles se coordenem, defina a variável de ambiente "
                    "FIREBIRD_LOCK com uma pasta comum a todos.")
                .arg(sharingMode_));
    }

private:
    QTemporaryDir lockFolder_{QDir::temp().filePath("sicom-firebird-XXXXXX")};
    Firebird::IMaster* master_ = nullptr;
    QString sharingMode_;
};

const Client& TheClient() {
    static const Client client;
    return client;
}

} // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define __SANITIZE_ADDRESS__ 1 // NOLINT(bugprone-reserved-identifier): as GCC names it
#endif
#endif

#ifdef __SANITIZE_ADDRESS__
// The client library keeps what it sets up once until the process ends, without freeing it. Without this, the leak
// checker fails every program of the sanitizer build that opens a database. FreeXL, for spreadsheets, keeps part of
// what it read from a damaged file when it gives up on it. One program has one list, so it is here for both.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfbclient.so\nleak:libtommath.so\nleak:libfreexl.so\n";
}

// The client loads the embedded engine at run time, and glibc gives each thread a block for the engine's thread-local
// variables from malloc. GCC 12's sanitizer runtime takes a block that starts 16 bytes into a page for one laid out
// by glibc 2.19 and reads its bounds from the 16 bytes before it, which with the sanitizer's malloc are the
// allocator's own header. The leak checker then dies at exit scanning that range ("Tracer caught signal 11"), in
// whichever programs the heap happens to fall so: the length of the path that started a test is enough to move it.
// Without watching those calls the checker no longer scans such blocks, which belong to the engine and to Qt's
// plugins and hold nothing of ours; everything else is checked as before.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
#endif

#ifdef __SANITIZE_THREAD__
// The client and the engine are not built with the thread sanitizer, which would take the locking among their own
// threads for races and deadlocks.
extern "C" const char* __tsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "race:libEngine12.so\nrace:libfbclient.so\ndeadlock:libEngine12.so\ndeadlock:libfbclient.so\n"
           "mutex:libEngine12.so\nmutex:libfbclient.so\nsignal:libEngine12.so\nsignal:libfbclient.so\n";
}

// The engine holds more locks at once than the deadlock detector can follow, and it gives up on the program.
extern "C" const char* __tsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "detect_deadlocks=0";
}
#endif

Firebird::IMaster& Master() {
    return TheClient().Master();
}

void CheckEmbeddedIsAlone() {
    TheClient().CheckEmbeddedIsAlone();
}

Status::Status() : BaseStatusWrapper(Master().getStatus()) {}

void Status::checkException(Status* status) {
    if (!status->dirty || !(status->getState() & STATE_ERRORS))
        return;
    const std::vector<ISC_STATUS> codes = ErrorCodes(status->getErrors());
    std::array<char, 2048> text{};
    Master().getUtilInterface()->formatStatus(text.data(), text.size(), status);
    status->init();
    if (std::ranges::count(codes, isc_cancelled) > 0)
        throw Cancelled();
    throw DatabaseError(KindOf(codes), FromWindows1252(QByteArray(text.data())));
}

} // namespace db::detail
