// Shows the results screen with a sample protocol, sized from the primary
// screen as the title screen would be, for looking at it by eye. With the
// argument "lost" it also shows the warning about a results line not saved,
// with "kept" the notice that the line is kept on the computer for later.
#include <QApplication>
#include <QTimer>

#include "look/fonts.h"
#include "platform/caption.h"
#include "platform/qtstrings_be.h"
#include "results/unit1.h"
#include "testrun/resultsline.h"
#include "testrun/testrun.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationCaption);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    QApplication::installTranslator(&strings);

    const QString pupil = "Пятроў Пётр (9a)";
    ProtocolList = QStringList{
        pupil,
        "Заданне 1",
        "На якім малюнку вектар c = a + b пабудаваны па правілу трохвугольніка?",
        "Адказ",
        "Малюнак 3",
        "Бал: 2 з 2",
        pupil,
        "Заданне 1",
        "На якім малюнку вектар c = a + b пабудаваны па правілу паралелаграма?",
        "Адказ",
        "Малюнак 1",
        "Бал: 0 з 2",
        "Заданне 2",
        "Які з вектараў на малюнку роўны -0,5a?",
        "Адказ",
        "Вектар d",
        "Бал: 2 з 2",
        "Заданне 2",
        "Знайдзіце модуль вектара -0,5a.",
        "Адказ",
        "2,5",
        "Бал: 3 з 3",
        "Заданне 3",
        "Знайдзіце праекцыю вектара b на вось X.",
        "Адказ",
        "-3",
        "Бал: 2 з 2",
    };
    const FinishedRun run{pupil, "2011-3-5 9:5", 9, 412, 5};
    ProtocolList.append(SummaryLine(run, "KLAS-07"));

    TForm1 form;
    form.setResultText(ResultText(pupil, run.mark));
    form.showResults();
    // As the news of the line comes: from the event loop, over the screen.
    if (QApplication::arguments().contains("lost"))
        QTimer::singleShot(0, &form, [&form] { form.reportResultNotSaved(); });
    if (QApplication::arguments().contains("kept"))
        QTimer::singleShot(0, &form, [&form] { form.reportResultKept(); });
    return app.exec();
}
