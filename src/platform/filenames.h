#pragma once
// The names of the files the program keeps in its working folder. Plain
// ASCII, so one spelling serves text and byte-string file names alike.
#include <QString>

// One block per closing of the results screen.
inline constexpr char ProtocolFileName[] = "Protokol";
// The tiled background of the title screen; the program works without it.
inline constexpr char BackgroundFileName[] = "bor6.bmp";
// A class list is any file with this ending, in any letter case: "9a.kl".
inline constexpr char ClassListEnding[] = ".kl";
// Used instead of the computer's name when that name is empty or would not
// name a plain file of its own in the working directory.
inline constexpr char FallbackResultsFileName[] = "Vyniki";

// Whether a computer's name can name its results file: a plain file of its
// own in the working directory, not hidden, not blank, not one of the
// program's other files.
bool CanNameResultsFile(const QString& name);
// "Protokol" or a name the results file may have: the only files the
// program writes records into.
bool IsRecordFileName(const QString& name);
