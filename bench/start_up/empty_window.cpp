#include <QGuiApplication>
#include <QQmlApplicationEngine>

/// The baseline of the start-up: the least that a Qt Quick program can do.
int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 1366; height: 900; visible: true }");
    return QGuiApplication::exec();
}
