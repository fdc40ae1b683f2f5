#pragma once
// Start-up and the program's wiring: the one window and the four screens in
// it, created once in the order title, registration, test, results; the test
// and results screens bound to the run, and every screen given the hooks by
// which it hands over to the next. This is the one place that knows more than
// one screen.
#include <memory>

#include "shell/activationtracker.h"

class TForm0;
class Tkto;
class TTest;
class TForm1;
class ProgramWindow;

class ProgramScreens {
public:
    ProgramScreens();
    // Start-up as the program does it: the title screen is shown and drawn
    // first; the other three are created right after its first frame, still
    // before any key is handled.
    static ProgramScreens TitleShownFirst();
    ~ProgramScreens();
    ProgramScreens(const ProgramScreens&) = delete;
    ProgramScreens& operator=(const ProgramScreens&) = delete;

    // Shows the program's window over the whole screen, the title screen in
    // it with the keyboard.
    void ShowFirstScreen();

    // The one window and the four screens in it, owned here for the
    // program's whole run.
    ProgramWindow* Window() const { return m_window.get(); }
    TForm0* Form0() const { return m_title.get(); }
    Tkto* kto() const { return m_registration.get(); }
    TTest* Test() const { return m_test.get(); }
    TForm1* Form1() const { return m_results.get(); }
    ActivationTracker& Activation() { return m_activation; }

private:
    explicit ProgramScreens(bool showTitleFirst);
    void ConnectScreenFlow();
    void BindToRun();

    ActivationTracker m_activation;
    bool m_programEnding = false; // the title screen has ended the program
    // Declared first: the screens go before the window that holds them.
    std::unique_ptr<ProgramWindow> m_window;
    std::unique_ptr<TForm0> m_title;
    std::unique_ptr<Tkto> m_registration;
    std::unique_ptr<TTest> m_test;
    std::unique_ptr<TForm1> m_results;
};
