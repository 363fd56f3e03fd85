/*
 * Builds a QML object and binds it to a view-model that the same `Scene` owns.
 */
#include "ui/scene.h"

#include "platform/error.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace ui {

std::unique_ptr<QObject> create_qml(QQmlEngine& engine, const QString& source, const QVariantMap& properties)
{
    QQmlComponent component(&engine, QUrl("qrc:/qt/qml/" + source + ".qml"));
    std::unique_ptr<QObject> root(component.isReady() ? component.createWithInitialProperties(properties)
                                                      : nullptr);
    // Covers both a file that would not load and a root that could not be made.
    if (!root)
        throw platform::Error(component.errorString());
    return root;
}

Scene::Scene(QQmlEngine& engine, View view, QQuickItem* place)
    : model_(std::move(view.model))
    , root_(
          create_qml(engine, view.source,
                     {{"model", QVariant::fromValue(model_.get())}, {"parent", QVariant::fromValue(place)}}))
{
    // Still deleted only once: `root_` goes with the members, before `QObject` deletes its
    // children.
    root_->setParent(this);
}

} // namespace ui
