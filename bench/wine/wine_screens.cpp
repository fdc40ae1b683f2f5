// Key to screen change of the Windows build under wine, measured from
// outside as a pupil sees it: the driver starts the program, presses keys
// through XTest as a keyboard does and walks pupils' turns (title,
// registration, test, the early-finish box asked and answered, three tasks
// answered blank, results, title). A step is done when the screen it brings
// up is the top-most window's caption and the middle of the screen shows
// what it shows once settled (ScreenWatch), so it holds for screens that are
// windows of their own as for pages of one window.
//   bench_wine_screens ROUNDS LABEL PROGRAM [ARGS...]
// (DISPLAY set; started in the program's working folder, with a class list
// whose first pupil is taken.) Round 0 warms up and is not counted.
#include "samplefigures.h"

#include "platform/caption.h"
#include "registration/ktotexts.h"
#include "results/resultstexts.h"
#include "shell/titletexts.h"
#include "testscreen/testtexts.h"

// After Qt's headers: Xlib's macros would break them.
#include "screenwatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// A pupil's pace between the keys that change no screen.
constexpr double PaceMs = 300;
// How long a step's screen is watched after its caption came to the front
// before its pixels count as settled.
constexpr double SettleMs = 1000;
constexpr double NoScreenMs = 15000;
// Pings go every PingMs while a step is watched; one answered within
// PromptMs finds the program idle, one that waited over SlowAnswerMs busy.
constexpr double PingMs = 20, PromptMs = 20, SlowAnswerMs = 50;
constexpr double GoalMs = 100;

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

struct Figures {
    std::vector<double> frame, caption, busy;
};

class Walk {
public:
    explicit Walk(ScreenWatch& screen) : m_screen(screen) {}

    // A key that changes no screen, then the pupil's pause.
    void Key(const char* key) {
        m_screen.Press(key);
        Pause(PaceMs);
    }

    // Handles what the X server reports for that long.
    void Pause(double ms) { Settle(NowMs() + ms); }

    // A key that brings up the screen or box with this caption, pressed once
    // the program answers at once: each step's figures are its own.
    void Step(const std::string& name, const char* key, const std::string& caption, bool counted) {
        WaitUntilAnswering(NowMs());
        m_screen.TakeGrabs();
        const std::size_t firstPing = m_screen.Pings().size();
        const double start = m_screen.Press(key);
        double captionAt = -1;
        while (captionAt < 0) {
            PollAndPing();
            if (m_screen.FrontCaption() == caption)
                captionAt = NowMs();
            else if (NowMs() - start > NoScreenMs)
                Fail(name, caption);
        }
        // Settled: the screen watched for a while, and the program answers
        // again (it may stall after it has drawn).
        Pause(SettleMs);
        WaitUntilAnswering(captionAt + SettleMs);
        const Grab settled = m_screen.GrabNow();
        const std::vector<Grab> grabs = m_screen.TakeGrabs();
        // The first grab from which on the screen shows what it settled on.
        double frameAt = settled.at;
        for (auto grab = grabs.rbegin(); grab != grabs.rend(); ++grab) {
            if (!ScreenWatch::Alike(*grab, settled))
                break;
            frameAt = grab->at;
        }
        frameAt = std::max(frameAt, captionAt);
        // Busy until the last ping that waited long for its answer.
        double busyUntil = frameAt;
        const std::vector<Ping>& pings = m_screen.Pings();
        for (std::size_t i = firstPing; i < pings.size(); ++i)
            if (pings[i].answered - pings[i].sent > SlowAnswerMs)
                busyUntil = std::max(busyUntil, pings[i].answered);
        if (std::getenv("BENCH_WINE_TRACE"))
            std::fprintf(stderr,
                         "%s: key at %.3f ms, caption %.1f ms, frame %.1f ms, busy %.1f ms, "
                         "%zu grabs\n",
                         name.c_str(), start, captionAt - start, frameAt - start, busyUntil - start,
                         grabs.size());
        if (!counted)
            return;
        if (!m_steps.count(name))
            m_order.push_back(name);
        Figures& figures = m_steps[name];
        figures.caption.push_back(captionAt - start);
        figures.frame.push_back(frameAt - start);
        figures.busy.push_back(busyUntil - start);
    }

    void Print(const std::string& label) const {
        std::printf("%-10s %-28s %9s %9s %9s %9s %9s   goal %.0f ms\n", label.c_str(),
                    "step (key to screen, ms)", "median", "worst", "capt med", "busy med",
                    "busy worst", GoalMs);
        for (const std::string& name : m_order) {
            const Figures& f = m_steps.at(name);
            const double median = Median(f.frame), worst = Worst(f.frame);
            std::printf("%-10s %-28s %9.1f %9.1f %9.1f %9.1f %9.1f   %s/%s (n=%zu)\n",
                        label.c_str(), name.c_str(), median, worst, Median(f.caption),
                        Median(f.busy), Worst(f.busy), median <= GoalMs ? "met" : "MISSED",
                        worst <= GoalMs ? "met" : "MISSED", f.frame.size());
        }
    }

private:
    // Handles what the X server reports until the moment given, pinging.
    void Settle(double until) {
        while (NowMs() < until)
            PollAndPing();
    }

    void PollAndPing() {
        const std::vector<Ping>& pings = m_screen.Pings();
        if (pings.empty() || NowMs() - pings.back().sent >= PingMs)
            m_screen.SendPing();
        m_screen.Poll(5);
    }

    // Pings until a ping sent after `from` is answered within PromptMs.
    void WaitUntilAnswering(double from) {
        const double start = NowMs();
        for (;;) {
            PollAndPing();
            const std::vector<Ping>& pings = m_screen.Pings();
            for (auto ping = pings.rbegin(); ping != pings.rend() && ping->sent >= from; ++ping)
                if (ping->answered >= 0 && ping->answered - ping->sent <= PromptMs)
                    return;
            if (NowMs() - start > NoScreenMs) {
                std::fprintf(stderr, "the program answers no ping\n");
                std::exit(1);
            }
        }
    }

    void Fail(const std::string& name, const std::string& caption) {
        std::fprintf(stderr, "after \"%s\": \"%s\" is in front, not \"%s\"\n", name.c_str(),
                     m_screen.FrontCaption().c_str(), caption.c_str());
        std::exit(1);
    }

    ScreenWatch& m_screen;
    std::map<std::string, Figures> m_steps;
    std::vector<std::string> m_order;
};

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS LABEL PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::string label = argv[2];
    const std::string title = Utf8(TitleTexts::WindowTitle());
    const std::string registration = Utf8(KtoTexts::WindowTitle());
    const std::string test = Utf8(TestTexts::WindowTitleText());
    const std::string results = Utf8(ResultsTexts::WindowTitle());
    const std::string box = ApplicationCaption;

    ScreenWatch screen;
    const pid_t program = Start(argv + 3);
    const double launched = NowMs();
    while (screen.FrontCaption() != title) {
        screen.Poll(50);
        if (NowMs() - launched > 4 * NoScreenMs) {
            std::fprintf(stderr, "the title screen did not come up\n");
            return 1;
        }
    }
    Walk walk(screen);
    walk.Pause(2000); // the program settles into its title before the first turn
    for (int round = 0; round <= rounds; ++round) {
        const bool counted = round > 0;
        walk.Step("title -> registration", "space", registration, counted);
        walk.Key("Down");
        walk.Key("Return"); // class 9a: its names
        walk.Key("Return"); // the first pupil: "Далей" has the keyboard
        walk.Step("registration -> first task", "Return", test, counted);
        walk.Step("early-finish box opened", "Escape", box, counted);
        walk.Step("early-finish box answered", "Return", test, counted); // No, the default
        // Each group's first task answered blank earns nothing and ends the
        // group: Enter takes the keyboard to "Далей", Enter again answers.
        for (int group = 1; group < 3; ++group) {
            walk.Key("Return");
            walk.Key("Return");
        }
        walk.Key("Return");
        walk.Step("last task -> results", "Return", results, counted);
        walk.Key("Tab");
        walk.Key("Tab"); // past the protocol onto "Далей"
        walk.Step("results -> title", "a", title, counted);
    }
    walk.Print(label);
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return 0;
}
