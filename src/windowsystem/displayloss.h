#pragma once
// The X server going away (a log-out, a crash of the server): Qt then ends
// the process at once with exit(1), from inside the event loop, and runs no
// handler of the program's own. The one sign it gives before is its warning
// that the X11 connection broke; seeing it, `onLoss` runs (the program writes
// what it owes). An exit handler runs it as well, should the warning ever
// change its words; `onLoss` must do its work only once.
#include <functional>

void WatchDisplayLoss(std::function<void()> onLoss);
