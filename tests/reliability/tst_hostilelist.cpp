// A class list written to break things: a name in markup, names holding
// control characters, lines of blanks. Every screen shows a name as it is
// written, every file gets one line per line of the program with no control
// character in it, and no pupil without a name can be chosen.
#include "filechecks.h"
#include "pupilsteps.h"
#include "widgetbyname.h"

#include <QLabel>
#include <QListView>

namespace {
const QString RichName =
    QStringLiteral("<b>Жырны</b> <font color=red size=7>ЧЫРВОНЫ</font> <br>Другі радок");

QString ControlName() {
    QString name = QStringLiteral("Пятроў_Пётр\x1b[31m\a");
    name[6] = QChar(0); // NUL between the two names
    return u'\t' + name;
}

void HostileList(const QDir& dir) {
    WriteCp1251Lines(dir.filePath("9a.kl"), {RichName, QStringLiteral("   "),
                                             QStringLiteral("\t\a\x1b"), ControlName(), QString()});
}

// A label that shows its text as written: the markup drawn as characters on
// as many lines as the text has, each line in the label's own font.
bool ShowsPlainText(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    QString text = label->text();
    text.replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QSize hint = label->sizeHint();
    const int margins = 2 * (label->margin() + label->frameWidth());
    return hint.width() >= widest &&
           hint.height() <= lines.size() * metrics.lineSpacing() + margins;
}

// The bytes of a file the program wrote hold no control character but the CR
// LF ending each line.
bool NoControlBytes(const QByteArray& bytes) {
    QByteArray rest = bytes;
    rest.replace("\r\n", "");
    return std::none_of(rest.begin(), rest.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}
} // namespace

class HostileListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformWarnings(); }

    // A name in markup is shown as written on the registration's status
    // line, the test's status line and the results screen, and the mark
    // stays in view under it.
    void aNameInMarkupShowsAsWritten();
    // Lines of blanks and control characters offer no pupil; control
    // characters of a name become blanks on screen and in both files.
    void controlCharactersBecomeBlanks();
};

void HostileListTest::aNameInMarkupShowsAsWritten() {
    ProgramFixture f(HostileList);
    QLabel* status = Widget<QLabel>(f.screens->kto(), "Label5");
    PressKey(Qt::Key_Space, " ");
    QVERIFY(BecomesActive(f.screens->kto()));
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return, "\r");
    PressKey(Qt::Key_Return, "\r"); // the first entry chosen
    QCOMPARE(status->text(), QStringLiteral("Зроблены выбар: 9a.kl, 1. ") + RichName + u'.');
    QVERIFY(ShowsPlainText(status));
    PressKey(Qt::Key_Return, "\r"); // "&Далей"
    QVERIFY(BecomesActive(f.screens->Test()));
    QCOMPARE(TestRun.PupilLine, RichName + QStringLiteral(" (9a)"));
    QVERIFY(ShowsPlainText(Widget<QLabel>(f.screens->Test(), "Label13")));

    f.earlyFinishAnswer = [](const QString&) { return true; };
    AskToFinish();
    QVERIFY(BecomesActive(f.screens->Form1()));
    QLabel* result = Widget<QLabel>(f.screens->Form1(), "Label1");
    QVERIFY(result->text().endsWith(QStringLiteral("Ваша адзнака 0")));
    QVERIFY(ShowsPlainText(result));
    QVERIFY2(result->sizeHint().height() <= result->height(), "the mark is out of view");
}

void HostileListTest::controlCharactersBecomeBlanks() {
    ProgramFixture f(HostileList);
    PressKey(Qt::Key_Space, " ");
    QVERIFY(BecomesActive(f.screens->kto()));
    PressKey(Qt::Key_Down);
    const auto* names = Widget<QListView>(f.screens->kto(), "ListBox1");
    const QString blanked = QStringLiteral(" Пятроў Пётр [31m ");
    QCOMPARE(names->model()->rowCount(), 2);
    QCOMPARE(names->model()->index(1, 0).data().toString(), QStringLiteral("2. ") + blanked);
    PressKey(Qt::Key_Return, "\r");
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return, "\r");
    PressKey(Qt::Key_Return, "\r");
    QVERIFY(BecomesActive(f.screens->Test()));
    const QString pupil = blanked + QStringLiteral(" (9a)");
    QCOMPARE(TestRun.PupilLine, pupil);
    AnswerTask(AnswerStyle::Right);
    f.earlyFinishAnswer = [](const QString&) { return true; };
    AskToFinish();
    QVERIFY(CloseResults(*f.screens, true));

    const QByteArray results = ReadFileBytes(f.path(HostName));
    QVERIFY(NoControlBytes(results));
    QCOMPARE(SplitCrLf(results).lines.size(), 1);
    QCOMPARE(ParseResultsLine(SplitCrLf(results).lines[0])->pupil, pupil);
    const QByteArray protocolBytes = ReadFileBytes(f.path("Protokol"));
    QVERIFY(NoControlBytes(protocolBytes));
    const ProtocolBlocks protocol = SplitProtocol(protocolBytes);
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 1);
    QCOMPARE(protocol.blocks[0][1], pupil);
    QVERIFY(protocol.blocks[0][protocol.blocks[0].size() - 2].startsWith(pupil + u' '));
}

RELIABILITY_MAIN(HostileListTest)
#include "tst_hostilelist.moc"
