/*
 * Serves the held lines to item views as numbered entries; rowCount sets the bound that data and
 * textOfEntry check.
 */
#include "registration/classlistmodel.h"

#include "registration/classlist.h"

#include <algorithm>
#include <limits>

int ClassListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no entry has children.
    if (parent.isValid())
        return 0;
    // Item views count rows in int; a longer list shows its first 2^31 - 1 lines.
    return static_cast<int>(std::min<qsizetype>(m_lines.size(), std::numeric_limits<int>::max()));
}

QVariant ClassListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return textOfEntry(index.row());
}

void ClassListModel::setLines(ClassListText lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ClassListModel::clear() {
    // An empty model is left alone, which spares attached views a needless reset.
    if (m_lines.isEmpty())
        return;
    beginResetModel();
    m_lines = ClassListText();
    endResetModel();
}

QString ClassListModel::textOfEntry(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    // Rows start at 0, entry numbers at 1: row 2 reads "3. " and its line.
    return EntryText(row + 1, m_lines.lineAt(row));
}
