#pragma once

#include <QtCore/QString>

// Whole text files.
//
// Both readers follow the system's rule for text files it reads: a byte-order mark (UTF-8,
// UTF-16 LE or BE) decides; otherwise a file that is valid UTF-8 is read as UTF-8 and any
// other file in the system code page. Files of either saver read back unchanged, except a
// system-code-page file whose bytes happen to form valid UTF-8 (such as "\xC3\xA4"), which
// reads as UTF-8. A file that cannot be read raises EKolvexError 1044.
//
// Writing goes to a temporary file in the same folder that replaces the target only when
// complete, so a failure leaves the previous file as it was; it raises EKolvexError 1709.
// SaveTextFile writes the system code page, SaveTextFileUTF8 UTF-8 without byte-order mark,
// SaveTextFileUTF16 UTF-16LE with its byte-order mark.
QString LoadTextFile(const QString& fileName);
// The same rule for bytes already read (the content of a file).
QString DecodeTextFileBytes(const QByteArray& bytes);
QString LoadTextFileUTF8(const QString& fileName);
void SaveTextFile(const QString& fileName, const QString& text);
void SaveTextFileUTF8(const QString& fileName, const QString& text);
void SaveTextFileUTF16(const QString& fileName, const QString& text);
