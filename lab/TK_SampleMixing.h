#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Mixed samples: a mixed sample is an object of type SMPMIXED with one sample row marked "mip"
// and a member table of the INVIDs of the individual samples it combines. No window: the
// mixed-sample command shows and writes what these give.

inline constexpr QStringView MixedSampleObjectType = u"SMPMIXED";
inline constexpr QStringView MixedSampleTable = u"SSGPROBE";
inline constexpr QStringView MixedSampleMemberTable = u"SMPMIXMB";
inline constexpr QStringView MixedSamplePart = u"mip";

// One row of the project's sample register, as the mixed-sample command reads it.
struct TMixedSampleRow {
    QString INVID;
    QString INVNAME;
    QString PART;
    QString STATUS;
    qint32 LOCID = 0;
    QString INVZBEG;
    QString INVZEND;
};

// One object of the project's register: its number and names.
struct TMixedSampleObject {
    qint32 LOCID = 0;
    QString LONGNAME;
    QString SHORTNAME;
};

// The next mixed-sample number: 1 + the largest number read from the short names from their
// fourth character on (a name without a number there counts 0).
qint32 NextMixedSampleNumber(const QStringList& ShortNames);
// "MIP" + n and "MP " + n.
QString MixedSampleShortName(qint32 Number);
QString MixedSampleLongName(qint32 Number);
// The sample of the mixed sample: project id, the location id as four digits, "PRB001".
QString MixedSampleINVID(const QString& PrjID, qint32 LocID);
// The location number within an INVID (characters 7 to 10); 0 when it is none.
qint32 LocIDOfINVID(const QString& INVID);

// "<object LONGNAME>: <INVNAME> (<INVZBEG>-<INVZEND>)", the object looked up by the INVID's
// location number (an empty name when the register lacks it).
QString MixedSampleText(const TMixedSampleRow& Row, const QList<TMixedSampleObject>& Objects);

// The rows the choice offers, in register order: rows whose exclusion field (a field of the
// row by name, ignoring case) equals the content (ignoring case), rows of the excluded INVIDs,
// and with OnlyNew rows whose STATUS is not "NEU" (ignoring case) are left out.
QList<TMixedSampleRow> MixedSampleChoices(const QList<TMixedSampleRow>& Register, const QStringList& Excluded,
                                          const QString& ExclusionField, const QString& ExclusionContent,
                                          bool OnlyNew);
