#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QIODevice;

// SEP catalogue files: several objects in SEP form one after the other. Part lines carry the
// part code "HY", "GE", "SE", "IG" or "BV" at character position 5; every other line is a
// head line. An object is a run of head lines followed by a run of part lines.

// True when one of the part codes occurs first at character position 5 (index 4) of the line;
// a code met earlier in the line makes that code no mark of a part line.
bool SEPKAT_IsPartLine(QByteArrayView Line);

// Reads the catalogue line by line (LF or CR LF ends a line; the ends are not part of the
// lines) and hands every complete object, its head and part lines as read, to Emit, which
// returns false to stop the reading. Head lines after the last part lines form no object and
// are dropped. A read failure of the device raises 1686 with FileName.
void SEPKAT_SplitObjects(QIODevice& Catalogue, const QString& FileName,
                         const std::function<bool(const QList<QByteArray>& ObjectLines)>& Emit);

// Removes the file when the guard ends, on every path.
class TKolvexFileRemoveGuard {
public:
    explicit TKolvexFileRemoveGuard(QString FileName);
    ~TKolvexFileRemoveGuard();
    TKolvexFileRemoveGuard(const TKolvexFileRemoveGuard&) = delete;
    TKolvexFileRemoveGuard& operator=(const TKolvexFileRemoveGuard&) = delete;

    const QString& FileName() const { return FFileName; }

private:
    QString FFileName;
};
