// Task pictures asked for by a program without a QGuiApplication, as the
// run procedures are in tests that drive them headless.
#include "pixelprobe.h"
#include "tasks/illustration.h"
#include "tasks/pictures.h"

#include <QtTest>

class PictureWithoutGuiTest : public QObject {
    Q_OBJECT
private slots:
    // No fonts without a GUI application: the strokes are still drawn and
    // the process goes on, instead of aborting inside the font database.
    void picturesAreDrawnWithoutTextRatherThanAborting() {
        QVERIFY(!qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without text"));
        for (const QString& name : TaskPictureNames()) {
            const QImage image = TaskPicture(name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            const PictureScene scene = *TaskPictureScene(name);
            const PictureVector& first = scene.vectors.front();
            QVERIFY2(StrokeRuns(image, first.tail, first.tip, first.colour, 0.2, 0.8),
                     qPrintable(name));
        }
        // And so through the illustration, as a task generator draws it.
        SetIllustrationSize(244, 282);
        ShowTaskPicture("3_1", 3, 3);
        QCOMPARE(IllustrationImage().pixel(QPoint(23, 55) + QPoint(3, 3)), qRgb(255, 0, 0));
    }
};

QTEST_GUILESS_MAIN(PictureWithoutGuiTest)
#include "tst_picturewithoutgui.moc"
