#pragma once
// The program's name, as its boxes and the desktop show it.
inline constexpr char ApplicationCaption[] = "Vornaly";
