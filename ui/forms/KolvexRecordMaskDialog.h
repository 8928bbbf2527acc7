#pragma once

#include <QtCore/QString>

#include <functional>

class TKClass_Record;
class TKClass_TableStructure;

// The modal dialog that edits one record of a structure through an input mask, for libraries
// below the object data editor (the element-attribute frames). The editor's library installs
// it at start; without it nothing opens and the call returns false.
using TEditRecordMaskDialogHook =
    std::function<bool(const QString& Caption, const QString& MaskDescriptor, TKClass_TableStructure* RecordStructure,
                       TKClass_Record* Record, bool CanEdit)>;

// Installs the dialog (an empty hook removes it) and returns the one installed before.
TEditRecordMaskDialogHook InstallEditRecordMaskDialog(TEditRecordMaskDialogHook hook);
// True when the installed dialog was closed with OK.
bool ShowEditRecordMaskDialog(const QString& Caption, const QString& MaskDescriptor,
                              TKClass_TableStructure* RecordStructure, TKClass_Record* Record, bool CanEdit);
