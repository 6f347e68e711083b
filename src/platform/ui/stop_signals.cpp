#include "platform/ui/stop_signals.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <pthread.h>

#include <csignal>
#endif

namespace ui {
namespace {

// How often the loops that open after a signal are ended, such as that of the message a screen shows on a cancel.
constexpr std::chrono::milliseconds kAgain{100};

#ifdef Q_OS_UNIX
sigset_t Stops() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    return stops;
}

// A program that this one starts, such as the viewer of a PDF, stops as usual.
void UnblockInChild() {
    const sigset_t stops = Stops();
    pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
}
#endif

} // namespace

StopSignals::StopSignals() {
#ifdef Q_OS_UNIX
    static const int unblockedInChildren = pthread_atfork(nullptr, nullptr, UnblockInChild);
    static_cast<void>(unblockedInChildren);
    const sigset_t stops = Stops();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    watcher_ = std::thread([this] { Watch(); });
#endif
}

StopSignals::~StopSignals() {
#ifdef Q_OS_UNIX
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    ended_.notify_all();
    // Wakes it from its wait for a signal.
    pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
#endif
}

void StopSignals::EndLoopsOf(QCoreApplication& application) {
    {
        const std::scoped_lock lock(mutex_);
        application_ = &application;
    }
    QObject::connect(&application, &QObject::destroyed, [this] {
        const std::scoped_lock lock(mutex_);
        application_ = nullptr;
    });
    if (requested_)
        EndLoops();
}

void StopSignals::Watch() {
#ifdef Q_OS_UNIX
    const sigset_t stops = Stops();
    int signal = 0;
    if (sigwait(&stops, &signal) != 0)
        return;
    std::unique_lock lock(mutex_);
    requested_ = !ending_;
    while (!ending_) {
        lock.unlock();
        EndLoops();
        lock.lock();
        ended_.wait_for(lock, kAgain, [this] { return ending_; });
    }
#endif
}

void StopSignals::EndLoops() {
    const std::scoped_lock lock(mutex_);
    if (application_ && !ending_)
        QMetaObject::invokeMethod(
            application_, [] { QCoreApplication::exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
}

} // namespace ui
