// Entry point of the tests that drive real screens. They need no display; SICOM_TEST_PLATFORM=xcb shows them on one.

#include "platform/ui/application.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("SICOM_TEST_PLATFORM", "offscreen").toUtf8());
    ui::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
