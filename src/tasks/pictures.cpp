#include "tasks/pictures.h"

#include <QHash>

#include "tasks/picture3tables.h"
#include "tasks/picture4tables.h"
#include "tasks/picturedrawing.h"
#include "tasks/picturetables.h"

QStringList TaskPictureNames() {
    return {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4", "3_1", "4_1"};
}

std::optional<PictureScene> TaskPictureScene(const QString& name) {
    if (name == QLatin1String("3_1"))
        return Picture3Scene();
    if (name == QLatin1String("4_1"))
        return Picture4Scene();
    // "1_P" triangle rule, "2_P" parallelogram rule, P = 1..4.
    if (name.size() != 3 || name[1] != u'_')
        return std::nullopt;
    const int family = name[0].digitValue();
    const int pictureNumber = name[2].digitValue();
    if ((family != 1 && family != 2) || pictureNumber < 1 || pictureNumber > RulePictureCount)
        return std::nullopt;
    return RuleScene(family == 1 ? RuleFamily::Triangle : RuleFamily::Parallelogram, pictureNumber);
}

QImage TaskPicture(const QString& name) {
    // Each picture is drawn once; a run shows three, a classroom day many.
    // Drawings made without fonts (no QGuiApplication yet) are not kept.
    static QHash<QString, QImage> drawn;
    if (const auto found = drawn.constFind(name); found != drawn.constEnd())
        return *found;
    const std::optional<PictureScene> scene = TaskPictureScene(name);
    if (!scene)
        return {};
    QImage picture = RenderScene(*scene);
    if (PictureFontsAvailable())
        drawn.insert(name, picture);
    return picture;
}
