#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Conversions between UTF-16 and Windows code pages. Windows-1252 and 1251 are built in;
// decoding them never fails (undefined 1252 bytes become U+0081, U+008D, U+008F, U+0090,
// U+009D). Other code pages (OEM 850, 437, ...) go through iconv. Characters a code page
// lacks are encoded as '?'.

// The system code page (Windows-1252 unless a setting changes it) and the OEM code page (850).
int SystemCodePage();
void SetSystemCodePage(int codePage);
int OemCodePage();
void SetOemCodePage(int codePage);

QString DecodeCodePage(const QByteArray& bytes, int codePage);
QString DecodeCodePage(const char* data, qsizetype size, int codePage);
QByteArray EncodeCodePage(const QString& text, int codePage);

QString DecodeSystemCodePage(const QByteArray& bytes);
QByteArray EncodeSystemCodePage(const QString& text);
