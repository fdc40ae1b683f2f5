// Qt ships no Belarusian translation: the few texts of Qt's own that a pupil
// can meet must still be Belarusian.
#include "platform/qtstrings_be.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The translator is a member, so it outlives each test that builds a widget.
class QtStringsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installed before the first widget is built, since installTranslator does not take ownership
    // and the texts are looked up as buttons and menus are created.
    void initTestCase() { QApplication::installTranslator(&m_strings); }

    void messageBoxButtonsAreBelarusian() {
        QMessageBox box(QMessageBox::Question, "Vornaly", "?", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Так"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Не"));
    }

    void fieldContextMenuIsBelarusian() {
        QLineEdit field;
        // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr
        // deletes it.
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        // Qt may append the shortcut after a tab; only the part before it is kept, so
        // "&Капіраваць\tCtrl+C" gives "&Капіраваць".
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        QCOMPARE(texts, (QStringList{"&Адмяніць", "&Паўтарыць", "&Выразаць", "&Капіраваць",
                                     "&Уставіць", "Выдаліць", "Вылучыць усё"}));
    }

private:
    BelarusianQtStrings m_strings;
};

QTEST_MAIN(QtStringsTest)
#include "tst_qtstrings.moc"
