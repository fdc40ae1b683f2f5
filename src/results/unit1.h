#pragma once
// The results screen: the pupil's mark and the protocol of the run just
// finished. Closing it appends the protocol to "Protokol" and hands back to
// the title screen.
#include <QWidget>

#include "screens/screenflow.h"
#include "testrun/ports.h"

class QLabel;
class QListWidget;
class QPushButton;

class TForm1 : public QWidget, public ResultsPort {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The shell calls this whenever the screen becomes the active screen.
    void FormActivate();
    void Button1Click();

    // ResultsPort
    void setResultText(const QString& text) override;
    void showResults() override;
    void reportResultKept() override;
    void reportResultNotSaved() override;
    void reportProtocolKept() override;
    void reportProtocolNotSaved() override;
    // A results screen left behind (the next pupil starts, the program ends):
    // its run's block is written now and the screen is hidden.
    void WriteProtocolLeftBehind() override;
    // The program ends with the screen still up (the session ends, the X
    // server goes): its run's block is written, with no box to tell of a failure.
    void WriteOwedProtocol();

    // How this screen hands over to the others; set by the program's wiring.
    void setFlow(ScreenFlowHooks flow) { m_flow = std::move(flow); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    enum class TellFailure { OnScreen, Nobody };
    void WriteProtocol(TellFailure tell = TellFailure::OnScreen);
    void ShowProtocol();
    void Tell(const QString& text);

    // Found by others by their object names, the design's names.
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    ScreenFlowHooks m_flow;
    bool m_testScreenHidden = false;
    bool m_protocolOwed = false; // shown for a finished run whose block is not written yet
};
