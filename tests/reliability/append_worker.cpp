// Appends COUNT protocol-like blocks tagged with WORKER to FILE through the
// program's own append code; used by the concurrent-append test.
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString file = args[1], worker = args[2];
    const int count = args[3].toInt();
    for (int block = 0; block < count; ++block) {
        QStringList lines{QString(42, u'-')};
        for (int line = 0; line < 20; ++line)
            lines << QStringLiteral("Работнік %1, блок %2, радок %3: Заданне 1 Адказ Бал: 2 з 2")
                         .arg(worker)
                         .arg(block)
                         .arg(line);
        lines << " ";
        if (AppendLines(file, lines) != FileResult::Ok)
            return 1;
    }
    return 0;
}
