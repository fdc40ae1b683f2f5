#include "testscreen/keyfilter.h"

namespace {
bool IsDigit(QChar key) {
    return key >= u'0' && key <= u'9';
}

// "-" starts a number or its exponent: after nothing, after the field's
// blank, or straight after the first lower-case "e".
bool MinusFits(const QString& text) {
    if (text.isEmpty() || text == u" ")
        return true;
    const qsizetype firstE = text.indexOf(u'e');
    return firstE >= 0 && firstE == text.size() - 1;
}

bool ExponentFits(const QString& text) {
    return !text.isEmpty() && !text.contains(u'e') && !text.contains(u'E');
}
} // namespace

InputKeyDecision DecideInputKey(QChar key, const QString& text, bool firstField,
                                std::uint8_t kind) {
    const char16_t c = key.unicode();
    if (c == KeyBackspace || IsDigit(key))
        return InputKeyDecision::Accept;
    if (c == KeyEnter) {
        if (firstField && kind == akTwoNumbers)
            return InputKeyDecision::FocusInputEdit2;
        return InputKeyDecision::FocusButton1;
    }
    if (c == KeyEsc)
        return InputKeyDecision::AskEarlyFinish;
    bool fits = false;
    if (c == u',' || c == u'.')
        fits = !text.contains(u'.'); // only a full stop blocks a second separator
    else if (c == u'-')
        fits = MinusFits(text);
    else if (c == u'e' || c == u'E')
        fits = ExponentFits(text);
    return fits ? InputKeyDecision::Accept : InputKeyDecision::Refuse;
}

CheckKeyDecision DecideCheckKey(QChar key, std::uint8_t kind, int optionCount,
                                const std::array<bool, MaxOptions + 1>& radioTicked) {
    using Action = CheckKeyDecision::Action;
    const char16_t c = key.unicode();
    if (c == KeyEnter)
        return {Action::FocusButton1, 0};
    if (c == KeyEsc)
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
