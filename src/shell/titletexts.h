#pragma once
// The fixed texts of the title screen.
#include <QString>

namespace TitleTexts {

// Window title (the window has no title bar to show it).
inline QString WindowTitle() {
    return QStringLiteral(u"Тытульная застаўка");
}
// Label1.
inline QString Heading() {
    return QStringLiteral(u"Камп'ютарны кантроль ведаў");
}
// Label2.
inline QString Subject() {
    return QStringLiteral(u"Фізіка");
}
// Label3.
inline QString ClassName() {
    return QStringLiteral(u"9 клас");
}
// Label4, first line.
inline QString TopicFirstLine() {
    return QStringLiteral(u"Вектары.");
}
// Label4, second line.
inline QString TopicSecondLine() {
    return QStringLiteral(u"Дзеянні над вектарамі");
}
// Label4: both lines joined by a carriage return, as the label holds them.
inline QString TopicText() {
    return TopicFirstLine() + QChar(13) + TopicSecondLine();
}
// Label5.
inline QString School() {
    return QStringLiteral(u"Зарвіль");
}
// Label7.
inline QString Year() {
    return QStringLiteral(u"2011 г.");
}
// The scrolling prompt: 129 characters, blanks included.
inline QString TickerMessage() {
    return QStringLiteral(u"    Для працягу работы націсніце любую клавішу...       Націсканне "
                          u"клавішы Esc азначае завяршэнне работы тесціруючай праграмы.   ");
}
// The question of the Esc box.
inline QString QuitQuestion() {
    return QStringLiteral(u"Вы сапраўды жадаеце скончыць работу з праграмай?");
}
// Label6: the author line.
inline QString Author() {
    return QStringLiteral(u"Настаўнік фізікі");
}

} // namespace TitleTexts
