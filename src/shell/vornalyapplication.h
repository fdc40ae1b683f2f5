#pragma once
#include <QApplication>

// The application object: shows errors that no handler caught in an error box
// captioned with the application title, and lets the program go on.
class VornalyApplication : public QApplication {
public:
    VornalyApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the error box for an unexpected error.
void ShowUnexpectedError(const QString& text);
