/*
 * Points the program's configuration at a temporary folder and puts functions of this object in
 * place of the clock and the desktop's openers. They hold `this`, so the object must outlive
 * whatever calls them.
 */
#include "support/lab.h"

namespace support {

Lab::Lab(const std::function<void(config::Environment&)>& adjust)
{
    config::Environment environment{
        .base_dir = scratch("lab"),
        .user_config_dir = scratch("user"),
        .deployment = {.gmail_smtp_host = "smtp.gmail.test",
                       .outlook_smtp_host = "smtp.outlook.test",
                       .icloud_smtp_host = "smtp.icloud.test",
                       .yahoo_smtp_host = "smtp.yahoo.test"},
    };
    environment.now = [this] {
        // Other threads may read the clock while `set_now` changes it.
        const QMutexLocker lock(&mutex_);
        return now_;
    };
    environment.open_file = [this](const QString& path) { note_opened(path); };
    environment.open_url = [this](const QUrl& url) { note_opened(url.toString()); };
    QDir().mkpath(environment.base_dir);

    // Comes after the defaults, so that it can override them, but before loading, after which a
    // change to this local copy would be lost.
    if (adjust)
        adjust(environment);
    config::load(environment);
}

QString Lab::path(const QString& name) const
{
    return scratch("lab/" + name);
}

QString Lab::scratch(const QString& name) const
{
    return root_.filePath(name);
}

void Lab::set_now(const QDateTime& now)
{
    const QMutexLocker lock(&mutex_);
    now_ = now;
}

QStringList Lab::opened() const
{
    const QMutexLocker lock(&mutex_);
    return opened_;
}

void Lab::note_opened(const QString& target)
{
    const QMutexLocker lock(&mutex_);
    opened_ << target;
}

} // namespace support
