#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);

    // Windows of tests that run side by side would take the keyboard from each other on a shared display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
