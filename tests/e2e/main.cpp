// Entry point of the tests that drive real screens. They need no display; SICOM_TEST_PLATFORM=xcb shows them on one.

#include "platform/ui/application.h"
#include "platform/ui/stop_signals.h"

#include <gmock/gmock.h>

#include <optional>

int main(int argc, char** argv) {
    // The program's own answer to SIGTERM and SIGINT, made as its main() makes it. Only the process of a death test
    // has it, so that Ctrl+C still ends a run of the tests.
    std::optional<ui::StopSignals> stopSignals;
    if (std::any_of(argv, argv + argc,
                    [](const char* arg) { return QByteArrayView(arg).startsWith("--gtest_internal_run_death_test"); }))
        stopSignals.emplace();
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("SICOM_TEST_PLATFORM", "offscreen").toUtf8());
    ui::Application application(argc, argv);
    if (stopSignals)
        stopSignals->EndLoopsOf(application);
    return RUN_ALL_TESTS();
}
