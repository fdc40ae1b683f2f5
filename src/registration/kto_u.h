#pragma once
// The registration screen: the pupil picks the class list file of his class
// and his own entry in it, and "&Далей" hands the pupil line to the test.
#include <QWidget>

#include "screens/screenflow.h"

class ClassListModel;
class QAbstractItemView;
class Bevel;
class QFrame;
class QKeyEvent;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class Tkto : public QWidget {
    Q_OBJECT
public:
    explicit Tkto(QWidget* parent = nullptr);

    // Run by the shell each time this screen becomes the program's active
    // screen coming from another of its screens.
    void FormActivate();

    // How this screen hands over to the others; set by the program's wiring.
    void setFlow(ScreenFlowHooks flow) { m_flow = std::move(flow); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CreateWidgets();
    void ConnectHandlers();
    void FormClose();
    void FileListBox1Click();
    void FileListBox1DblClick();
    void FileListBox1KeyPress(QChar key);
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1KeyPress(QChar key);
    void BitBtn2Click();
    void BitBtn2KeyPress(QChar key);
    void BitBtn1Click();

    // Character keys ("key press" in the handlers' sense); true when used up.
    bool HandleCharacter(QObject* watched, QChar key);
    void ListFilesOnce();
    QListWidgetItem* SelectedFile() const;
    int HighlightedEntry() const; // row of the names list, or -1
    void ClearFileSelection();
    void EmptyNamesList();
    void MoveAsFromTheTop(QAbstractItemView* list);
    void MoveFromNoFile(const QKeyEvent& key);

    QLabel* Label1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    Bevel* Bevel4 = nullptr;
    QListView* ListBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    ClassListModel* m_names = nullptr;
    ScreenFlowHooks m_flow;

    QString m_chosenFileText;           // ChosenFileText of the class list read last
    bool m_filesListed = false;         // the file list is taken once
    bool m_quiet = false;               // the program, not the pupil, moves a list's highlight
    bool m_fileReadOnThisPress = false; // a mouse press on the file list already read the file
};
