/*
 * Restacks an item's children by their `y`, so that Tab follows them downward; equal heights keep
 * their existing order.
 */
#include "ui/tab_order.h"

namespace ui {

void TabOrder::top_to_bottom(QQuickItem* parent)
{
    QList<QQuickItem*> children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::y);
    for (qsizetype position = 1; position < children.size(); ++position)
        children[position]->stackAfter(children[position - 1]);
}

} // namespace ui
