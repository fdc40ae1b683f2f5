#pragma once
// The 16 x 16 pictures of the registration screen's two buttons, drawn here.
#include <QIcon>

// A green walking figure: the usual picture of a button that goes back or skips.
QIcon BackButtonIcon();

// A black figure walking to the right over a cyan (upper) and yellow (lower)
// field; its disabled state is a grey outline of the same picture.
QIcon ContinueButtonIcon();
