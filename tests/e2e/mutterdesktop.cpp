// mutter: keys and pixels through the X server it draws into.
#include "mutterdesktop.h"

#include <QTest>

#include "xserver.h"

MutterDesktop::MutterDesktop()
    : m_output(std::make_unique<XServer>(qgetenv("VORNALY_GRAB_DISPLAY"))) {}

MutterDesktop::~MutterDesktop() = default;

QString MutterDesktop::ready() {
    return m_output->connected()
               ? QString()
               : QStringLiteral("no X server of mutter's output (VORNALY_GRAB_DISPLAY)");
}

void MutterDesktop::key(const QString& name, const QStringList& modifiers) {
    for (const QString& modifier : modifiers)
        m_output->hold(modifier.toLatin1().constData(), true);
    if (!modifiers.isEmpty())
        QTest::qWait(150);
    m_output->key(name.toLatin1().constData());
    if (!modifiers.isEmpty())
        QTest::qWait(300);
    for (const QString& modifier : modifiers)
        m_output->hold(modifier.toLatin1().constData(), false);
}

QImage MutterDesktop::grab() {
    return m_output->grab();
}

QList<DesktopDetour> MutterDesktop::detours() {
    // GNOME's keys: the switcher, the switch among one program's windows
    // (Alt+`), and Super+H, which hides the window in front; the switcher
    // brings it back.
    const auto switcher = [this] { key(QStringLiteral("Tab"), {QStringLiteral("Alt_L")}); };
    return switcherTwice() +
           QList<DesktopDetour>{
               {QStringLiteral("switch-among-windows"),
                [this] { key(QStringLiteral("grave"), {QStringLiteral("Alt_L")}); },
                {}},
               {QStringLiteral("hide"),
                [this] { key(QStringLiteral("h"), {QStringLiteral("Super_L")}); }, switcher},
           };
}
