#include "shell/titlekeys.h"

#include <algorithm>
#include <array>

namespace {

// Keys that leave the title screen as it is. The rule behind the list comes
// from the keyboard's virtual-key numbering, where the control keys lie below
// 32: everything from 32 up opens the registration, except the two logo keys
// and the menu key. In Qt names:
//
//   virtual key            Qt key                          action
//   -------------------    ----------------------------    ----------------
//   Esc (27)               Key_Escape                      ask to quit
//   Cancel (3)             Key_Cancel                      nothing
//   Backspace (8)          Key_Backspace                   nothing
//   Tab (9)                Key_Tab, Key_Backtab            nothing
//   Clear (12)             Key_Clear (keypad 5, no NumLk)  nothing
//   Return (13)            Key_Return, Key_Enter           nothing
//   Shift (16)             Key_Shift                       nothing
//   Control (17)           Key_Control                     nothing
//   Menu/Alt (18)          Key_Alt, Key_AltGr              nothing
//   Pause (19)             Key_Pause                       nothing
//   Capital (20)           Key_CapsLock                    nothing
//   Kana .. ModeChange     Key_Kana_*, Key_Hangul*, Key_   nothing
//     (21..31, IME keys)     Kanji, Key_Henkan, Key_
//                            Muhenkan, Key_Mode_switch ...
//   LWin, RWin (91, 92)    Key_Super_L, Key_Super_R,       nothing
//                          Key_Meta (the logo key's name
//                          on some keyboards), Key_Hyper_*
//   Apps (93)              Key_Menu                        nothing
//   Space (32) and up      Key_Space, letters, digits,     open registration
//                          arrows, Home/End/PgUp/PgDn,
//                          Insert, Delete, Print, F1..F35,
//                          keypad, media and browser keys,
//                          NumLock (144), ScrollLock (145)
//   no virtual key         Key_unknown                     nothing
//
// NumLock and ScrollLock sit above 32 in that numbering, so they open the
// registration like any other ordinary key.
constexpr std::array DoNothingKeys{
    Qt::Key_unknown,    Qt::Key_Cancel,       Qt::Key_Backspace,
    Qt::Key_Tab,        Qt::Key_Backtab,      Qt::Key_Clear,
    Qt::Key_Return,     Qt::Key_Enter,        Qt::Key_Shift,
    Qt::Key_Control,    Qt::Key_Alt,          Qt::Key_AltGr,
    Qt::Key_Pause,      Qt::Key_CapsLock,     Qt::Key_Kana_Lock,
    Qt::Key_Kana_Shift, Qt::Key_Kanji,        Qt::Key_Henkan,
    Qt::Key_Muhenkan,   Qt::Key_Mode_switch,  Qt::Key_Zenkaku_Hankaku,
    Qt::Key_Hangul,     Qt::Key_Hangul_Hanja, Qt::Key_Hangul_Start,
    Qt::Key_Hangul_End, Qt::Key_Eisu_toggle,  Qt::Key_Super_L,
    Qt::Key_Super_R,    Qt::Key_Meta,         Qt::Key_Hyper_L,
    Qt::Key_Hyper_R,    Qt::Key_Menu,
};

} // namespace

TitleKeyAction ClassifyTitleKey(Qt::Key key) {
    if (key == Qt::Key_Escape)
        return TitleKeyAction::AskQuit;
    if (std::find(DoNothingKeys.begin(), DoNothingKeys.end(), key) != DoNothingKeys.end())
        return TitleKeyAction::Nothing;
    return TitleKeyAction::OpenRegistration;
}
