/*
 * Lets the standard delegate paint the item, then draws the dotted frame on top in the item's own
 * text colour.
 */
#include "look/currentitemframe.h"

#include <QPainter>

void CurrentItemFrame::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    // Only in a window driven by the keyboard, as every focus frame is.
    if (!(option.state & QStyle::State_HasFocus) ||
        !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorRole role = selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(QPen(option.palette.color(role), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel past the rectangle's width and height; without the -1 the
    // right and bottom lines would fall outside the item.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
