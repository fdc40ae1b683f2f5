// sway: keys by wtype, pixels by grim, windows by swaymsg's tree.
#include "swaydesktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QString WtypeModifier(const QString& keysym) {
    if (keysym.startsWith(QLatin1String("Alt")))
        return QStringLiteral("alt");
    if (keysym.startsWith(QLatin1String("Super")))
        return QStringLiteral("logo");
    if (keysym.startsWith(QLatin1String("Shift")))
        return QStringLiteral("shift");
    return QStringLiteral("ctrl");
}

// sway's windows of one workspace in the order it draws them: the tiled
// ones, the floating ones over them, a full-screen one over all.
void CollectWindows(const QJsonObject& node, bool onShownWorkspace, QList<ShownWindow>& tiled,
                    QList<ShownWindow>& floating, QList<ShownWindow>& fullScreen, qint64 program,
                    bool isFloating = false) {
    const QString type = node[QLatin1String("type")].toString();
    bool shown = onShownWorkspace;
    if (type == QLatin1String("workspace"))
        shown = node[QLatin1String("name")].toString() != QLatin1String("__i3_scratch");
    if (node.contains(QLatin1String("pid"))) {
        const QJsonObject rect = node[QLatin1String("rect")].toObject();
        ShownWindow window;
        window.caption = node[QLatin1String("name")].toString();
        window.place =
            QRect(rect[QLatin1String("x")].toInt(), rect[QLatin1String("y")].toInt(),
                  rect[QLatin1String("width")].toInt(), rect[QLatin1String("height")].toInt());
        window.ours = node[QLatin1String("pid")].toInteger() == program;
        window.active = node[QLatin1String("focused")].toBool();
        window.visible = shown && node[QLatin1String("visible")].toBool();
        window.fullScreen = node[QLatin1String("fullscreen_mode")].toInt() != 0;
        window.urgent = node[QLatin1String("urgent")].toBool();
        (window.fullScreen ? fullScreen : isFloating ? floating : tiled) << window;
    }
    for (const QJsonValue child : node[QLatin1String("nodes")].toArray())
        CollectWindows(child.toObject(), shown, tiled, floating, fullScreen, program, isFloating);
    for (const QJsonValue child : node[QLatin1String("floating_nodes")].toArray())
        CollectWindows(child.toObject(), shown, tiled, floating, fullScreen, program, true);
}

} // namespace

void SwayDesktop::key(const QString& name, const QStringList& modifiers) {
    // Each wtype is a keyboard of its own: sway hands the program its first
    // key as already down when it gives it the keyboard, and Qt takes no
    // press from that. A Shift first, which no screen acts on, is that key.
    QStringList arguments{QStringLiteral("-k"), QStringLiteral("Shift_L")};
    for (const QString& modifier : modifiers)
        arguments << QStringLiteral("-M") << WtypeModifier(modifier) << QStringLiteral("-s")
                  << QStringLiteral("150");
    arguments << QStringLiteral("-k") << name;
    for (const QString& modifier : modifiers)
        arguments << QStringLiteral("-s") << QStringLiteral("300") << QStringLiteral("-m")
                  << WtypeModifier(modifier);
    CommandOutput(QStringLiteral("wtype"), arguments);
}

QImage SwayDesktop::grab() {
    return QImage::fromData(
        CommandOutput(QStringLiteral("grim"),
                      {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")}));
}

std::optional<QList<ShownWindow>> SwayDesktop::windows() {
    const QJsonDocument tree = QJsonDocument::fromJson(CommandOutput(
        QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}));
    if (!tree.isObject())
        return std::nullopt;
    QList<ShownWindow> tiled, floating, fullScreen;
    CollectWindows(tree.object(), true, tiled, floating, fullScreen, m_program);
    return tiled + floating + fullScreen;
}

QList<DesktopDetour> SwayDesktop::detours() {
    // The keys run_wayland.sh binds: the next window, another workspace and back.
    return switcherTwice() +
           QList<DesktopDetour>{
               {QStringLiteral("other-workspace"),
                [this] { key(QStringLiteral("2"), {QStringLiteral("Super_L")}); },
                [this] { key(QStringLiteral("1"), {QStringLiteral("Super_L")}); }},
           };
}
