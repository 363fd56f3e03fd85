#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace ui {

/// A view-model and the QML file that shows it, such as "Labrevo/Ledger/LedgerPage". The file's root
/// declares `required property <the view-model's type> model`.
struct View {
    QString source;
    std::unique_ptr<QObject> model;
};

/// Makes the root object of a QML file. Throws `platform::Error`.
std::unique_ptr<QObject> create_qml(QQmlEngine& engine, const QString& source, const QVariantMap& properties);

/// A view on screen.
class Scene : public QObject {
public:
    Scene(QQmlEngine& engine, View view, QQuickItem* place);

    QObject& root() const { return *root_; }

private:
    // In this order the controls go first, and never see their model vanish.
    std::unique_ptr<QObject> model_;
    std::unique_ptr<QObject> root_;
};

} // namespace ui
