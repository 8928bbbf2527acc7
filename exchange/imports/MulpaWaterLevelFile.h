#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The water-level files of the city's groundwater network: fixed-column text files ("*.dat")
// and dBASE tables ("*.dbf"), read into readings without any SQL.

// One reading. Numbers are texts in storage form ("12.34"); an empty text is no value.
struct TKWaterLevelReading {
    QString Point;         // the point number (MNR)
    QString Date;          // dd.mm.yyyy
    QString Time;          // hh:mm; empty without one
    QString Depth;         // depth to water below the measuring point, metres
    QString Level;         // water level above datum, metres
    QString Temperature;   // water temperature, degrees
};

struct TKWaterLevelFile {
    QList<TKWaterLevelReading> Readings;
    // Lines that are neither comments nor repeated and do not parse.
    qint32 Skipped = 0;
};

// The lines of a text file, sorted as text: empty lines, lines starting with "#" and a line
// equal to the one before it are passed over; the others need at least four blank-separated
// parts, an integer point number, a date of eight digits (ddmmyyyy) and a time of four digits
// (hhmm) that form a valid date and time, else they are skipped and counted. The depth is the
// fourth part in centimetres, the temperature the optional fifth in tenths (0: none).
void ReadWaterLevelLines(QStringList Lines, TKWaterLevelFile& File);
// The text file read by the text-file rule, then ReadWaterLevelLines.
void ReadWaterLevelTextFile(const QString& FileName, TKWaterLevelFile& File);
// The dBASE table: MUL, DATUM, ABSTICH and MNN (centimetres) must be there, else 7587 naming
// them; ZEIT is taken when present. Rows ordered by MUL and DATUM.
void ReadWaterLevelDBase(const QString& FileName, TKWaterLevelFile& File);
