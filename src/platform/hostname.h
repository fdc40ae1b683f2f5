#pragma once
#include <QString>

// The computer's name as the operating system reports it (may be empty);
// a name that is not valid UTF-8 is read as Windows-1251.
QString ComputerName();
