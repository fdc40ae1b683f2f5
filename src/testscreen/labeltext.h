#pragma once
// The screen's texts break lines with a carriage return (character 13);
// Qt's labels break at a line feed. This turns the one into the other.
#include <QString>

QString LabelDisplayText(const QString& text);
