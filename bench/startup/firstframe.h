#pragma once
// What the start-up benchmarks report: the time from the launch of the
// process to the first frame of a window painted and handed to the screen,
// and the resident memory at that moment. Printed as one line on stdout:
//   first_frame_ms=<milliseconds> rss_kib=<KiB> rss_all_kib=<KiB>
// (rss_all_kib once the event loop runs, after whatever start-up builds
// behind the first frame) and then the event loop is left.
#include <QtGlobal>

class QWidget;

// The launch moment: argv[1] when the launching program passes its
// CLOCK_MONOTONIC reading in nanoseconds, otherwise the process start time
// from /proc/self/stat (10 ms steps).
qint64 LaunchNanoseconds(int argc, char** argv);
qint64 MonotonicNanoseconds();
qint64 ResidentKiB();

// Watches `window` for its first paint event; once that frame is complete
// (the next turn of the event loop), prints the line and quits.
void ReportFirstFrame(QWidget* window, qint64 launchNs);
// The same for the first frame of any window of the program (its first widget
// painted, which for a window that its children cover is a child); set up before
// the window is created.
void ReportFirstFrameOfAnyWindow(qint64 launchNs);
