#pragma once
#include <QTranslator>

// Qt ships no Belarusian translation: this supplies the few strings of Qt's
// own that a pupil can see (message box buttons, a field's context menu).
class BelarusianQtStrings : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
