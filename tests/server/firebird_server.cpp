#include "tests/server/firebird_server.h"

#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

constexpr const char* kServer = "/usr/sbin/firebird";
constexpr const char* kIsql = "/usr/bin/isql-fb";
constexpr int kStartSeconds = 20;

// A socket on the loopback interface, bound to port 0 and so to one the system found free.
class LoopbackSocket {
public:
    LoopbackSocket() : descriptor_(socket(AF_INET, SOCK_STREAM, 0)) {}
    ~LoopbackSocket() { close(descriptor_); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    bool Bind(int port) { return bind(descriptor_, Address(port), sizeof(address_)) == 0; }
    bool Connect(int port) { return connect(descriptor_, Address(port), sizeof(address_)) == 0; }
    int Port() {
        socklen_t size = sizeof(address_);
        getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address_), &size);
        return ntohs(address_.sin_port);
    }

private:
    const sockaddr* Address(int port) {
        address_ = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero{}};
        return reinterpret_cast<const sockaddr*>(&address_);
    }

    int descriptor_;
    sockaddr_in address_{};
};

// Debian's, under the machine's multiarch folder: /usr/lib/x86_64-linux-gnu/firebird/3.0.
QString Installed() {
    for (const QFileInfo& architecture : QDir("/usr/lib").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = architecture.filePath() + "/firebird/3.0";
        if (QFile::exists(folder + "/plugins/libEngine12.so") && QFile::exists(folder + "/intl/libfbintl.so"))
            return folder;
    }
    return {};
}

int FreePort() {
    LoopbackSocket socket;
    if (!socket.Bind(0))
        ADD_FAILURE() << "No free port on 127.0.0.1";
    return socket.Port();
}

QProcessEnvironment Environment(const QString& root) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FIREBIRD", root);
    environment.insert("FIREBIRD_LOCK", root + "/lock");
    environment.insert("FIREBIRD_TMP", root + "/tmp");
    return environment;
}

} // namespace

bool FirebirdServer::IsInstalled() {
    return QFile::exists(kServer) && QFile::exists(kIsql) && !Installed().isEmpty();
}

void MakeFirebirdRoot(const QString& folder, const QString& configuration) {
    const QDir root(folder);
    const QString installed = Installed();
    root.mkdir("lock");
    root.mkdir("tmp");
    for (const char* shared : {"plugins", "plugins.conf", "firebird.msg"})
        QFile::link(installed + '/' + shared, root.filePath(shared));
    // The character sets' module is refused when its real path is not the one expected, so it is copied.
    root.mkdir("intl");
    QFile::copy(installed + "/intl/libfbintl.so", root.filePath("intl/libfbintl.so"));
    WriteFileSafely(root.filePath("databases.conf"), "");
    WriteFileSafely(root.filePath("firebird.conf"), configuration.toUtf8());
}

FirebirdServer::FirebirdServer() : port_(FreePort()) {
    const QDir root(root_.path());
    MakeFirebirdRoot(root_.path(), QString(R"(RemoteServicePort = %1
RemoteBindAddress = 127.0.0.1
SecurityDatabase = %2
IpcName = sicom-test-%1
ServerMode = Super
)")
                                       .arg(port_)
                                       .arg(root.filePath("security3.fdb")));
    MakeSecurityDatabase();

    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(Environment(root_.path()));
    process_->setWorkingDirectory(root_.path());
    process_->setStandardOutputFile(root.filePath("server.out"));
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // It dies with the test, however the test ends.
    process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_->start(kServer, {});
    if (!process_->waitForStarted(kStartSeconds * 1000))
        ADD_FAILURE() << "The Firebird server did not start: " << process_->errorString().toStdString();
    WaitUntilListening();
}

// Its databases go with the test, so it need not close them in good order, which can take seconds.
FirebirdServer::~FirebirdServer() {
    Kill();
}

QString FirebirdServer::Address() const {
    return QString("127.0.0.1/%1").arg(port_);
}

void FirebirdServer::Kill() {
    process_->kill();
    process_->waitForFinished(5000);
}

// The Srp user manager makes its own tables the first time a user is created in a database that is its own security
// database.
void FirebirdServer::MakeSecurityDatabase() {
    const QString security = QDir(root_.path()).filePath("security3.fdb");
    const QString script = QString("CREATE DATABASE '%1' USER 'SYSDBA';\n"
                                   "CREATE USER BVSZUVA8 PASSWORD '%2' USING PLUGIN Srp;\n"
                                   "COMMIT;\n")
                               .arg(security, Password());
    QProcess isql;
    isql.setProcessEnvironment(Environment(root_.path()));
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(kIsql, {"-q"});
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(kStartSeconds * 1000) || isql.exitCode() != 0)
        ADD_FAILURE() << "The security database was not made: " << isql.readAll().toStdString();
}

void FirebirdServer::WaitUntilListening() const {
    const QDeadlineTimer deadline(kStartSeconds * 1000);
    while (!LoopbackSocket().Connect(port_)) {
        if (deadline.hasExpired() || process_->state() == QProcess::NotRunning) {
            ADD_FAILURE() << "The Firebird server is not listening: "
                          << ReadWholeFile(QDir(root_.path()).filePath("server.out")).toStdString();
            return;
        }
        QThread::msleep(20);
    }
}

void Serve(Suite& suite, const FirebirdServer& server, const QString& password) {
    IniFile ini(suite.Folder().IniPath());
    ini.Set("ZUVA", "Servidor", server.Address());
    ini.Set("ZUVA", "SO_Servidor", "LINUX");
    ini.Set("ZUVA", "Caminho_Base_Dados", suite.Folder().Path());
    ini.Set("ZUVA", "Diretorio_Servidor", suite.Folder().Path());
    ini.Set("ZUVA", "Senha", password);
    ini.Save();
}

} // namespace test
