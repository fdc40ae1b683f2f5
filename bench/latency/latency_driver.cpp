// Key-to-frame latency of every step a pupil takes, measured from outside the
// program. The driver launches the probe build of the program (the program
// itself plus a line of state on request) in a folder with a 30-pupil class
// list, presses keys through XTest as a keyboard would, and watches the
// program's windows with XDamage: the X server reports each drawing request
// it has carried out into a window, so the time from the key event to the
// damage on the screen that the step brings up is the time until the pupil
// could see the answer. A step counts as done at the last damage of the
// burst that follows the key (nothing more for 30 ms); its first damage is
// shown as well. The title's band and ticker and the test screen's clock
// redraw themselves on their timers; their damage is left out.
//   bench_latency PROBE BACKGROUND ROUNDS LABEL [bare]   (DISPLAY set)
// With "bare", PROBE is bench_bare_screens: the floor of showing and hiding
// a screen, the same way, with nothing painted in it.
// BENCH_LATENCY_SERVER_PIDS="PID..." (the X server, the window manager) adds
// their CPU time in each step; BENCH_LATENCY_TRACE=1 logs each step, with the
// moment of its key on CLOCK_MONOTONIC (perf record -k CLOCK_MONOTONIC takes
// the same clock, so a profile can be cut into steps).
#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "tasks/tasksequence.h"

#include <QString>
#include <QStringList>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr double BurstGapMs = 30;
constexpr double NoFrameMs = 3000;
// The low bits of an X resource id that a client numbers its resources with;
// the rest tells the client (Xvfb's default of 256 clients leaves 21 bits).
constexpr unsigned long ClientIdMask = 0x1fffff;

// A message box may be gone before its damage object is made: such errors
// are expected and harmless.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    long long overlap(const Rect& r) const {
        const int width = std::min(x + w, r.x + r.w) - std::max(x, r.x);
        const int height = std::min(y + h, r.y + r.h) - std::max(y, r.y);
        return width > 0 && height > 0 ? 1LL * width * height : 0;
    }
};

Rect ParseRect(const std::string& text) {
    Rect r;
    std::sscanf(text.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h);
    return r;
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == by) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// CPU time of all the threads of process `pid` so far, in ms.
double CpuMsOf(pid_t pid) {
    double ns = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0;
        if (stat >> onCpu)
            ns += onCpu;
    }
    return ns / 1e6;
}

// The X server's and the window manager's CPU time together (their process
// ids in BENCH_LATENCY_SERVER_PIDS), or 0 when not given.
double ServerCpuMs() {
    static const std::vector<pid_t> pids = [] {
        std::vector<pid_t> list;
        if (const char* text = std::getenv("BENCH_LATENCY_SERVER_PIDS"))
            for (const std::string& word : Split(text, ' '))
                list.push_back(pid_t(std::atoi(word.c_str())));
        return list;
    }();
    double ms = 0;
    for (const pid_t pid : pids)
        ms += CpuMsOf(pid);
    return ms;
}

// One line of the probe: "name=value" words.
struct ProgramState {
    std::map<std::string, std::string> fields;
    const std::string& operator[](const std::string& name) { return fields[name]; }
};

class Probe {
public:
    Probe(const std::string& program, const std::string& folder) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            std::exit(1);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            if (chdir(folder.c_str()) != 0)
                _exit(126);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = toChild[1];
        m_out = fdopen(fromChild[0], "r");
    }
    ~Probe() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    double CpuMs() const { return CpuMsOf(m_pid); }
    ProgramState Ask() {
        ProgramState state;
        if (write(m_in, "?\n", 2) != 2)
            return state;
        char line[4096];
        if (!std::fgets(line, sizeof line, m_out))
            return state;
        for (const std::string& word : Split(line, ' ')) {
            const auto equals = word.find('=');
            if (equals != std::string::npos) {
                std::string value = word.substr(equals + 1);
                while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
                    value.pop_back();
                state.fields[word.substr(0, equals)] = value;
            }
        }
        return state;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    FILE* m_out = nullptr;
};

// One drawing request carried out by the X server into a window.
struct Drawn {
    unsigned long window;
    double at; // ms since the key event
};

class XWatch {
public:
    XWatch() : m_dpy(XOpenDisplay(nullptr)) {
        if (!m_dpy) {
            std::fprintf(stderr, "no X display\n");
            std::exit(1);
        }
        XSetErrorHandler(IgnoreXError);
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(m_dpy, &m_damageEvent, &error) ||
            !XTestQueryExtension(m_dpy, &event, &error, &major, &minor)) {
            std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
            std::exit(1);
        }
        m_root = DefaultRootWindow(m_dpy);
        // New windows (a screen is given a new one each time it is shown,
        // every message box has its own) are watched from their creation on,
        // before they can draw.
        XSelectInput(m_dpy, m_root, SubstructureNotifyMask);
        Window parent = 0, root = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(m_dpy, m_root, &root, &parent, &children, &count);
        for (unsigned i = 0; i < count; ++i)
            Watch(children[i]);
        XFree(children);
        XSync(m_dpy, False);
    }

    // The program's windows are the ones made by the client that made
    // `window` (the title screen's, which the program's one window is);
    // damage in `timerRects` of that window, or in `clockRects` of it or of
    // another window, comes from the timers.
    void SetProgram(unsigned long window, std::vector<Rect> timerRects,
                    std::vector<Rect> clockRects) {
        m_programBase = window & ~ClientIdMask;
        m_title = window;
        m_timerRects = std::move(timerRects);
        m_clockRects = std::move(clockRects);
    }

    // Presses and releases one key, then collects the damage of the
    // program's windows until none has come for BurstGapMs.
    std::vector<Drawn> Press(KeySym key) {
        Drain();
        const KeyCode code = XKeysymToKeycode(m_dpy, key);
        const double start = NowMs();
        m_lastKeyAt = start;
        XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
        XFlush(m_dpy);
        std::vector<Drawn> seen;
        double last = -1;
        for (;;) {
            const double deadline = last < 0 ? start + NoFrameMs : last + BurstGapMs;
            if (NowMs() >= deadline)
                break;
            while (XPending(m_dpy)) {
                XEvent event;
                XNextEvent(m_dpy, &event);
                const double at = NowMs();
                if (event.type == CreateNotify) {
                    Watch(event.xcreatewindow.window);
                    continue;
                }
                if (event.type != m_damageEvent + XDamageNotify)
                    continue;
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                const unsigned long window = damage->drawable;
                if ((window & ~ClientIdMask) != m_programBase || FromTimer(window, damage->area))
                    continue;
                seen.push_back({window, at - start});
                last = at;
            }
            pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
            const double wait = (last < 0 ? start + NoFrameMs : last + BurstGapMs) - NowMs();
            if (wait > 0)
                poll(&fd, 1, std::max(1, int(wait)));
        }
        return seen;
    }

    // When the last key was pressed, in ms of CLOCK_MONOTONIC.
    double LastKeyAt() const { return m_lastKeyAt; }

    void Drain() {
        XSync(m_dpy, False);
        while (XPending(m_dpy)) {
            XEvent event;
            XNextEvent(m_dpy, &event);
            if (event.type == CreateNotify)
                Watch(event.xcreatewindow.window);
        }
    }

private:
    void Watch(Window window) { XDamageCreate(m_dpy, window, XDamageReportRawRectangles); }
    bool FromTimer(unsigned long window, const XRectangle& area) const {
        // The timers' rectangles do not overlap (the title's are one region's);
        // the server may cut a flush of their union into other rectangles, so
        // a damage counts as theirs when they cover it whole.
        const Rect r{area.x, area.y, area.width, area.height};
        long long covered = 0;
        for (const Rect& timer : m_clockRects)
            covered += timer.overlap(r);
        for (const Rect& timer : window == m_title ? m_timerRects : std::vector<Rect>{})
            covered += timer.overlap(r);
        return covered >= 1LL * r.w * r.h;
    }

    Display* m_dpy;
    Window m_root = 0;
    int m_damageEvent = 0;
    unsigned long m_programBase = ~0ul;
    unsigned long m_title = 0;
    double m_lastKeyAt = 0;
    std::vector<Rect> m_timerRects, m_clockRects;
};

// The first and the last damage of `window` in a step; -1 when it drew nothing.
struct StepTime {
    double first = -1, done = -1;
};

StepTime FramesOf(const std::vector<Drawn>& seen, unsigned long window) {
    StepTime time;
    for (const Drawn& d : seen) {
        if (d.window != window)
            continue;
        if (time.first < 0)
            time.first = d.at;
        time.done = d.at;
    }
    return time;
}

struct Figures {
    std::vector<double> first, done, cpu, serverCpu;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

KeySym KeyFor(char c) {
    if (c >= '0' && c <= '9')
        return XK_0 + (c - '0');
    if (c == '-')
        return XK_minus;
    if (c == 'R')
        return XK_Return;
    return XK_space;
}

void WriteClassList(const std::string& folder) {
    const QStringList first = {"Алесь",  "Ганна",   "Зміцер", "Марыля", "Уладзімір",
                               "Ядвіга", "Пятрусь", "Алеся",  "Міхась", "Кастусь"};
    const QStringList last = {"Барысевіч", "Вайцэховіч", "Галубовіч"};
    QByteArray bytes;
    for (int i = 0; i < 30; ++i)
        bytes += ToCp1251(first[i % first.size()] + u' ' + last[i / first.size()]) + "\r\n";
    std::ofstream(folder + "/9a.kl", std::ios::binary).write(bytes.constData(), bytes.size());
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROBE BACKGROUND ROUNDS LABEL [bare]\n", argv[0]);
        return 2;
    }
    // "bare": PROBE is bench_bare_screens, whose one screen is shown and hidden.
    const bool bare = argc > 5 && std::string(argv[5]) == "bare";
    const std::string program = argv[1];
    const int rounds = std::max(1, std::atoi(argv[3]));
    const std::string label = argv[4];
    char folderTemplate[] = "/tmp/bench_latency_XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    std::filesystem::copy_file(argv[2], folder + "/" + BackgroundFileName);
    WriteClassList(folder);

    XWatch screen;
    Probe probe(program, folder);
    ProgramState state;
    for (int wait = 0; wait < 200 && state["active"] != "Form0"; ++wait) {
        usleep(50000);
        state = probe.Ask();
    }
    if (state["active"] != "Form0") {
        std::fprintf(stderr, "the title screen did not come up\n");
        return 1;
    }
    usleep(300000);
    state = probe.Ask();
    {
        std::vector<Rect> ticks, clock;
        for (const std::string& r : Split(state["tick"], ';'))
            ticks.push_back(ParseRect(r));
        for (const std::string& r : Split(state["clock"], ';'))
            clock.push_back(ParseRect(r));
        screen.SetProgram(std::stoul(state["title"]), ticks, clock);
    }

    // The program's CPU time in the last key's step (the probe's answers
    // come after it and are not counted).
    double stepCpu = 0, stepServerCpu = 0;
    const auto press = [&](KeySym key) {
        const double before = probe.CpuMs(), serverBefore = ServerCpuMs();
        std::vector<Drawn> seen = screen.Press(key);
        stepCpu = probe.CpuMs() - before;
        stepServerCpu = ServerCpuMs() - serverBefore;
        return seen;
    };
    std::map<std::string, Figures> steps;
    std::vector<std::string> order;
    bool failed = false;
    // After a step: the screen `active` must be in front (waited for a
    // little, since activation may follow the frame), and the step's time is
    // that of its frames in the window of the screen in front.
    const auto step = [&](const std::string& name, const std::vector<Drawn>& seen,
                          const char* active, bool counted) {
        state = probe.Ask();
        // "(modal)" is any box over the screens.
        const auto inFront = [&] {
            return !active || (std::string(active) == "(modal)" ? state["modal"] == "1"
                                                                : state["active"] == active);
        };
        for (int wait = 0; wait < 20 && !inFront(); ++wait) {
            usleep(50000);
            state = probe.Ask();
        }
        if (std::getenv("BENCH_LATENCY_TRACE"))
            std::fprintf(stderr,
                         "%s: active=%s window=%s focus=%s group=%s, %zu damages, key at "
                         "%.3f ms, last damage %.3f ms after it\n",
                         name.c_str(), state["active"].c_str(), state["window"].c_str(),
                         state["focus"].c_str(), state["group"].c_str(), seen.size(),
                         screen.LastKeyAt(), seen.empty() ? -1.0 : seen.back().at);
        if (!inFront()) {
            std::fprintf(stderr, "after \"%s\": %s is in front, not %s\n", name.c_str(),
                         state["active"].c_str(), active);
            std::exit(1);
        }
        if (!counted || name.empty())
            return;
        const StepTime t = FramesOf(seen, std::stoul(state["window"]));
        if (t.done < 0) {
            std::fprintf(stderr, "step \"%s\": no frame\n", name.c_str());
            failed = true;
            return;
        }
        if (!steps.count(name))
            order.push_back(name);
        steps[name].first.push_back(t.first);
        steps[name].done.push_back(t.done);
        steps[name].cpu.push_back(stepCpu);
        steps[name].serverCpu.push_back(stepServerCpu);
    };

    // Round 0 warms up: every screen and box shown once, not counted.
    for (int round = 0; bare && round <= rounds; ++round) {
        step("bare window shown", press(XK_space), "Screen", round > 0);
        step("bare window hidden", press(XK_Escape), "Form0", round > 0);
        usleep(100000);
    }
    for (int round = 0; !bare && round <= rounds; ++round) {
        const bool counted = round > 0;
        step("title -> registration", press(XK_space), "kto", counted);
        step("class list file chosen (30 pupils)", press(XK_Down), "kto", counted);
        press(XK_Return); // to the names, the first one highlighted
        press(XK_Down);
        press(XK_Return); // chosen: "Далей" has the keyboard
        step("registration -> first task", press(XK_Return), "Test", counted);
        // The early-finish box, asked and answered No (its default button).
        step("early-finish box opened", press(XK_Escape), "(modal)", counted);
        step("early-finish box answered", press(XK_Return), "Test", counted);
        int tasks = 0;
        while (state["finished"] == "0" && tasks < static_cast<int>(std::size(TaskSequence))) {
            const std::string group = state["group"];
            const bool numberField = state["kind"] == "2" || state["kind"] == "3";
            for (char c : state["answer"])
                step(numberField && c != 'R' ? "digit typed into a number field" : "",
                     press(KeyFor(c)), "Test", counted);
            press(XK_Return); // "Далей" has the keyboard
            ++tasks;
            const std::vector<Drawn> seen = press(XK_Return);
            state = probe.Ask();
            if (state["finished"] == "1") {
                step("last task -> results", seen, "Form1", counted);
                break;
            }
            step(state["group"] == group ? "\"Далей\" -> next task, group " + group
                                         : "\"Далей\" -> group " + group + " -> " + state["group"],
                 seen, "Test", counted);
        }
        for (int tab = 0; tab < 4 && state["focus"] != "Button1"; ++tab)
            step("", press(XK_Tab), "Form1", counted);
        step("results -> title", press(XK_space), "Form0", counted);
        usleep(100000);
    }

    std::printf("%-10s %-40s %9s %9s %9s %9s %9s %9s   goal\n", label.c_str(),
                "step (key to frame, ms)", "median", "worst", "1st med", "1st worst", "cpu med",
                "X+wm cpu");
    for (const std::string& name : order) {
        const Figures& f = steps[name];
        const bool digit = name.rfind("digit", 0) == 0;
        const double goalMedian = digit ? 2 : 8, goalWorst = digit ? 2 : 16;
        const double median = Median(f.done), worst = Worst(f.done);
        std::printf("%-10s %-40s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f   %s (n=%zu)\n", label.c_str(),
                    name.c_str(), median, worst, Median(f.first), Worst(f.first), Median(f.cpu),
                    Median(f.serverCpu),
                    median <= goalMedian && worst <= goalWorst ? "met" : "MISSED", f.done.size());
    }
    std::filesystem::remove_all(folder);
    return failed ? 1 : 0;
}
