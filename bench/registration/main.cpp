// How long a very large class list takes to read and to show, and what it
// costs in memory. Run with QT_QPA_PLATFORM=offscreen where there is no display:
//   bench_classlist [megabytes]
#include "platform/cp1251.h"
#include "platform/machinepin.h"
#include "registration/classlist.h"
#include "registration/kto_u.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

qint64 PeakMemoryKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

QByteArray MakeClassList(qint64 bytes) {
    const QStringList surnames{"Іваноў", "Пятроў", "Сідарава", "Шульга", "Бабровіч", "Коваль"};
    const QStringList names{"Іван", "Пётр", "Ганна", "Алеся", "Яна", "Мікола"};
    QByteArray out;
    out.reserve(bytes + 64);
    for (int i = 0; out.size() < bytes; ++i) {
        out += ToCp1251(surnames[i % 6] + u' ' + names[(i / 6) % 6] + u' ' + QString::number(i));
        out += "\r\n";
    }
    return out;
}

double Ms(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    {
        QFile file("big.kl");
        if (!file.open(QIODevice::WriteOnly) || file.write(MakeClassList(megabytes << 20)) < 0)
            return 1;
    }
    QElapsedTimer timer;

    timer.start();
    const ClassListReading reading = ReadClassList("big.kl");
    const double readMs = Ms(timer);
    std::printf("file: %lld MB, %lld lines\n", megabytes,
                static_cast<long long>(reading.Lines.size()));
    std::printf("ReadClassList: %.0f ms\n", readMs);

    const PinnedMachine screenSize({.titleBounds = QRect(0, 0, 1024, 768)});
    Tkto screen;
    screen.show();
    screen.FormActivate();
    if (!QTest::qWaitForWindowExposed(&screen))
        return 1;
    auto* files = screen.findChild<QListWidget*>("FileListBox1");
    auto* names = screen.findChild<QListView*>("ListBox1");

    // The pupil presses Down: the file is read and the names list filled.
    timer.start();
    QTest::keyClick(files, Qt::Key_Down);
    const double selectMs = Ms(timer);
    timer.start();
    QCoreApplication::processEvents(); // the list lays itself out and paints
    names->viewport()->repaint();
    const double layoutMs = Ms(timer);
    std::printf("select the file (read + fill): %.0f ms; first layout and paint: %.0f ms\n",
                selectMs, layoutMs);

    // Is the screen usable: Enter to the names list, then moving down it.
    timer.start();
    QTest::keyClick(files, Qt::Key_Return);
    QTest::keyClick(names, Qt::Key_End);
    QCoreApplication::processEvents();
    names->viewport()->repaint();
    std::printf("Enter, End in the names list, repaint: %.0f ms\n", Ms(timer));
    std::printf("peak memory: %lld MiB\n", PeakMemoryKiB() / 1024);

    // For comparison: the same lines as widget items.
    QListWidget widgetList;
    widgetList.setFlow(QListView::TopToBottom);
    widgetList.setWrapping(true);
    widgetList.setUniformItemSizes(true);
    widgetList.resize(574, 409);
    widgetList.show();
    timer.start();
    QStringList entries;
    entries.reserve(reading.Lines.size());
    for (qsizetype i = 0; i < reading.Lines.size(); ++i)
        entries.append(EntryText(i + 1, reading.Lines.lineAt(i)));
    widgetList.addItems(entries);
    QCoreApplication::processEvents();
    widgetList.viewport()->repaint();
    std::printf("same lines into a QListWidget: %.0f ms; peak memory then: %lld MiB\n", Ms(timer),
                PeakMemoryKiB() / 1024);
    return 0;
}
