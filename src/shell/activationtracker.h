#pragma once
// Runs a screen's activation handler when the program's active screen changes
// from one of its screens to another. Qt also sends a window activation when a
// modal box over the same screen closes; that one must not run the handler
// again (the test screen's handler starts a run).
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class ActivationTracker : public QObject {
public:
    explicit ActivationTracker(QObject* parent = nullptr);

    void addScreen(QWidget* screen, std::function<void()> onActivate);
    // The heart of it, callable without a window system: `window` became active.
    void windowActivated(QWidget* window);
    QWidget* activeScreen() const { return m_active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Screen {
        QPointer<QWidget> widget;
        std::function<void()> onActivate;
    };
    std::vector<Screen> m_screens;
    QPointer<QWidget> m_active;
};
