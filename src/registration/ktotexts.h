#pragma once
// The texts of the registration screen.
#include <QString>

inline const QString KtoWindowTitle = QStringLiteral("Знаёмства.");
inline const QString KtoHeading = QStringLiteral("Рэгістрацыя вучня");
inline const QString KtoFilesHeading = QStringLiteral("Выбар класа.");
inline const QString KtoFilesTip =
    QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбны файл.");
inline const QString KtoNamesTip =
    QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбнае прозвішча.");
inline const QString KtoNamesHeading = QStringLiteral("Спіс выбранага класа.");
inline const QString KtoBackCaption = QStringLiteral("&Вяртанне");
inline const QString KtoContinueCaption = QStringLiteral("&Далей");
inline const QString KtoFileReadStatus = QStringLiteral("Выбраны файл: ");
inline const QString KtoChoiceStatus = QStringLiteral("Зроблены выбар: ");
// Ends with the word Enter in double quotes and a full stop.
inline const QString KtoHelpText = QStringLiteral(
    "Для перамяшчэння паміж палямі выкарыстоўвайце мыш ці клавішу Tab (акорд Shіft+Tab). Вылучэнне "
    "патрэбнага элемента можно рабіць клікам мышкі ці курсорнымі клавішамі. Для выбару вылучанага "
    "элемента выкарыстоўвайце двайны клік мышкай ці клавішу "
    "\"Enter\".");
// The box shown when a class list file fails part-way through reading.
inline const QString KtoErrorCaption = QStringLiteral("Vornaly");
inline const QString KtoReadErrorText =
    QStringLiteral("Памылка ўводу-вываду пры чытанні файла «%1». Прачытаны толькі пачатак спіса.");
