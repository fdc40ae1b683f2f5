#pragma once
// The sheet's own texts, in Belarusian, as the teacher reads them.
#include "sheet/sheetinputs.h"

#include <QString>

namespace SheetTexts {
inline QString Title() {
    return QStringLiteral("Класны ліст");
}
inline QString Made() {
    return QStringLiteral("Складзены");
}
inline QString Folders() {
    return QStringLiteral("Папкі");
}
inline QString ResultsFiles() {
    return QStringLiteral("файлаў вынікаў");
}
inline QString Runs() {
    return QStringLiteral("вынікаў");
}
inline QString Copies() {
    return QStringLiteral("Знойдзена яшчэ раз у копіях і ўлічана адзін раз: вынікаў");
}
inline QString CopiedBlocks() {
    return QStringLiteral("блокаў пратакола");
}
inline QString Class() {
    return QStringLiteral("Клас");
}
inline QString ClassLists() {
    return QStringLiteral("Спіс");
}
inline QString Tested() {
    return QStringLiteral("Праверана вучняў");
}
inline QString Of() {
    return QStringLiteral("з");
}
inline QString Mean() {
    return QStringLiteral("Сярэдняя адзнака");
}
inline QString Median() {
    return QStringLiteral("Медыяна адзнак");
}
inline QString Distribution() {
    return QStringLiteral("Размеркаванне адзнак (апошняя адзнака кожнага вучня)");
}
inline QString PupilsWithMark() {
    return QStringLiteral("вучняў з адзнакай");
}
inline QString Number() {
    return QStringLiteral("№");
}
inline QString Pupil() {
    return QStringLiteral("Вучань");
}
inline QString DateTime() {
    return QStringLiteral("Дата і час");
}
inline QString Computer() {
    return QStringLiteral("Камп'ютар");
}
inline QString Score() {
    return QStringLiteral("Балы з 20");
}
inline QString Seconds() {
    return QStringLiteral("Час, с");
}
inline QString Mark() {
    return QStringLiteral("Адзнака");
}
inline QString LastMark() {
    return QStringLiteral("Апошняя адзнака");
}
inline QString BestMark() {
    return QStringLiteral("Лепшая адзнака");
}
inline QString Note() {
    return QStringLiteral("Заўвага");
}
inline QString Absent() {
    return QStringLiteral("адсутнічаў");
}
inline QString Repeated() {
    return QStringLiteral("паўторна, спроб:");
}
inline QString Protocol() {
    return QStringLiteral("пратакол");
}
inline QString Unlisted() {
    return QStringLiteral("Вучні, якіх няма ў спісах класаў");
}
inline QString NoUnlisted() {
    return QStringLiteral("Усе вынікі належаць вучням са спісаў.");
}
inline QString Protocols() {
    return QStringLiteral("Пратаколы");
}
inline QString BackToRow() {
    return QStringLiteral("да радка ў табліцы");
}
inline QString CutShort() {
    return QStringLiteral("блок абрэзаны");
}
inline QString Line() {
    return QStringLiteral("радок");
}
inline QString NotRead() {
    return QStringLiteral("Не прачытана");
}
inline QString NotReadNotice() {
    return QStringLiteral("Не ўсё прачытана:");
}
inline QString EverythingRead() {
    return QStringLiteral("Усё прачытана.");
}
inline QString File() {
    return QStringLiteral("Файл");
}
inline QString LineNumber() {
    return QStringLiteral("Радок");
}
inline QString Reason() {
    return QStringLiteral("Прычына");
}
inline QString Text() {
    return QStringLiteral("Тэкст");
}
inline QString OtherFiles() {
    return QStringLiteral("Іншыя файлы");
}
inline QString OtherFilesNote() {
    return QStringLiteral("Гэтыя файлы не пачынаюцца з радка вынікаў і не чыталіся:");
}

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
} // namespace SheetTexts
