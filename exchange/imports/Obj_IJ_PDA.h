#pragma once

// The PlotGatherer field files: XML files and the older sectioned ".kpg" text files, each one
// new object of a chosen object type with general data, layers, samples and installations.

#include <QtCore/QByteArray>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TStringList;

// Where the coordinates of a file go: Meridian 0 keeps them as decimal degrees, 1 to 4
// converts them to Gauss-Krüger of the 3° zone of 6°, 9°, 12° or 15°; SaveX and SaveY name
// the general-data fields that keep the original texts (empty: none).
struct TPDACoordinateOptions {
    qint32 Meridian = 0;
    QString SaveX;
    QString SaveY;
};

// The first line of a PlotGatherer text file.
inline constexpr char16_t PDATextHeader[] = u"[KolvexPlotgatherer V1.0]";
// The highest XML version read.
inline constexpr char16_t PDAMaxXmlVersion[] = u"2.0";

// Stores the coordinate texts (longitude XText, latitude YText) in the general data: both
// must be non-empty; the first word of each is read as degrees, minutes and seconds.
void PDA_SetCoordinates(TKClass_KolvexObject& Object, const QString& XText, const QString& YText,
                        const TPDACoordinateOptions& Options);

// Reads an XML export into the object (its tables filled, nothing stored). A document that is
// no PlotGatherer export of a SEP1 borehole, or of a version above 2.0, raises EKolvexError
// naming FileName; malformed or refused XML raises the reader's error.
void PDA_ReadXml(TKClass_KolvexObject& Object, const QByteArray& Bytes, const QString& FileName,
                 const TPDACoordinateOptions& Options);

// Reads a text export into the object. False, with nothing read, when the first line is not
// the header or the object type has no SEP layer table.
bool PDA_ReadText(TKClass_KolvexObject& Object, const QStringList& Lines, const TPDACoordinateOptions& Options);

// The PlotGatherer import of one project.
class TKClass_DatabaseProject_PDA {
public:
    explicit TKClass_DatabaseProject_PDA(TKClass_DatabaseProject& Project) : FProject(Project) {}

    // Imports each existing file of the list (".kpg" as text, ".xml" as XML, others skipped)
    // as a new object of the type ImpDesc under the action window (cancel between files). The
    // first XML error ends the import; the objects of the files before stay. Position and the
    // protocol are not used.
    void ImportPDA(const QStringList& ImpFileList, const QString& ImpDesc, const QPoint& Position,
                   const QString& ASaveY, const QString& ASaveX, qint32 AMeridian, TStringList* Protocol = nullptr);

private:
    TKClass_DatabaseProject& FProject;
};
