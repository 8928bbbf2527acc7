#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <memory>

class QFileDialog;
class QWidget;

// The file dialogs of the system, remembering the last folder per caller: each caller passes
// its own registry name, and the folder chosen last is stored in the per-user settings under
// "Folders", section "Recent", value named by the caller's registry name (an empty name
// remembers nothing).
//
// Filters are entries "description|mask", a mask being one or more patterns separated by
// ";" ("Text|*.txt;*.csv"); the dialog shows them as "description (*.txt *.csv)". Under the
// offscreen platform (the tests) the dialogs are Qt's own, not the desktop's.

// The dialog's name filter for one entry: "Text|*.txt;*.csv" gives "Text (*.txt *.csv)",
// "*.*" becomes "*"; a description that already ends in "(...)" loses that part.
QString EFO_DialogNameFilter(const QString& Entry);
// The extensions of an entry's patterns, without dots ("txt", "csv"); "*" for a pattern that
// takes any extension ("*.*", "*").
QStringList EFO_FilterExtensions(const QString& Entry);

// The recent folder of a caller (empty when none is stored or the name is empty), and storing
// it (nothing for an empty name).
QString EFO_RecentFolder(const QString& RegKey);
void EFO_StoreRecentFolder(const QString& RegKey, const QString& Folder);

// The save dialog. Execute runs it until the user cancels or chooses a name whose extension
// fits the chosen filter entry: a name with another extension shows message 2786 with the
// default extension as an error captioned 2787 and runs the dialog again, unless
// ExtensionDifferent is set. An existing read-only file is refused the same way (1709).
class TEFO_SaveName {
public:
    TEFO_SaveName();
    ~TEFO_SaveName();
    TEFO_SaveName(const TEFO_SaveName&) = delete;
    TEFO_SaveName& operator=(const TEFO_SaveName&) = delete;

    bool Execute(QWidget* AOwner);
    // The default extension: the first pattern's extension of the entry at FilterIndex ("txt"
    // for "Text|*.txt;*.csv"), at most 6 characters; none for "*.*".
    void SetDefaultExtension();
    // The dialog's type-change event: FilterIndex from the dialog, then SetDefaultExtension.
    void HandleTypeChange(qint32 NewFilterIndex);
    QString DefaultExtension() const { return FDefaultExtension; }

    // The dialog while Execute runs; null otherwise.
    QPointer<QFileDialog> FSDlg;
    std::unique_ptr<TStringList> Filters;
    qint32 FilterIndex = 1;   // 1-based
    QString FileName;
    QString KolvexRegKey;
    bool ExtensionDifferent = false;

private:
    bool ExtensionFits(const QString& chosen) const;

    QString FDefaultExtension;
};

// The open dialog: the file must exist. The initial folder is the folder of FileName when it
// is set, else the recent folder.
class TEFO_OpenName {
public:
    TEFO_OpenName();
    ~TEFO_OpenName();
    TEFO_OpenName(const TEFO_OpenName&) = delete;
    TEFO_OpenName& operator=(const TEFO_OpenName&) = delete;

    bool Execute(QWidget* AOwner);

    QPointer<QFileDialog> FODlg;
    std::unique_ptr<TStringList> Filters;
    qint32 FilterIndex = 1;
    QString FileName;
    QString KolvexRegKey;
};

// The dialog kinds kdlg_SaveFile and kdlg_OpenFile of model code, shown by EFO_SaveFileDialog
// (only the filter's extensions) and EFO_OpenFileDialog; registered with the user interface.
void RegisterFileDialogs();
void UnregisterFileDialogs();

// The dialogs are owned by the main form.
bool EFO_SaveFileDialogFilters(const TStringList& Filters, QString& FileName, const QString& RegKey,
                               bool ExtensionDifferent);
// One filter entry; other extensions are allowed with AllowOtherExt or for the entry "*.*".
bool EFO_SaveFileDialog(const QString& Filter, QString& FileName, const QString& RegKey, bool AllowOtherExt);
bool EFO_OpenFileDialogListIndex(const TStringList& Filters, QString& FileName, qint32& FilterIndex,
                                 const QString& RegKey);
bool EFO_OpenFileDialogList(const TStringList& Filters, QString& FileName, const QString& RegKey);
bool EFO_OpenFileDialogIndex(const QString& Filter, QString& FileName, qint32& FilterIndex, const QString& RegKey);
bool EFO_OpenFileDialog(const QString& Filter, QString& FileName, const QString& RegKey);
// Several files at once with MultiSelect (filter message 1689 when Filter is empty). Files of
// different extensions show message 1558 as an error captioned 2856 and give false.
bool EFO_OpenFilesDialog(const QString& Filter, TStringList& Files, QString& FileName, const QString& RegKey,
                         bool MultiSelect);
// A folder; Folder starts at the recent folder when it is empty. On OK it gets a trailing "/"
// and becomes the recent folder. Without AllowNewFolder no folders can be made in the dialog.
bool EFO_SelectFolderRecent(const QString& Caption, QString& Folder, const QString& RegKey, bool AllowNewFolder);
bool EFO_SelectFolder(const QString& Caption, QString& Folder, const QString& RegKey);
