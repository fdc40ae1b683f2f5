#pragma once
// The ten task pictures the program carries, found by name ("1_1" .. "1_4",
// "2_1" .. "2_4", "3_1", "4_1"). An unknown name gives a null image.
// They are drawn when asked for; text needs a running QGuiApplication.
#include "tasks/picturescene.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

QImage TaskPicture(const QString& name);
QStringList TaskPictureNames();
// What the named picture shows; nothing for an unknown name.
std::optional<PictureScene> TaskPictureScene(const QString& name);
