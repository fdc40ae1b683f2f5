#pragma once
// The texts of the registration screen.
#include <QString>

namespace KtoTexts {

inline QString WindowTitle() {
    return QStringLiteral("Знаёмства.");
}
inline QString Heading() {
    return QStringLiteral("Рэгістрацыя вучня");
}
inline QString FilesHeading() {
    return QStringLiteral("Выбар класа.");
}
inline QString FilesTip() {
    return QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбны файл.");
}
inline QString NamesTip() {
    return QStringLiteral(
        "Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбнае прозвішча.");
}
inline QString NamesHeading() {
    return QStringLiteral("Спіс выбранага класа.");
}
inline QString BackCaption() {
    return QStringLiteral("&Вяртанне");
}
inline QString ContinueCaption() {
    return QStringLiteral("&Далей");
}
inline QString FileReadStatus() {
    return QStringLiteral("Выбраны файл: ");
}
inline QString ChoiceStatus() {
    return QStringLiteral("Зроблены выбар: ");
}
// Ends with the word Enter in double quotes and a full stop.
inline QString HelpText() {
    return QStringLiteral("Для перамяшчэння паміж палямі выкарыстоўвайце мыш ці клавішу Tab (акорд "
                          "Shіft+Tab). Вылучэнне "
                          "патрэбнага элемента можно рабіць клікам мышкі ці курсорнымі клавішамі. "
                          "Для выбару вылучанага "
                          "элемента выкарыстоўвайце двайны клік мышкай ці клавішу "
                          "\"Enter\".");
}
// The box shown when a class list file fails part-way through reading.
inline QString ReadErrorText() {
    return QStringLiteral(
        "Памылка ўводу-вываду пры чытанні файла «%1». Прачытаны толькі пачатак спіса.");
}

} // namespace KtoTexts
