#pragma once

// Printing the layouts of the layout overview for the objects they show: one print job, or one
// PDF file per object in a chosen folder, for a single layout or for the layouts of a report
// (the print routines are members of TKClass_QVLayout). The two dialogs and the save dialog of
// a print file are asked for by their dialog kinds, which the graphics window's widget library
// registers at start; tests register scripted answers.

#include "core/util/KolvexInteraction.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_KQResultObject;
class TKClass_QVLayout;
class TKClass_QVLayoutFolder;

// The atomic save of a file that a writer of its own (the printer) writes by name: the file is
// written beside its target under a temporary name and renamed onto the target when its job
// completed; removed on every other path. The file gets the permissions a new file of the user
// gets (the user's file-creation mask), or those of the target it replaces. Raises 1709 when
// the folder takes no file.
class TKPdfTargetFile {
public:
    explicit TKPdfTargetFile(const QString& Target);
    ~TKPdfTargetFile();
    TKPdfTargetFile(const TKPdfTargetFile&) = delete;
    TKPdfTargetFile& operator=(const TKPdfTargetFile&) = delete;

    const QString& Temporary() const { return FTemporary; }
    // The written file replaces the target.
    void Commit();

private:
    QString FTarget;
    QString FTemporary;
};

// The per-object print dialog: OK (mrOk) with an empty folder for one print job, with a folder
// (trailing delimiter) for one PDF file per object, named by the object's identifier when
// ByIdentifier.
class TKPrintPerObjectArguments : public TKDialogArguments {
public:
    explicit TKPrintPerObjectArguments(qint32 Count) : ObjectCount(Count) {}
    qint32 ObjectCount = 0;
    QString Folder;
    bool ByIdentifier = false;
};

// The report dialog: the report's layouts are offered ticked; OK leaves the ticked ones in
// Layouts, in the report's order.
class TKPrintReportArguments : public TKDialogArguments {
public:
    explicit TKPrintReportArguments(TKClass_QVLayoutFolder* Folder) : Report(Folder) {}
    TKClass_QVLayoutFolder* Report = nullptr;
    QList<TKClass_QVLayout*> Layouts;
};

// The save dialog of a print file: FileName holds the suggested name and, on OK, the chosen
// file.
class TKPrintToFileArguments : public TKDialogArguments {
public:
    explicit TKPrintToFileArguments(const QString& Name) : FileName(Name) {}
    QString FileName;
};

// True on OK; the folder stays empty unless PDF output was chosen.
bool ShowPrintPerObjectDialog(qint32 ObjectCount, QString& Folder, bool& ByIdentifier);
// True when OK was pressed and at least one layout is ticked; the list gets the ticked layouts.
bool ShowPrintReportDialog(TKClass_QVLayoutFolder* Report, QList<TKClass_QVLayout*>& List, bool& HasMulti,
                           bool& HasSingle);

// The base name of an object's PDF: its visible name, or by identifier the project id, "_"
// and the location number in decimal, made a valid file name; an empty result falls back to
// the identifier form.
QString QVPrintObjectFileName(const TKClass_KQResultObject& Object, bool ByIdentifier);

// The per-object files of one print run in one folder: a name given before (ignoring case)
// gets "_" and the object's identifier, so that no file replaces another of the same run.
class TQVPrintFileNames {
public:
    explicit TQVPrintFileNames(const QString& Folder);
    // The full path of the object's file; raises when the path would leave the folder.
    QString FileFor(const TKClass_KQResultObject& Object, bool ByIdentifier);
    // The files that got the identifier appended, in order.
    const QStringList& Renamed() const { return FRenamed; }

private:
    QString FFolder;
    QSet<QString> FUsed;
    QStringList FRenamed;
};
