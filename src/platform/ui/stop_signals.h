// Ends the program as its own "Sair" would when the system asks it to stop: SIGTERM, from a logout or a service
// manager, and SIGINT, from Ctrl+C.
//
//     int main(int argc, char** argv) {
//         ui::StopSignals stopSignals; // first, before any thread starts
//         ui::Application application(argc, argv);
//         stopSignals.EndLoopsOf(application);
//         ...
//         if (stopSignals.Requested())
//             return EXIT_SUCCESS;
//         return ui::Application::exec();
//     }
//
// A signal ends every event loop of the UI thread, and goes on ending those that open after it until the program has
// ended: the loop of a running job, which cancels it and waits for it to unwind (its transaction rolled back, its
// delivery leaving the earlier one), those of dialogs, and the application's own, so that main() returns.
//
// The signals are blocked in every thread and taken by one of this object's own. So it must be made before any other
// thread, which then inherits the mask: the database engine installs handlers of its own for both, with which the
// program once went on running. A child process gets the usual mask back.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class QCoreApplication;

namespace ui {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // From now on, a signal ends the loops of `application`; one that came before ends them as soon as they run.
    void EndLoopsOf(QCoreApplication& application);

    // Whether a signal came, for what runs before the application's loop.
    bool Requested() const { return requested_; }

private:
    void Watch();
    void EndLoops();

    std::mutex mutex_;
    std::condition_variable ended_;
    QCoreApplication* application_ = nullptr;
    bool ending_ = false;
    std::atomic<bool> requested_ = false;
    std::thread watcher_;
};

} // namespace ui
