// The quit box opened on the title while another screen is still open behind
// it (the registration left with Esc, or the test or results screen left by
// a click on the title's margin) must show its face, its question and its
// buttons: the real program on an X server, with and without a window
// manager, by real keys and clicks, the box's pixels grabbed from the screen.
#include <QElapsedTimer>
#include <QtTest>

#include "outsideprogram.h"

namespace {

// What the box's area shows: the share of nearly black pixels and of the
// face colour of boxes.
struct BoxLook {
    double black = 0;
    double face = 0;
};

BoxLook LookAt(const QImage& screen, const QRect& box) {
    BoxLook look;
    const QRect area = box.intersected(screen.rect());
    if (area.isEmpty())
        return look;
    int black = 0, face = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = screen.pixel(x, y);
            black += qRed(p) + qGreen(p) + qBlue(p) < 60;
            face += Similar(p, qRgb(0xef, 0xef, 0xef));
        }
    const double all = double(area.width()) * area.height();
    look.black = black / all;
    look.face = face / all;
    return look;
}
} // namespace

class QuitBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void drawnOverAScreenBehindTheTitle_data();
    void drawnOverAScreenBehindTheTitle();

private:
    // The program's window, shown, with `caption` in front and the keyboard.
    bool shows(const QString& caption) const;
    bool boxShown() const { return IsBoxCaption(InFront(*m_x)); }
    bool waitFor(const std::function<bool()>& condition, int ms = 20000) const;

    std::unique_ptr<XServer> m_x;     // the program's server
    std::unique_ptr<XServer> m_input; // the server that shows the desktop and takes the keys
};

void QuitBox::initTestCase() {
    XSetErrorHandler(IgnoreXError);
    m_x = std::make_unique<XServer>(qgetenv("DISPLAY"));
    m_input = std::make_unique<XServer>(ShownDisplay());
    QVERIFY(m_x->connected() && m_input->connected());
}

bool QuitBox::shows(const QString& caption) const {
    const Window window = TheProgramWindow(*m_x);
    return window != None && m_x->viewable(window) && m_x->name(window) == caption &&
           m_x->holds(window, m_x->inputFocus());
}

bool QuitBox::waitFor(const std::function<bool()>& condition, int ms) const {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > ms)
            return false;
        QTest::qWait(100);
    }
    return true;
}

void QuitBox::drawnOverAScreenBehindTheTitle_data() {
    QTest::addColumn<QString>("behind");
    QTest::newRow("registration left with Esc") << RegistrationName;
    QTest::newRow("test screen, margin click") << TestName;
    QTest::newRow("results screen, margin click") << ResultsName;
}

void QuitBox::drawnOverAScreenBehindTheTitle() {
    QFETCH(QString, behind);
    OutsideProgram program; // a fresh working folder for each row
    program.setEnvironment(QStringLiteral("XDG_DATA_HOME"), program.path(QStringLiteral("data")));
    const QString notRunning = program.start();
    QVERIFY2(notRunning.isEmpty(), qPrintable(notRunning));

    // A key and the screen it is to bring: each waits for the one before.
    const auto step = [&](const char* key, const QString& caption) {
        m_input->key(key);
        return waitFor([&] { return shows(caption); });
    };
    QVERIFY(waitFor([&] { return shows(TitleName); }));
    QTest::qWait(500);
    QVERIFY(step("space", RegistrationName));
    QTest::qWait(300);
    m_input->key("Down");
    QTest::qWait(300);
    m_input->key("Return");
    QTest::qWait(300);
    const QRect title = m_x->geometry(TheProgramWindow(*m_x));
    const QPoint margin(title.left() + 10, title.center().y());
    if (behind == RegistrationName) {
        QVERIFY(step("Escape", TitleName));
    } else {
        m_input->key("Return");
        QTest::qWait(300);
        QVERIFY(step("Return", TestName));
        if (behind == ResultsName) {
            m_input->key("Escape"); // the early-finish box
            QVERIFY(waitFor([&] { return boxShown(); }));
            QTest::qWait(300);
            m_input->key("Tab"); // from "Не" to "Так"
            QTest::qWait(200);
            m_input->key("space");
            QVERIFY(waitFor([&] { return shows(ResultsName); }));
            QTest::qWait(500);
        }
        m_input->click(margin);
        QVERIFY2(waitFor([&] { return shows(TitleName); }, 3000),
                 "a click on the title's margin brings it in front with the keyboard");
    }
    QTest::qWait(300);
    m_input->key("Escape");
    QVERIFY(waitFor([&] { return boxShown(); }));
    // Drawn once its painting is through; a black rectangle stays black. The
    // box lies over the middle of the title, which there shows its big red
    // heading on the background picture.
    const QRect middle(title.center() - QPoint(120, 30), QSize(240, 60));
    BoxLook look;
    QImage seen;
    const bool drawn = waitFor(
        [&] {
            seen = m_input->grab();
            look = LookAt(seen, middle);
            return look.black < 0.2 && look.face > 0.5;
        },
        10000);
    const QString shots = qEnvironmentVariable("VORNALY_SHOTS");
    if (!shots.isEmpty())
        seen.save(QStringLiteral("%1/quitbox-%2.png")
                      .arg(shots, QString::fromLatin1(QTest::currentDataTag())
                                      .replace(QRegularExpression(QStringLiteral("\\W+")),
                                               QStringLiteral("-"))));
    QVERIFY2(drawn, qPrintable(QStringLiteral("the box's middle %1 is %2% black, %3% its face")
                                   .arg(QVariant(middle).toString())
                                   .arg(int(look.black * 100))
                                   .arg(int(look.face * 100))));
    // Answered Не, it leaves the title in front with the keyboard.
    m_input->key("Escape");
    QVERIFY(waitFor([&] { return shows(TitleName); }));
}

QTEST_GUILESS_MAIN(QuitBox)
#include "tst_quitbox.moc"
