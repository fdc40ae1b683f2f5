#pragma once
// What the program sets for itself on one operating system before anything
// else runs (before the application object and its first pattern).
void PrepareForSystem();
