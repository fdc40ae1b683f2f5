#pragma once
// The dotted frame around a list's current item while the list has the
// keyboard, as the classroom's Windows lists draw it. The style draws none
// for an item that is current but not selected, so a list whose first item
// waits to be chosen would not show where the keyboard is.
#include <QStyledItemDelegate>

class CurrentItemFrame : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
