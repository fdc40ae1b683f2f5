#pragma once
// The sheet's own texts, in Belarusian, as the teacher reads them.
#include "sheet/sheetinputs.h"

#include <QString>

namespace SheetText {
inline const QString Title = QStringLiteral("Класны ліст");
inline const QString Made = QStringLiteral("Складзены");
inline const QString Folders = QStringLiteral("Папкі");
inline const QString ResultsFiles = QStringLiteral("файлаў вынікаў");
inline const QString Runs = QStringLiteral("вынікаў");
inline const QString Copies =
    QStringLiteral("Знойдзена яшчэ раз у копіях і ўлічана адзін раз: вынікаў");
inline const QString CopiedBlocks = QStringLiteral("блокаў пратакола");
inline const QString Class = QStringLiteral("Клас");
inline const QString ClassLists = QStringLiteral("Спіс");
inline const QString Tested = QStringLiteral("Праверана вучняў");
inline const QString Of = QStringLiteral("з");
inline const QString Mean = QStringLiteral("Сярэдняя адзнака");
inline const QString Median = QStringLiteral("Медыяна адзнак");
inline const QString Distribution =
    QStringLiteral("Размеркаванне адзнак (апошняя адзнака кожнага вучня)");
inline const QString PupilsWithMark = QStringLiteral("вучняў з адзнакай");
inline const QString Number = QStringLiteral("№");
inline const QString Pupil = QStringLiteral("Вучань");
inline const QString DateTime = QStringLiteral("Дата і час");
inline const QString Computer = QStringLiteral("Камп'ютар");
inline const QString Score = QStringLiteral("Балы з 20");
inline const QString Seconds = QStringLiteral("Час, с");
inline const QString Mark = QStringLiteral("Адзнака");
inline const QString LastMark = QStringLiteral("Апошняя адзнака");
inline const QString BestMark = QStringLiteral("Лепшая адзнака");
inline const QString Note = QStringLiteral("Заўвага");
inline const QString Absent = QStringLiteral("адсутнічаў");
inline const QString Repeated = QStringLiteral("паўторна, спроб:");
inline const QString Protocol = QStringLiteral("пратакол");
inline const QString Unlisted = QStringLiteral("Вучні, якіх няма ў спісах класаў");
inline const QString NoUnlisted = QStringLiteral("Усе вынікі належаць вучням са спісаў.");
inline const QString Protocols = QStringLiteral("Пратаколы");
inline const QString BackToRow = QStringLiteral("да радка ў табліцы");
inline const QString CutShort = QStringLiteral("блок абрэзаны");
inline const QString Line = QStringLiteral("радок");
inline const QString NotRead = QStringLiteral("Не прачытана");
inline const QString NotReadNotice = QStringLiteral("Не ўсё прачытана:");
inline const QString EverythingRead = QStringLiteral("Усё прачытана.");
inline const QString File = QStringLiteral("Файл");
inline const QString LineNumber = QStringLiteral("Радок");
inline const QString Reason = QStringLiteral("Прычына");
inline const QString Text = QStringLiteral("Тэкст");
inline const QString OtherFiles = QStringLiteral("Іншыя файлы");
inline const QString OtherFilesNote =
    QStringLiteral("Гэтыя файлы не пачынаюцца з радка вынікаў і не чыталіся:");

inline QString ReasonText(NotReadReason reason) {
    switch (reason) {
    case NotReadReason::FolderUnreadable:
        return QStringLiteral("папку немагчыма прачытаць");
    case NotReadReason::FileUnreadable:
        return QStringLiteral("файл немагчыма адкрыць");
    case NotReadReason::ReadBrokenOff:
        return QStringLiteral("чытанне файла перарвалася");
    case NotReadReason::UnknownEncoding:
        return QStringLiteral("невядомае кадаванне");
    case NotReadReason::NotAResultsLine:
        return QStringLiteral("не радок вынікаў");
    case NotReadReason::OutsideProtocolBlock:
        return QStringLiteral("радок па-за блокам пратакола");
    case NotReadReason::ProtocolBlockCutShort:
        return QStringLiteral("блок пратакола абрэзаны");
    }
    return {};
}
} // namespace SheetText
