// A Firebird server of the test's own: on a free loopback port, with a private configuration, lock folder and
// security database, so that neither the machine's own server nor its users are touched.
//
//     SKIP_WITHOUT_FIREBIRD_SERVER();         // where none is installed
//     test::FirebirdServer server;
//     test::Serve(suite, server);             // the suite's ZUVA.INI now names the server
//     server.Kill();                          // as a crash or a pulled cable would
#pragma once

#include "tests/support/suite.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace test {

class FirebirdServer {
public:
    // Starts it, or fails the test. Whether a server is installed is for the caller to ask first, with the macro below.
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    static bool IsInstalled();

    // "127.0.0.1/port", as ZUVA.INI names a server.
    QString Address() const;
    // The suite's login; the server knows it by this password alone.
    static QString Password() { return "tmxq"; }
    // Ends it at once, without closing the databases or answering its clients.
    void Kill();

private:
    void MakeSecurityDatabase();
    void WaitUntilListening() const;

    QTemporaryDir root_;
    int port_ = 0;
    std::unique_ptr<QProcess> process_;
};

// Lays out in `folder` what the engine reads where the environment's FIREBIRD names it: the installed plugins,
// messages and character sets, and `configuration` as firebird.conf.
void MakeFirebirdRoot(const QString& folder, const QString& configuration);

// Points the suite's settings at the server, which reaches the folder by its absolute path; `password` replaces the
// one in ZUVA.INI.
void Serve(Suite& suite, const FirebirdServer& server, const QString& password = FirebirdServer::Password());

} // namespace test

// The first line of a test that needs a server.
#define SKIP_WITHOUT_FIREBIRD_SERVER()        \
    if (!test::FirebirdServer::IsInstalled()) \
    GTEST_SKIP() << "No Firebird server is installed (package firebird3.0-server)."
