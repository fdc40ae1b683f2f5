#include "testscreen/keyfilter.h"

#include <algorithm>

namespace {
bool IsDigit(QChar key) {
    return key >= u'0' && key <= u'9';
}

// The exponent letter: Latin or Cyrillic, since the number instruction names
// the Cyrillic one and a pupil types it with the Cyrillic layout active.
constexpr char16_t CyrillicE = 0x0435, CyrillicCapitalE = 0x0415;

bool IsLowerExponentLetter(QChar c) {
    return c == u'e' || c == CyrillicE;
}

bool IsExponentLetter(QChar c) {
    return IsLowerExponentLetter(c) || c == u'E' || c == CyrillicCapitalE;
}

// "-" starts a number or its exponent: after nothing, after the field's
// blank, or straight after the first lower-case exponent letter.
bool MinusFits(const QString& text) {
    if (text.isEmpty() || text == u" ")
        return true;
    const auto firstE = std::find_if(text.begin(), text.end(), IsLowerExponentLetter);
    return firstE != text.end() && firstE == text.end() - 1;
}

bool ExponentFits(const QString& text) {
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), IsExponentLetter);
}
} // namespace

InputKeyDecision DecideInputKey(QChar key, const QString& text, bool firstField,
                                std::uint8_t kind) {
    const char16_t c = key.unicode();
    if (key == BackspaceCharacter || IsDigit(key))
        return InputKeyDecision::Accept;
    if (key == EnterCharacter) {
        if (firstField && kind == akTwoNumbers)
            return InputKeyDecision::FocusInputEdit2;
        return InputKeyDecision::FocusButton1;
    }
    if (key == EscCharacter)
        return InputKeyDecision::AskEarlyFinish;
    bool fits = false;
    if (c == u',' || c == u'.')
        fits = !text.contains(u'.'); // only a full stop blocks a second separator
    else if (c == u'-')
        fits = MinusFits(text);
    else if (IsExponentLetter(key))
        fits = ExponentFits(text);
    return fits ? InputKeyDecision::Accept : InputKeyDecision::Refuse;
}

CheckKeyDecision DecideCheckKey(QChar key, std::uint8_t kind, int optionCount,
                                const std::array<bool, MaxOptions + 1>& radioTicked) {
    using Action = CheckKeyDecision::Action;
    const char16_t c = key.unicode();
    if (key == EnterCharacter)
        return {Action::FocusButton1, 0};
    if (key == EscCharacter)
        return {Action::AskEarlyFinish, 0};
    if (c < u'1' || c > u'9')
        return {};
    const int d = c - u'0';
    if (d > optionCount || d > MaxOptions)
        return {};
    if (kind == akSeveral)
        return {Action::ToggleCheck, d};
    if (kind == akOne)
        return {radioTicked[d] ? Action::UntickRadio : Action::TickRadio, d};
    return {};
}

int ArrowTarget(int position, bool forward, int count) {
    if (count <= 0)
        return position;
    const int zeroBased = (position - 1 + (forward ? 1 : -1) + count) % count;
    return zeroBased + 1;
}
