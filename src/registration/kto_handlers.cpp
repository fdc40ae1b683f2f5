// The registration screen's event handlers.
#include "registration/kto_u.h"

#include "look/keycharacter.h"
#include "platform/caption.h"
#include "registration/classlist.h"
#include "registration/classlistmodel.h"
#include "registration/ktotexts.h"
#include "screens/pupilboxes.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {
constexpr int FilePathRole = Qt::UserRole;
} // namespace

void Tkto::ListFilesOnce() {
    if (m_filesListed)
        return;
    m_filesListed = true;
    QScopedValueRollback quiet(m_quiet, true);
    for (const ClassListFile& file : FindClassListFiles()) {
        auto* item = new QListWidgetItem(file.Name, FileListBox1);
        item->setData(FilePathRole, file.Path); // the name's own bytes, which need not be UTF-8
    }
    ClearFileSelection();
}

// The selection, not the current item, tells what is chosen: a mouse press
// moves the current item before selecting it, a key selects first.
QListWidgetItem* Tkto::SelectedFile() const {
    const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

int Tkto::HighlightedEntry() const {
    const QModelIndexList selected = ListBox1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void Tkto::ClearFileSelection() {
    // No file chosen, but the first one is current, so that the list shows
    // where the keyboard is (its focus frame); Down then chooses that file.
    QScopedValueRollback quiet(m_quiet, true);
    FileListBox1->clearSelection();
    const QModelIndex first = FileListBox1->model()->index(0, 0);
    FileListBox1->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

void Tkto::MoveFromNoFile(const QKeyEvent& key) {
    if (!FileListBox1->selectedItems().isEmpty())
        return;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_PageUp: {
        // With no current file the view takes these keys to the first file:
        // the one shown as current is chosen, not its neighbour.
        QScopedValueRollback quiet(m_quiet, true);
        FileListBox1->selectionModel()->setCurrentIndex(QModelIndex(),
                                                        QItemSelectionModel::NoUpdate);
        break;
    }
    default:
        break;
    }
}

void Tkto::EmptyNamesList() {
    QScopedValueRollback quiet(m_quiet, true);
    m_names->clear();
    ListBox1->setCurrentIndex(QModelIndex());
}

void Tkto::FormActivate() {
    ListFilesOnce();
    EmptyNamesList();
    FileListBox1->setFocus();
    if (FileListBox1->count() > 0)
        ClearFileSelection();
}

void Tkto::FormClose() {
    Label4->setEnabled(false);
    Label5->clear();
    BitBtn2->setEnabled(false);
    EmptyNamesList();
    ClearFileSelection();
    FileListBox1->setFocus();
}

void Tkto::FileListBox1Click() {
    m_fileReadOnThisPress = true;
    BitBtn2->setEnabled(false);
    const QListWidgetItem* file = SelectedFile();
    if (file == nullptr)
        return;
    EmptyNamesList();
    ListBox1->setEnabled(true);
    ClassListReading reading =
        ReadClassList(ClassListFile{file->text(), file->data(FilePathRole).toByteArray()});
    if (reading.Result == ClassListResult::CannotOpen)
        return;
    // A failure part-way keeps what was read: the pupil's own line may be there.
    m_chosenFileText = ChosenFileText(reading.FileName);
    Label4->setEnabled(true);
    Label5->setText(KtoTexts::FileReadStatus() + m_chosenFileText);
    {
        QScopedValueRollback quiet(m_quiet, true);
        m_names->setLines(std::move(reading.Lines));
        ListBox1->setCurrentIndex(QModelIndex());
    }
    if (reading.Result == ClassListResult::ReadError)
        Boxes().error(this, ApplicationCaption, KtoTexts::ReadErrorText().arg(reading.FileName));
}

void Tkto::FileListBox1DblClick() {
    BitBtn2->setEnabled(false);
    ListBox1->setEnabled(true);
    if (m_names->rowCount() > 0) {
        // Highlighted by the program: the status line stays as it is.
        QScopedValueRollback quiet(m_quiet, true);
        ListBox1->setCurrentIndex(m_names->index(0));
    }
    ListBox1->setFocus();
}

void Tkto::FileListBox1KeyPress(QChar key) {
    BitBtn2->setEnabled(false);
    if (key == EnterCharacter) {
        if (Label4->isEnabled())
            FileListBox1DblClick();
    } else if (key == EscCharacter) {
        close();
    }
}

void Tkto::ListBox1Click() {
    BitBtn2->setEnabled(false);
    if (const int row = HighlightedEntry(); row >= 0)
        Label5->setText(m_chosenFileText + m_names->textOfEntry(row) + u'.');
}

void Tkto::ListBox1DblClick() {
    const int row = HighlightedEntry();
    if (row < 0)
        return;
    Label5->setText(KtoTexts::ChoiceStatus() + m_chosenFileText + m_names->textOfEntry(row) + u'.');
    BitBtn2->setEnabled(true);
    BitBtn2->setFocus();
}

void Tkto::ListBox1KeyPress(QChar key) {
    if (key == EnterCharacter) {
        ListBox1DblClick();
    } else if (key == EscCharacter) {
        m_flow.backToTitle();
    } else {
        ListBox1Click();
    }
}

void Tkto::BitBtn2Click() {
    const int row = HighlightedEntry();
    if (row < 0)
        return;
    const QString pupilLine = MakePupilLine(m_names->textOfEntry(row), m_chosenFileText);
    Label4->setEnabled(false);
    Label5->clear();
    BitBtn2->setEnabled(false);
    FormActivate();
    close();
    m_flow.startTest(pupilLine);
}

void Tkto::BitBtn2KeyPress(QChar key) {
    if (key == EscCharacter)
        close();
}

void Tkto::BitBtn1Click() {
    close();
}

bool Tkto::HandleCharacter(QObject* watched, QChar key) {
    const bool enterOrEsc = key == EnterCharacter || key == EscCharacter;
    if (watched == FileListBox1) {
        FileListBox1KeyPress(key);
        return enterOrEsc; // other characters go on to the list's own search
    }
    if (watched == ListBox1) {
        ListBox1KeyPress(key);
        return enterOrEsc;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != BitBtn1 && button != BitBtn2)
        return false;
    // On a button an access letter needs no Alt.
    for (QPushButton* target : {BitBtn1, BitBtn2}) {
        if (IsAccessLetter(key, target->text())) {
            if (target->isEnabled())
                target->click();
            return true;
        }
    }
    if (key == EnterCharacter) {
        button->click();
        return true;
    }
    if (button == BitBtn1)
        ListBox1KeyPress(key);
    else
        BitBtn2KeyPress(key);
    return key == EscCharacter; // Space goes on to press the button
}

void Tkto::MoveAsFromTheTop(QAbstractItemView* list) {
    // With no current row the view would take any movement key to the first
    // row; End and Page Down start from it instead, as when it is current.
    if (list->currentIndex().isValid() || list->model()->rowCount() == 0)
        return;
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                            QItemSelectionModel::NoUpdate);
}

bool Tkto::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == FileListBox1->viewport())
        m_fileReadOnThisPress = false;
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (watched == FileListBox1)
        MoveFromNoFile(*keyEvent);
    if ((keyEvent->key() == Qt::Key_End || keyEvent->key() == Qt::Key_PageDown) &&
        (watched == FileListBox1 || watched == ListBox1))
        MoveAsFromTheTop(static_cast<QAbstractItemView*>(watched));
    const std::optional<QChar> key = KeyPressCharacter(*keyEvent, KeyReading::CommandsTypeNothing);
    if (!key)
        return false; // arrows, Home, End, Tab: the widgets' own keys
    return HandleCharacter(watched, *key);
}
