#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The arguments a node hands to a plug-in program: one list entry per value, handed to the
// program as they are and never split again, so that no value (an id or a name from a
// database) can add or merge arguments. Text is the display form: the base " Left Top kind "
// and then each value, numbers bare and texts in quotes.
class TKOMPluginArguments {
public:
    TKOMPluginArguments(qint32 Left, qint32 Top, qint32 NodeID);

    // A text value; shown in quotes.
    void AddValue(const QString& Value);
    // A number; shown bare.
    void AddNumber(qint64 Value);

    const QStringList& List() const { return FValues; }
    QString Text() const;

private:
    QStringList FValues;
    QList<bool> FQuoted;
};
