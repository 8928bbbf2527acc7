#pragma once

// The dialogs the data-sequence and well pages open. Each entry has the signature of the
// dialog's opening function; an entry left empty acts as a cancelled dialog.

#include "projects/TK_KolvexObject.h"

#include <QtCore/QString>

#include <functional>

class TKClass_DataSeqImportFilter;
class TKOMDB_Databases;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_TableStructure;
class TStringList;

struct TBaseEditDialogCalls {
    // bool ShowSoundingProfileNameDialog(const TStringList* UsedNames, quint16 CaptionID,
    //                                    const QString& NamesDictionary, QString& Name);
    std::function<bool(const TStringList* UsedNames, quint16 CaptionID, const QString& NamesDictionary, QString& Name)>
        ShowSoundingProfileNameDialog;
    // bool ShowDesignProfileDialog(const TStringList* UsedNames, bool LockDepthChoice, QString& Name,
    //                              TSVO_DesignProfilType& ProfileType);
    std::function<bool(const TStringList* UsedNames, bool LockDepthChoice, QString& Name,
                       TSVO_DesignProfilType& ProfileType)>
        ShowDesignProfileDialog;
    // quint8 ShowDataSequenceCalcDialog(QString& Template, bool RostAllowed, double& Baseline);
    std::function<quint8(QString& Template, bool RostAllowed, double& Baseline)> ShowDataSequenceCalcDialog;
    // bool ShowImportSoundingDialog(QString& FilterDesc, const QString& CurrentDataSequence);
    std::function<bool(QString& FilterDesc, const QString& CurrentDataSequence)> ShowImportSoundingDialog;
    // The filter of the descriptor in the program's filter set:
    // DataSeqImportFiltersDefs()->GetFilterByDescriptor(descriptor).
    std::function<TKClass_DataSeqImportFilter*(const QString& Descriptor)> GetImportFilterByDescriptor;
    // The ROST baseline dialog; true on OK with the baseline.
    std::function<bool(double& BaseLine)> EditRostBaseLine;
    // bool ShowSoundingHeadData(TKClass_KolvexObject* Object, const QString& DataSeqDesc, bool EditMode);
    std::function<bool(TKClass_KolvexObject* Object, const QString& DataSeqDesc, bool EditMode)> ShowSoundingHeadData;
    // bool EditRecordMaskDialog(const QString& Caption, const QString& MaskDescriptor,
    //                           TKClass_TableStructure* RecordStructure, TKClass_Record* Record, bool CanEdit);
    std::function<bool(const QString& Caption, const QString& MaskDescriptor, TKClass_TableStructure* RecordStructure,
                       TKClass_Record* Record, bool CanEdit)>
        EditRecordMaskDialog;
    // bool ShowMEDROWellConstruction(TKClass_KolvexObject* Object, bool EditMode);
    std::function<bool(TKClass_KolvexObject* Object, bool EditMode)> ShowMEDROWellConstruction;
    // TKOwned<TKClass_KolvexObject> ShowGetWellConstructionDialog(TKOMDB_Databases* DBTree,
    //                                                             const QString& DestPrjID, qint32 DestLocID);
    std::function<TKOwned<TKClass_KolvexObject>(TKOMDB_Databases* DBTree, const QString& DestPrjID, qint32 DestLocID)>
        ShowGetWellConstructionDialog;
    // bool ShowLinkInvidDialog(TKClass_KolvexObject* Target, TKClass_KolvexObject* Source,
    //                          TStringList& LinkList, TStringList& RecidList);
    std::function<bool(TKClass_KolvexObject* Target, TKClass_KolvexObject* Source, TStringList& LinkList,
                       TStringList& RecidList)>
        ShowLinkInvidDialog;
};

// The program's own dialogs; a default-constructed table is all-cancelled.
TBaseEditDialogCalls ProgramBaseEditDialogCalls();
// The dialog calls in use, ProgramBaseEditDialogCalls() at start; tests replace entries.
TBaseEditDialogCalls& BaseEditDialogCalls();
