#include "screens/boxinwindow.h"

#include "platform/caption.h"
#include "screens/programwindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
void GiveKeyboardTo(QMessageBox* box) {
    QWidget* button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().first();
    (button ? button : static_cast<QWidget*>(box))->setFocus(Qt::ActiveWindowFocusReason);
}
} // namespace

// Lies over the whole window under the box: clicks and keys that are not the
// box's end here. It draws nothing, so the screens show through.
class BoxVeil : public QWidget {
public:
    BoxVeil(QWidget* window, QWidget* opener) : QWidget(window), m_opener(opener) {
        setObjectName(QStringLiteral("BoxVeil"));
        setGeometry(window->rect());
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
    }
    // Over the opener's place; over the window's middle when the opener is gone.
    void centre(QWidget* box) {
        QRect over = rect();
        if (m_opener && m_opener != window() && m_opener->isVisible())
            over = QRect(m_opener->mapTo(window(), QPoint(0, 0)), m_opener->size());
        QRect place(QPoint(0, 0), box->size());
        place.moveCenter(over.center());
        box->move(place.topLeft());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
                centre(box);
            if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
                update();
            // A box that is no window is given no keyboard by Qt as it shows.
            if (event->type() == QEvent::Show)
                GiveKeyboardTo(box);
        }
        return QWidget::eventFilter(watched, event);
    }
    // A thin frame around the box sets it off from the screen it lies over.
    void paintEvent(QPaintEvent*) override {
        const auto* box = findChild<QMessageBox*>();
        if (!box || !box->isVisible())
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(box->geometry().adjusted(-1, -1, 0, 0));
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }

private:
    QPointer<QWidget> m_opener;
};

namespace {
// The window the box is drawn in: the opener's, else the program's window
// that is shown.
QWidget* WindowFor(QWidget* opener) {
    if (opener)
        return opener->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && dynamic_cast<ProgramWindow*>(window))
            return window;
    return nullptr;
}
} // namespace

BoxInWindow::BoxInWindow(QMessageBox::Icon icon, const QString& caption, const QString& text,
                         QMessageBox::StandardButtons buttons, QWidget* opener)
    : m_focusBefore(QApplication::focusWidget()) {
    QWidget* window = WindowFor(opener);
    if (!window || !window->isVisible()) {
        // Nothing on the screen to draw in: the box is a window of Qt's own.
        m_ownWindowBox = std::make_unique<QMessageBox>(icon, caption, text, buttons);
        m_box = m_ownWindowBox.get();
        return;
    }
    m_veil = std::make_unique<BoxVeil>(window, opener);
    // A sub-window: Tab and the buttons' access keys stay inside the box.
    m_box = new QMessageBox(icon, caption, text, buttons, m_veil.get(), Qt::SubWindow);
    m_box->setAutoFillBackground(true); // a window's face, as a window has it
    m_box->installEventFilter(m_veil.get());
}

BoxInWindow::~BoxInWindow() {
    if (!m_veil)
        return;
    QWidget* veil = m_veil.get();
    ProgramWindow* program = ProgramWindow::Of(veil);
    if (program)
        program->boxClosed(veil);
    // The keyboard back where it was, unless another screen came in front
    // meanwhile (then that one has it) or another box is still open; given
    // before the veil goes, so that it passes through nothing else on the way.
    if (!program || !program->boxOpen()) {
        QWidget* front = program ? program->screenInFront() : veil->window();
        if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled() && front &&
            (front == m_focusBefore || front->isAncestorOf(m_focusBefore)))
            m_focusBefore->setFocus(Qt::ActiveWindowFocusReason);
        else if (program && front)
            program->bringForward(front);
    }
    m_veil.reset();
}

int BoxInWindow::exec() {
    if (m_veil) {
        // Named as a box in a window of its own is: by its caption; a box
        // without one is the program's.
        const QString caption = m_box->windowTitle().isEmpty()
                                    ? QString::fromLatin1(ApplicationCaption)
                                    : m_box->windowTitle();
        m_box->setAccessibleName(caption);
        m_veil->raise();
        m_veil->show();
        if (ProgramWindow* program = ProgramWindow::Of(m_veil.get()))
            program->boxOpened(m_veil.get(), caption);
    }
    return m_box->exec();
}

QMessageBox* OpenBoxIn(const QWidget* window) {
    QMessageBox* open = nullptr;
    if (!window)
        return nullptr;
    // findChildren lists in creation order: the last one found was opened last.
    for (QMessageBox* box : window->findChildren<QMessageBox*>())
        if (box->isVisible())
            open = box;
    if (auto* self = qobject_cast<QMessageBox*>(const_cast<QWidget*>(window));
        self && self->isVisible())
        open = self;
    return open;
}
