#pragma once
// The answer area's radio buttons keep their one choice themselves (so that
// it can be taken back), which makes the toolkit announce them as check
// boxes. This factory gives every radio button the radio button's role.
#include <QAccessible>

void InstallRadioButtonAccessibility();
