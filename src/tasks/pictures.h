#pragma once
// The ten task pictures the program carries, found by name ("1_1" .. "1_4",
// "2_1" .. "2_4", "3_1", "4_1"). An unknown name gives a null image.
#include <QImage>
#include <QString>
#include <QStringList>

QImage TaskPicture(const QString& name);
QStringList TaskPictureNames();
