#pragma once
// The registration screen under test: a working directory with two class
// lists, recorders in the hand-over hooks and the error box, the screen's
// widgets by their design names, and keys and clicks as a pupil makes them.
#include "classfixtures.h"
#include "lonescreen.h"
#include "pinnedrun.h"
#include "registration/kto_u.h"
#include "screens/screenflow.h"
#include "standinboxes.h"
#include "widgetbyname.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

inline const QStringList Class9a{"Іваноў Іван", "Сідарава Ганна", "Пятроў Пётр", "Шульга Алеся"};
inline const QStringList Class9b{"Акуленка Віктар", "Бабровіч Яна"};

// The screen's widgets, found by their design names.
struct KtoWidgets {
    explicit KtoWidgets(const Tkto& screen)
        : files(Widget<QListWidget>(&screen, "FileListBox1")),
          names(Widget<QListView>(&screen, "ListBox1")),
          namesHeading(Widget<QLabel>(&screen, "Label4")),
          status(Widget<QLabel>(&screen, "Label5")), back(Widget<QPushButton>(&screen, "BitBtn1")),
          next(Widget<QPushButton>(&screen, "BitBtn2")) {}
    QListWidget* files;
    QListView* names;
    QLabel* namesHeading;
    QLabel* status;
    QPushButton* back;
    QPushButton* next;

    int nameCount() const { return names->model()->rowCount(); }
    QString highlighted() const {
        const QModelIndexList selected = names->selectionModel()->selectedIndexes();
        return selected.size() == 1 ? selected.front().data().toString() : QString();
    }
    QString selectedFileText() const {
        const QList<QListWidgetItem*> selected = files->selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QString();
    }
};

// A key as the pupil presses it: into whatever has the keyboard.
inline void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    if (key < 0x80 || key > 0xffff) { // ASCII, or a named key such as Down
        QTest::keyClick(target, Qt::Key(key), modifiers);
    } else { // a Cyrillic letter key: QTest knows no text for it
        const QString text = QString(QChar(key)).toLower();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, modifiers);
    }
}

// A double click as the window system delivers it: press, release, press,
// double click, release (QTest's own sends the double click event alone).
inline void DoubleClick(QWidget* viewport, QPoint at) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// Set up for one test function and undone when destroyed.
class KtoWorkplace {
public:
    KtoWorkplace() : m_run({.titleBounds = QRect(0, 0, 800, 600)}) {
        m_ready = QDir::current() == QDir(m_run.workingFolder());
        WriteCp1251Lines("9a.kl", Class9a);
        WriteCp1251Lines("9b.kl", Class9b);
        m_boxes.onError = [this](QWidget*, const QString& caption, const QString& text) {
            errorBoxes.append(caption + u'|' + text);
        };
    }
    KtoWorkplace(const KtoWorkplace&) = delete;
    KtoWorkplace& operator=(const KtoWorkplace&) = delete;

    bool isReady() const { return m_ready; }
    // The hand-over hooks, recording into startedWith and titleShown.
    ScreenFlowHooks flow() {
        ScreenFlowHooks hooks;
        hooks.startTest = [this](const QString& line) { startedWith.append(line); };
        hooks.backToTitle = [this] { ++titleShown; };
        return hooks;
    }

    QStringList startedWith; // pupil lines handed to the test screen
    int titleShown = 0;      // times the title screen was brought to the front
    QStringList errorBoxes;  // "caption|text" of each error box

private:
    PinnedRun m_run;
    StandInBoxes m_boxes;
    bool m_ready = false;
};

// Shown and made the active screen, as the title screen's key does it.
inline bool OpenScreen(Tkto& screen) {
    screen.show();
    screen.FormActivate();
    return QTest::qWaitForWindowActive(&screen);
}

// Down, Enter, Down, Down, Enter: "Пятроў Пётр" of 9a.kl chosen.
inline void ChooseThirdPupilOf9a(Tkto& screen) {
    QVERIFY(OpenScreen(screen));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
}
