#pragma once
// The entries of the class list read last, as the names list shows them.
// The entry texts ("3. Пятроў Пётр") are made only for the rows on screen,
// so a list of millions of lines costs no more than its lines.
#include "registration/classlist.h"
#include <QAbstractListModel>

class ClassListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setLines(ClassListText lines);
    void clear();
    // EntryText of the row, or an empty text outside the list.
    QString textOfEntry(int row) const;

private:
    ClassListText m_lines;
};
