#include "windowsystem/screenfit.h"

// Only the X server's windows come out a pixel too large at fractional scales.
void FitWindowToScreen(QWidget*) {}
