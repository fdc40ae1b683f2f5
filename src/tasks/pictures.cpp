#include "tasks/pictures.h"

// Placeholder: white pictures of the right sizes until the drawings exist.
QStringList TaskPictureNames() {
    return {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4", "3_1", "4_1"};
}

QImage TaskPicture(const QString& name) {
    if (!TaskPictureNames().contains(name))
        return {};
    const QSize size = name == "3_1" ? QSize(240, 320) : name == "4_1" ? QSize(230, 320)
                                                                       : QSize(240, 330);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
