/*
 * Starts the Qt application, loads the configuration, and enters the event loop either with the
 * program's page or, when loading fails, with a notice of the reason and a failing exit code.
 */
#include "app/app.h"
#include "config/config.h"
#include "deployment.h"

#include <QGuiApplication>
#include <QStandardPaths>

namespace {

config::Environment this_machine()
{
    return {
        .base_dir = QCoreApplication::applicationDirPath(),
        .user_config_dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        .credential_store = QCoreApplication::applicationName(),
        .deployment = configured_deployment(),
    };
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    // Set before the configuration is loaded: the config directory and the credential store are
    // both named after it.
    QCoreApplication::setApplicationName("Labrevo");

    const auto failure = ui::attempt([] { config::load(this_machine()); });
    ui::Page page;
    if (failure) {
        app::refuse_to_start(page, failure->text);
        QGuiApplication::exec();
        return EXIT_FAILURE;
    }

    app::main(page);
    return QGuiApplication::exec();
}
