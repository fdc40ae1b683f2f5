#pragma once
// The window titles the four screens carry: the window manager's names for
// them, by which the tests that drive the program from outside find them.
#include "registration/ktotexts.h"
#include "results/resultstexts.h"
#include "shell/titletexts.h"
#include "testscreen/testtexts.h"

#include <QString>

inline const QString TitleName = TitleTexts::WindowTitle();
inline const QString RegistrationName = KtoTexts::WindowTitle();
inline const QString TestName = TestTexts::WindowTitleText();
inline const QString ResultsName = ResultsTexts::WindowTitle();
