#pragma once

#include <QQuickItem>

namespace ui {

/// Tab visits an item's children in the order in which they were made, and a list makes its rows in any
/// order.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void top_to_bottom(QQuickItem* parent);
};

} // namespace ui
