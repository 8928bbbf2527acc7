#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

// Icons of files as bitmaps.

// A 32 by 32 bitmap with the icon the desktop shows for the program file drawn at the top
// left; a null image when the file does not exist or has no icon.
QImage ExeIconBitmap(const QString& FileName);
// A bitmap of the icon file's first image in its own size; a null image on any error.
QImage IconFileBitmap(const QString& FileName);
