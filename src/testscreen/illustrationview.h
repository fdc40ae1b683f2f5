#pragma once
// Image2: shows the illustration surface that the task bank draws into.
#include <QWidget>

class IllustrationView : public QWidget {
    Q_OBJECT
public:
    explicit IllustrationView(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
