#pragma once

// STORED FORMAT: the project object's class stream "Kolvex20-LOCOBJ" 1.1 (previous version's
// object data at major version 0, old stream class id 2000). A change needs a round-trip test.

#include "config/KolvexObjectRuntimeData.h"
#include "config/TK_KolvexObjectParams.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/FormatSettings.h"
// TK_DatabaseProject.h holds an owned TPJO_PrjDefs and leaves it incomplete; complete it here so
// that every unit including this header can destroy a project.
#include "db/project/PJ_PrjDefs.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <array>
#include <bitset>
#include <functional>
#include <memory>

enum class TTranslateTextKind : quint8;
class TKClass_FieldDef;
class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;
class TKClass_DataSeqImportFilter;
struct TWellTableTextParams;
struct TWellTextParams;
class TSVO_BackFillPics;
class TSVO_LayerTexts;
class TSVO_SamplePics;
class TSVO_SubLayerTexts;
class TSVO_WellDepthPics;
class TSVO_WellPics;
class TSVO_WellTextPics;
class TSVO_GWaterPics;
class TKolvexDC;
class TKolvexPrinter;
class TSJPGImage;
class TWO_System;
class TSVO_LayerPics;
class TSVO_ComponentPics;
class TSVO_SpecialPics;
class TSVO_SEPFltr;
class TWBO_GAnteile;
struct TDIN_Sign;
struct TDIN_Kons;
class TKClass_Dictionary;
class TKClass_DictCodeTransformer;
class TKClass_DictCodeTransformers;
class TKClass_ObjectConversion;
class TKClass_ObjectConvertOptions;
class TKClass_SvzCodeTransformer;
class TLayerStatistic;
class IKolvexObjectTypeDefinitions;
class IKolvexPreSelection;
class IKolvexUGLDescription;
class IKolvexQuerySelector;
class TKClass_IDList;
class TKClass_ObjectType;
class TKClass_ObjectTypeDefinitions;
class TKClass_Table;
class TKClass_Tables;
class TKClass_TableStructure;
class TStringList;
class QPainter;
class QRect;
class TLayerStatistic;

// The kinds of versions an object keeps: layer descriptions (title table type 18, versioned
// layers 19), pumping tests (22, 23) and well designs (26, the versioned well tables 26 to 32).
enum TVersionTableType : quint8 {
    vttps_Layer,
    vttps_Pumping,
    vttps_WellDesign,
};

// The moves of the object data editor between the versions of one kind.
enum TEditorNavigation : quint8 {
    engd_GotoFirst,
    engd_GotoLast,
    engd_GotoPrev,
    engd_GotoNext,
    engd_Create,
};

// How an object was changed before it is saved; the calculations before saving and several
// table services take the set.
// Preset depths of a new design profile: none, one point at each layer bottom, three points
// around each inner layer bottom.
enum TSVO_DesignProfilType : quint8 { dpt_user, dpt_singleLayer, dpt_doubleLayer };
// Which data sequences a name list holds: all; all but design profiles ("_DP...") and "_KDS..."
// sequences; design profiles only; "_KDS..." sequences only.
enum TSVO_SndListType : quint8 { sdnlt_all, sndlt_pcpt, sndlt_dp, sndlt_kds };

enum TPJO_ImportLOCOption : quint8 {
    ilo_RemoveLink = 1u << 0,
    ilo_CalculateNewAutoIDs = 1u << 1,
    ilo_KeepOriginalData = 1u << 2,
    ilo_BaseEdit = 1u << 3,          // edited in the object data editor
    ilo_ObjectQueryEdit = 1u << 4,   // edited in an object query
    ilo_ImportGeneralData = 1u << 5, // only general data was imported
};
Q_DECLARE_FLAGS(TPJO_ImportLOCOptions, TPJO_ImportLOCOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPJO_ImportLOCOptions)

constexpr quint16 KolvexObjectClassID = 569;
// GIS class data of tables of type 34.
constexpr quint16 EGISClassDataClassID = 1011;

// The stream class id of the class data a class-data table of that descriptor holds (compared
// ignoring case): "K1GROUND" and "%K1SMPGD" 539, "K1GRGRM" 804, "K1GRACTN" 810, "K1GRANLY" and
// "K1GRPANL" 811, "K1GRDYDA" 897; 0 for any other descriptor (a plain base object).
quint16 KolvexObjectClassDataID(const QString& tableDescriptor);

// ---------------------------------------------------------------------------------------------
// One object of a project (borehole, sounding, well ...) in memory (class id 569): child 1 its
// parameters, child 2 its own copy of its object-type definition (its type is the first object
// type there), child 3 its data tables. Every feature that reads or changes object data works on
// it. It can also live outside a project (template, clipboard, class-stream file).
//
// The operations are grouped by prefix, one source file per family:
//   TK_KolvexObject.cpp          identity, class stream, TABLES_ basic access and change marks
//   TK_KolvexObject_GenData.cpp  GENDATA_ the general-data head record
//   TK_KolvexObject_Invid.cpp    INVID_ identifiers of the object and its intervals, TRC_
//   TK_KolvexObject_Tables.cpp   TABLES_ services: macro references, code replacement, copies
//   TK_KolvexObject_TempTabs.cpp TTABS_ and WELL_ temporary split tables and versions
//   TK_KolvexObject_Well.cpp     WELL_ well construction data: queries, filter consistency, added parts
//   TK_KolvexObject_Calc.cpp     calculations before saving: customer rules, calculated fields
//   TK_KolvexObject_Runtime.cpp  RUNTIME_ initialisation and preparation for uses
//   TK_KolvexObject_LayerDepths.cpp   LAYERS_ depth ranges of layer records, records by depth
//   TK_KolvexObject_LayerTables.cpp   LAYERS_ layer tables and versions for pickers, table choice
//   TK_KolvexObject_LayerInfo.cpp     LAYERS_ summary tables, FUMI layer flags, version groups
//   TK_KolvexObject_LayerRecords.cpp  LAYERS_ records by position, copies of layer versions
//   TK_KolvexObject_EditVersions.cpp  EDIT_ versions prepared and navigated for the editor
//   TK_KolvexObject_Units.cpp    UNITS_ unit systems: register options, conversion after loading
//   TK_KolvexObject_Pendra.cpp   PENDRA_, DYNMESDATA_, HNM_ foundation-analysis objects, table lists
//   TK_KolvexObject_DutchLayers.cpp  LAYERS_CalcQBX classification of Dutch layer records
// Lookups never raise: a missing or unchecked structure, table, field or record gives none, 0,
// false or an empty text.
class TKClass_KolvexObject : public TK_Kolvex, public IKolvexStream, public IKolvexRegisterObject {
    TK_DECLARE_CLASS(TKClass_KolvexObject, TK_Kolvex)
public:
    static constexpr quint8 ObjParams = 1;
    static constexpr quint8 ObjObjectTypeDefinitions = 2;
    static constexpr quint8 ObjDataTables = 3;

    // --- Runtime fields (not streamed; cleared on creation, released with the object).
    // The code transformer of the conversions (a TKClass_DictCodeTransformer, always a private
    // copy; CONVERT_InitTransformer replaces it).
    TKOwned<TK_Kolvex> m_DictTransformer;
    QString m_Sep3ShortName;
    QString m_Sep3LocName;
    // Temporary split tables: pipe strings, data sequences, layer versions, pumping tests. None
    // until the temporary-table family creates them; owned.
    TKOwned<TKClass_Tables> RTTabs;
    TKOwned<TKClass_Tables> SNTabs;
    TKOwned<TKClass_Tables> SVTabs;
    TKOwned<TKClass_Tables> NMTabs;
    // Well and pipe-string tables parked while another well version is shown; owned.
    TKOwned<TKClass_Tables> SaveASB;
    TKOwned<TKClass_Tables> SaveASBRT;
    TKOwned<TKClass_Table> DesignProfile;   // owned
    TKClass_DatabaseProject* ParentProject = nullptr;   // not owned; none outside a project
    // The parent project when nobody else keeps it (an object read from another project of the
    // database that the database list does not hold); owned, freed with the object.
    TKOwned<TKClass_DatabaseProject> OwnedParentProject;
    bool DataSeqDataLoaded = false;
    QSet<qint32> DataSeqBlobsLoaded;   // ids of the sequences whose blob has been read
    // A field of the register (system table LOCREG) changed: saving rewrites the register row.
    bool LocRegUpdate = false;
    bool LastLayerDepthChecked = false;
    TUnitType LoadedUnitType = tuc_original;
    TUnitConversionType ActConversionType = uvc_NoConversion;
    bool UnitsConverted = false;
    bool ShowImperialUnit = false;
    QString REM_LoadTK25;
    QString REM_LoadARFACH;
    QString REM_LoadARNUM;
    double REM_CurrentXCoord = 0.0;
    double REM_CurrentYCoord = 0.0;
    double REM_CurrentZCoordB = 0.0;
    bool REM_MEDRO_CalcGemError = false;

    // Creation date "YYYYMMDD" (written to the register).
    QString CreateDate() const override { return FCreateDate; }
    void SetCreateDate(const QString& value) { FCreateDate = value; }
    // Register options; bit 0: the object is read-only.
    quint32 LocRegOptions() const override { return FLocRegOptions; }
    void SetLocRegOptions(quint32 value) { FLocRegOptions = value; }

    // --- Identity and type.
    TKClass_KolvexObjectParams* GetParams() const;
    TKClass_ObjectTypeDefinitions* GetObjectTypeDefinitions() const;
    TKClass_Tables* GetDataTables() const;
    // The first object type of the own type definition; none.
    TKClass_ObjectType* GetObjectType() const;
    QString GetObjectDescriptor() const override;
    QString GetObjectTypeName() const;
    quint32 GetObjectID() const;
    qint32 GetLocID() const override { return qint32(GetObjectID()); }
    QString GetProjectID() const;
    // Register bit 0, or the units were converted for display.
    bool GetObjectReadOnly() const;
    // The type descriptor is "ABDBSEP3" (ignoring case).
    bool GetIsSEP3() const;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Fills the object from an old object record (TSVO_LOCOBJ); tables without a structure in
    // the converted type definition are dropped. PrepareRuntimeData runs the runtime preparation,
    // which comes with the runtime family (raises until then).
    void ConvertFromLOCObject(TKBaseObject* ASource, bool PrepareRuntimeData);
    // Either format: 1633 for another identifier, 1627 for a newer version (the object
    // unchanged); major version 0 is the previous version's object record, read in 8-bit text
    // mode with the Unicode mode back on every path.
    void LoadKolvexClassFromStream(QIODevice* S) override;

    // --- Basic table access.
    // A checked structure of the own type definition; none otherwise. The descriptor form also
    // maps "SV_V", "HNMT", "ABRT", "->SMPSND" and "->MESSND" to their table types.
    TKClass_TableStructure* TABLES_FindStructure(const QString& TableDescriptor) const;
    TKClass_TableStructure* TABLES_FindStructure(quint16 TableType) const;
    TKClass_TableStructure* TABLES_FindGenDataStructure() const;
    // "SV_V", "HNMT" and "ABRT" (ignoring case) among the temporary tables, otherwise the table of
    // a checked structure.
    TKClass_Table* TABLES_FindTable(const QString& TableDescriptor) const;
    // Structure order, not table order, decides.
    TKClass_Table* TABLES_FindTableByType(quint16 TableType) const;
    // A new table with a copy of the structure and its class data. When the class data cannot be
    // created (3208 for a class not registered) the error passes on and the table stays with a
    // plain class-data slot.
    TKClass_Table* TABLES_CreateObjectTable(const TKClass_TableStructure* TableStructure);
    TKClass_Table* TABLES_CreateObjectTable(const QString& TableDescriptor);
    // As TABLES_CreateObjectTable, taken out of the tables again: the caller owns it.
    TKOwned<TKClass_Table> TABLES_CreateEmptyObjectTable(const QString& TableDescriptor);
    TKClass_Table* TABLES_TableNeeded(const QString& TableDescriptor);
    TKClass_Table* TABLES_TableNeeded(quint16 TabType);
    void TABLES_DeleteTable(const QString& TableDescriptor);
    // Frees every table without records whose class-data slot holds a plain base object.
    void TABLES_RemoveEmptyTables();
    qsizetype TABLES_GetRecordCount(const QString& TableDescriptor) const;
    qsizetype TABLES_GetRecordCountByDescriptor(const QString& TableDescriptor) const;
    qsizetype TABLES_GetTypeDependedRecordCount(const QString& TableDescriptor, qint32 LayerID) const;
    TKClass_Record* TABLES_GetRecord(const QString& TableDescriptor, qsizetype RecordNr, qint32 LayerID) const;
    bool TABLES_HasDataInSepzTable(quint16 WhatTab) const;
    QString TABLES_GetLongTabName(const QString& TableDescriptor) const;
    bool TABLES_TableIsClassData(const QString& TabDesc) const;
    TK_Kolvex* TABLES_FindTableClassData(const QString& TabDesc, quint16 KolvexClassGUID) const;
    TK_Kolvex* TABLES_FindTableClassData(quint16 TableType, quint16 KolvexClassGUID) const;
    // The class data of "K1GROUND" (found or created): the configurable layer description, a
    // class of the layer-description subsystem (539); none when the type has no such table.
    TK_Kolvex* TABLES_GetUGL_Borehole();

    // --- Change marks.
    void TABLES_ResetUpdateFlags();
    void TABLES_SetAllUpdStatus();
    void TABLES_SetUpdateFlagsBeforeImport();
    // Sets LocRegUpdate when the system structure LOCREG has a field of that name.
    void TABLES_CheckSetLocRegUpdate(const QString& FieldName);
    // Visits every table; true when any changed.
    bool TABLES_CalculateUpdated();

    // --- Facts of other families the change marks need.
    // The data-sequence register table (type 10) is marked as main table: values are blobs.
    bool DATASEQ_HasBlobs() const;

    // --- Data-sequence blob texts (TK_KolvexObject_DataSeq.cpp): one line per record whose
    // depth (field 3) is not empty: depth, tab, value (field 4), CR LF; in record order.
    QString DATASEQ_CreateSndBlobString(const TKClass_Table& TheTab) const;
    // Appends one record per line "depth<tab>value" of the text to the table: record id the line
    // number (from 1), field 2 SndID, field 3 the depth, field 4 the value (at most 254
    // characters). Lines without a tab or with an empty depth are skipped.
    void DATASEQ_AddSndBlobString(TKClass_Table& TheTab, const QString& SndID, const QString& BlobStr);
    // --- Data sequences (TK_KolvexObject_DataSeq.cpp): register table type 10 (field 2 the
    // sequence id, field 3 its name), value table type 11 (field 2 id, 3 depth, 4 value), one
    // table per sequence in SNTabs with descriptor "SOND" + id as four digits.
    bool DATASEQ_IsRegistered(const QString& DSName) const;
    bool DATASEQ_Register(const QString& ADesc, const QString& AName);
    bool DATASEQ_CheckRegister(const QString& ADesc, const QString& AName);
    QString DATASEQ_GetFirstName() const;
    QString DATASEQ_ReturnFreeSndDesc() const;
    TKClass_Record* DATASEQ_ReturnSndRegRecord(const QString& TabDesc) const;
    TKClass_Table* DATASEQ_GetTable(const QString& TabDesc) const;
    TKClass_Table* DATASEQ_GetTable(qint32 ID) const;
    TKClass_Table* DATASEQ_FindTableByName(const QString& ASondiName) const;
    TKClass_Table* DATASEQ_CreateDataTable(const QString& ADesc, const QString& AName);
    // Raises 2081 when the name is registered already (the register unchanged).
    TKClass_Table* DATASEQ_CreateNew(const QString& AName);
    TKClass_Table* DATASEQ_TableNeeded(const QString& SndName);
    void DATASEQ_RenameSndTable(const QString& ALTDesc, const QString& ALTName);
    void DATASEQ_DeleteSndTable(const QString& ALTDesc);
    void DATASEQ_DeleteEmptySndTables();
    void DATASEQ_RemoveAll();
    void DATASEQ_UpdatedTempTables();
    // Loading of the values: all at once (the value table, then the split), or in blob mode
    // sequence by sequence for drawing, each blob read once (DataSeqBlobsLoaded holds the ids;
    // the records' selection mark stays the grids').
    void DATASEQ_CheckLoadData();
    void DATASEQ_UnloadData();
    void DATASEQ_CheckLoadGraphicData(bool AddToDataTable, const QString& DateSequenceName);
    void DATASEQ_CheckLoadGraphicData(bool AddToDataTable, const QStringList& DateSequenceNames);
    static TKClass_Record* DATASEQ_GetRecordByLG(const TKClass_Table* Table, const QString& LG);
    QString DATASEQ_GetUniplotParamDescription(const QString& SndDesc) const;
    QString DATASEQ_GetUniplotParamDescriptionHeader(const QString& SndDesc) const;
    QString DATASEQ_GetUniplotParamDescriptionStatusLine(const QString& SndDesc) const;
    void DATASEQ_SetUniplotParamDescription(const QString& SndDesc, const QString& Description);
    QString DATASEQ_GetNamesDictionary() const;
    // Design profiles: the sequences "_DPBE:", "_DPLE:" and "_DPHE:" + name, edited together in
    // DesignProfile ("$DPSTRUC": the value table's fields 0 to 3, then "BE", "LE", "HE").
    void DATASEQ_CreateDesignProfileTable();
    void DATASEQ_CreateDesignProfile(const QString& ProfilName, TSVO_DesignProfilType DesignProfilType);
    void DATASEQ_PrepareDesignProfileTable(const QString& ProfilName);
    void DATASEQ_UpdateDesignProfiles();
    void DATASEQ_RenameDesignProfile(const QString& ProfilName);
    void DATASEQ_DeleteDesignProfile(const QString& ProfilName);
    QString DATASEQ_CalculateDesignProfileArea(qint32 DepthFieldIndex, qint32 ValueFieldIndex, double SearchDepth) const;
    QString DATASEQ_CalculateDesignProfileInterpolate(qint32 DepthFieldIndex, qint32 ValueFieldIndex,
                                                      double SearchDepth) const;

    // --- Data sequences for charts (TK_KolvexObject_DataSeqDerived.cpp): name lists, parameter
    // trees, curves derived from samples, layers and general data, summary tables and formulas.
    // List is emptied first; entries "name<sep>[SONDnnnn]" (sep a tab or a blank) or the name
    // alone. ReduceNames lists design profiles once under their profile name.
    void DATASEQ_AddNames(TStringList& List, bool WithTabs, bool NamesOnly, bool AddNewName, bool ReduceNames,
                          TSVO_SndListType SndListType) const;
    // "9<tab>name [>DS:name]" per sequence, sorted by name.
    void DATASEQ_AddTableNamesLV(TStringList& List) const;
    // Tree nodes: the value table with its sequences (descriptor "SOND" + id, or ">DS:" + name
    // with lbtvo_SndForXY); the sample fields ("-> " + field); the fields of every layer table
    // ("-|  " + table + ":" + field).
    void DATASEQ_BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                 TLTO_BuildTVOptions BuildTVOptions) const;
    void DATASEQ_BuildSampleParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                       QString& PrbInvTypeDesc) const;
    void DATASEQ_BuildLayerParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode) const;
    // A table node with the table's fields under ParentNode, each with the descriptor Prefix +
    // "." + field name (the field name alone without Prefix); nothing when the object type has no
    // such table.
    void TABLES_AddFieldNames(const QString& TableDescriptor, TKClass_KolvexTree* Tree,
                              TKClass_KolvexTreeNode* ParentNode, TLTO_BuildTVOptions BuildTVOptions,
                              const QString& Prefix) const;
    void TABLES_AddFieldNames(quint16 TableType, TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                              TLTO_BuildTVOptions BuildTVOptions, const QString& Prefix) const;
    // Depth-value records (field 0 the depth text, field 1 the value text) appended to the
    // table for a chart parameter "-> field" (samples whose INVID is listed; display mode 0 over
    // the interval, 1 at the middle, 2 at the top; sorted by depth), "-|  table:field" (one per
    // layer at its bottom; codes give the mean bar width of their signs) or "-+  table:field"
    // (the general-data value at depth 0). The field is found by its long name, else by its name
    // (ignoring case). A dictionary that cannot be read raises.
    void DATASEQ_CreateFromSamples(const QString& GraphicParamName, const TStringList& INVIDList, quint8 DisplayMode,
                                   TKClass_Table& DestTable) const;
    void DATASEQ_CreateFromLayers(const QString& GraphicParamName, TKClass_Table& FinalParamValues) const;
    void DATASEQ_CreateFromGenData(const QString& GraphicParamName, TKClass_Table& FinalParamValues) const;
    // Summary tables (the caller owns them): the value table's fields 0 to 3 named ">DS:" + name,
    // then one value column ">DS:" + NAME per sequence; one record per depth text.
    TKOwned<TKClass_Table> DATASEQ_CreateSummaryTable(const QStringList& SndNames) const;
    TKOwned<TKClass_Table> DATASEQ_CreateSummaryTable(bool WithData) const;
    // A name given as a literal would otherwise pick the bool form.
    TKOwned<TKClass_Table> DATASEQ_CreateSummaryTable(const char*) const = delete;
    void DATASEQ_FillSummaryTable(const QStringList& SndNames, TKClass_Table& SummaryTable) const;
    static void DATASEQ_AddSNDToSummaryTable(const TKClass_Table& OriginalTable, TKClass_Table& SummaryTable,
                                             qint32 SummaryFldIndex);
    // "$target[format]$ = expression": the target sequence gets one record per depth of the
    // sequences the expression's macros "$>DS:name$" name, valued by the record formula (the
    // values bound as operands); empty where it cannot be calculated. Format: decimals, or a
    // decimal separator followed by the decimals ("." and 2 by default).
    void DATASEQ_CalculateFormula(const QString& Formula);
    // --- Data-sequence imports (TK_KolvexObject_DataSeqImport.cpp). The filter's ImportFileName
    // names the file. Column files (plain, or CSV by the extension "CSV") and Uniplot files raise
    // their failures with a detail line 2082 naming the file (a file that cannot be read raises
    // 2082 itself); Uniplot failures carry a line 1686 too. A fluorescence sounding (filter name
    // "TIRNSOND") reads the header file and its companions ".PST", ".AVD" and ".FVD" found beside
    // it ignoring case; a failure while reading one of them carries a line 1629 naming it.
    // Sequences created before a failure stay registered. Cancelling the action window ends the
    // reading; what was read is finished as a complete import is.
    // The reader gives a file's bytes; it raises 1686 when the file cannot be opened.
    using TDataSeqFileReader = std::function<QByteArray(const QString& FileName)>;
    void DATASEQ_Import(TKClass_DataSeqImportFilter& ImportFilter);
    void DATASEQ_Import(TKClass_DataSeqImportFilter& ImportFilter, const TDataSeqFileReader& Reader);
    void DATASEQ_ImportASCII(TKClass_DataSeqImportFilter& ImpFilter);
    void DATASEQ_ImportASCII(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader);
    // One sequence per series (2081 for a registered name), or with ImportOneMR the sequence of
    // ImportOneDesc, emptied.
    void DATASEQ_PrepareImport(TKClass_DataSeqImportFilter& ImportFilter);
    // The standard waveform must match the header's standard area within 0.1 and must not sum to
    // 0 (2644); a total intensity of 0 or below gives the ratio sequences the value 0.
    void DATASEQ_ImportTIRN(TKClass_DataSeqImportFilter& ImpFilter);
    void DATASEQ_ImportTIRN(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader);
    bool DATASEQ_CanChangeTirnBasis() const;
    // Adds the ratio sequences "WV+ (b)" and "WV- (b)" for the basis b (one decimal): 2648 for a
    // missing channel or total sequence, 2081 when the pair exists, 2649 for a short channel.
    void DATASEQ_ChangeTirnBasis(double NewBasis);

private:
    void DATASEQ_FinishImport(bool DeleteEmpty);
    void importColumns(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader, qint32 DepthDecimals);
    void importUniplot(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader, qint32 DepthDecimals);

public:

    // --- Unit systems (TK_KolvexObject_Units.cpp). Register option bit 2: the data are stored
    // in imperial units; bit 3: they are to be shown in imperial units. The parameters' unit
    // setting always follows bit 2.
    // tuc_imperial sets bits 2 and 3 and makes the parameters imperial; any other unit clears
    // both bits and makes them metric.
    void UNITS_SetPrimary(TUnitType PrimaryUnit);
    bool UNITS_LocRegOptImperialUnit() const;
    bool UNITS_ShowLocRegOptImperialUnit() const;
    // Only the parameters' unit setting; the option bits stay.
    void UNITS_SetLocOptionsImperialUnit(bool SetOn);
    // tuc_imperial sets bit 3, any other unit clears it.
    void UNITS_SetLocRegOptShowUnit(TUnitType ShowUnit);
    // Puts the units of the system UnitType stands for (tuc_original: bit 2, tuc_locreg: bit 3)
    // into the long field names of the own type definition, of the data tables' structures and
    // of DesignProfile. Each object has its own copy of its type, so other objects of the type
    // keep their names. A long name takes a unit once (TKClass_FieldDef::SetLongNameUnits).
    void UNITS_PrepareLongNames(TUnitType UnitType);
    // ShowImperialUnit and ActConversionType from LoadedUnitType and bits 2 and 3.
    void UNITS_PrepareConversionType();
    // Converts the data tables whose table type is in Tabs (every table when Tabs is empty) in
    // the direction of ActConversionType; UnitsConverted is then true and stays so. Nothing
    // without a conversion. Class-data tables keep their values.
    void UNITS_ConversionAfterLoad(const TLTO_TabSet& Tabs);
    // After loading the tables of Tabs: the unit system they were loaded for, their conversion
    // and the long names; an object type without dynamic units is metric (bits 2 and 3 cleared).
    void UNITS_CheckConversion(TUnitType UnitType, const TLTO_TabSet& Tabs);
    // The register options of another object; the parameters follow its bit 2, then bits 0
    // and 1 are cleared, so an imported object is never read-only by inheritance.
    void UNITS_AssignLocRegOpt(quint32 SourceLocRegOpt);

    // --- Links of a new or imported object (TK_DatabaseProject_Lifecycle.cpp).
    // Appends a record to the table of type LnkType (created when missing) with the next free
    // record id and no defaults: fields 2 and 4 the object's own INVID, field 3 the linked INVID
    // AInv, field 5 its inventory type AInvT. Nothing when the type has no such table.
    void TABLES_InsertLink(quint16 LnkType, const QString& AInv, const QString& AInvT);

    // --- Search and replace in object tables (TK_KolvexObject_SearchReplace.cpp).
    // Replaces ToSearch by ToReplace in the field of every record of the table ATab (codes of a
    // dictionary field as codes, other texts at their first occurrence) and returns the number of
    // records changed. WithWildCard: "*" and "?" in ToSearch match the whole field text, which is
    // then replaced whole; "*" and "* *" also reach empty fields. OnlyEmptyFields: only records
    // whose field is empty get ToReplace. A table or field that may not be edited gives 0 with
    // WasReadOnly set; a missing table or field gives 0.
    qint32 TABLES_SearchAndReplace(const QString& ATab, const QString& FieldName, const QString& ToSearch,
                                   const QString& ToReplace, bool& WasReadOnly, bool WithWildCard,
                                   bool OnlyEmptyFields = false);

    // --- Layer full text and syntax check (TK_KolvexObject_LayerFullText.cpp). A layer table as
    // text: one line per layer, the columns from the depth-to field on separated by "/"; a
    // component line of a depth-numbered table starts with "  >" and its depth range "from-to".
    // Each line's object is its record (not owned).
    // Appends the lines of TabDesc to TheText. MaxFields -1 takes every field, else that many from
    // the depth-to field on. ForSEP writes the SEP form (added fields, "et" on the last layer,
    // "$" at the end); else numbers use DecSep. MainTabDef and SubTabDef (both or none, owned by
    // the caller) receive the description and copies of the column definitions.
    void LAYERS_CreateFullText(const QString& TabDesc, TStringList& TheText, qint32 MaxFields, bool ForSEP,
                               QChar DecSep, bool& HasComponents, TKClass_TableStructure* MainTabDef,
                               TKClass_TableStructure* SubTabDef) const;
    void LAYERS_CreateFullTextEditor(const QString& TabDesc, TStringList& TheText, QChar DecSep,
                                     bool& HasComponents, TKClass_TableStructure* MainTabDef,
                                     TKClass_TableStructure* SubTabDef) const;
    void LAYERS_CreateFullTextSEPExport(const QString& TabDesc, TStringList& TheText) const;
    // Writes line i into record i of a table without components (appended when missing), only
    // the values that changed; records beyond the lines are deleted.
    void LAYERS_UpdateFullText(const QString& TabDesc, const TStringList& TheText);
    // Rebuilds a table with components or a layer version table ("SV_V" + number) from the lines:
    // layer ids from 0, counters per layer, the version's interpretation group ("ERST" without
    // one). Object i of MemoLines becomes record i (none beyond the lines).
    void LAYERS_UpdateFullTextComponents(const QString& TabDesc, const TKClass_TableStructure* MainTabDef,
                                         const TKClass_TableStructure* SubTabDef, const TStringList& TheText,
                                         TStringList* MemoLines);
    // Checks the layer depths, the dictionary fields and the layer-query syntax check of every
    // record. Without ErrorLog: the index of the first faulty record; with it: every error as a
    // tab-separated line and the index of the last faulty record. -1 when nothing is faulty.
    qsizetype LAYERS_CheckSyntax(const QString& TabDesc, TStringList* ErrorLog) const;
    // The layer-query syntax check the object type has for the table (-1: none), and its error
    // text for one record (empty when it passes), from the system queries.
    qint32 SVQ_GetSyntaxKLS(const QString& ADesc) const;
    QString SVQ_CheckSchichtSyntaxKLS(const QString& ADesc, const TKClass_Table* TheTab,
                                      const TKClass_Record* TheDS) const;

    // --- General data (TK_KolvexObject_GenData.cpp).
    QString GENDATA_MainTableDescriptor() const;
    void GENDATA_BuildTableStructure(TKClass_TableStructure* Structure) const;
    void GENDATA_BuildRecord(const TKClass_Table* Table, TKClass_Record* GenDataRecord) const;
    void GENDATA_UpdateRecord(const TKClass_Table* Table, const TKClass_IDList* Fields);
    // The head record (record 0), created with the table's defaults and state trst_update when
    // the table has none; none when the table cannot be made.
    TKClass_Record* GENDATA_FindRecord(const QString& TableDescriptor);
    // The head record when the table has one; creates nothing (for readers such as translation).
    const TKClass_Record* GENDATA_ExistingRecord(const QString& TableDescriptor) const;
    void GENDATA_PrepareAllHeadRecords();
    TKClass_FieldDef* GENDATA_FindField(const QString& FieldName, TKClass_TableStructure*& Structure) const;
    bool GENDATA_HasField(const QString& FieldName) const;
    // The first non-empty value in structure order. Reading creates a missing head record.
    QString GENDATA_GetFieldContent(const QString& FieldName) const override;
    // As GENDATA_GetFieldContent over the head records that exist; creates nothing.
    QString GENDATA_ExistingFieldContent(const QString& FieldName) const;
    qint32 GENDATA_GetFieldContentInteger(const QString& FieldName) const;
    double GENDATA_GetFieldContentReal(const QString& FieldName) const;
    double GENDATA_GetFieldContentDateTime(const QString& FieldName) const;
    bool GENDATA_HasFieldContent(const QString& FieldName, const QString& Content) const;
    bool GENDATA_HasSameFieldContent(const QString& FieldName, const QString& Content) const;
    // Writes every general-data table that has the field.
    void GENDATA_SetFieldContent(const QString& FieldName, const QString& NewContent, bool DoOverride,
                                 bool OnlyInChangedRecords);
    void GENDATA_SetFieldContentDateTime(const QString& FieldName, double NewContent, bool DoOverride,
                                         bool OnlyInChangedRecords);
    void GENDATA_SetFieldContentReal(const QString& FieldName, double NewContent, bool DoOverride);
    void GENDATA_SetFieldContentInteger(const QString& FieldName, qint64 NewContent, bool DoOverride);
    double GENDATA_GetElevation() const;
    double GENDATA_GetEndDepth() const;
    double GENDATA_GetX() const;
    double GENDATA_GetY() const;
    QString GENDATA_GetShortName() const;
    QString GENDATA_GetLongName() const;
    void GENDATA_SetLongName(const QString& NewName);
    bool GENDATA_HasCoordinates() const;
    bool GENDATA_WasChanged() const;
    bool GENDATA_ObjectReadOnly() const;
    bool GENDATA_ReadOnly() const;
    bool GENDATA_MainTableAllowInsertRecord() const;
    bool GENDATA_HasUnvisibleTable() const;
    bool GENDATA_IsKolvexClass(QString& TableDesc) const;
    bool GENDATA_IsKolvexClass() const;
    TKClass_Table* GENDATA_GetKolvexClassTable() const;
    void GENDATA_SetKolvexClassTableUpdated();
    // Protokoll may be none. Numbers are stored with "." and the field's decimals, dates as
    // "dd.mm.yyyy"; an invalid date is reported (1645), an invalid number skipped silently.
    void GENDATA_ImportData(const TKClass_Record& ImportRecord, const TImportCols& ImportCols,
                            const QString& ImportDateFormat, TStringList* Protokoll);
    void GENDATA_SetDefaults(const TKClass_ObjectTypeDefinitions* Source);
    // The number of the symbol in the field's value (a plain number for a field without a
    // dictionary); 0 when none.
    qint32 GENDATA_GetSitePlanSymbol(const QString& FieldName, QString& SymbolDescription, qint32& SymbolOrder);
    // The general-data mask chosen by the first variable of type 17 whose field (property 2)
    // holds its value (property 4): the system's input-mask registry loads the variable's mask
    // (property 1), or the primary mask of the object type when that fails. True when the
    // registry's last used general-data mask changed; false without a matching variable.
    bool GENDATA_SetMaskFromLocVars();
    // True when the archive number is free in the project (or there is nothing to check).
    bool GENDATA_CHECK_VOSKARNUM(const QString& STMTabName, bool ExcludeLOCID) const;
    static qint32 GENDATA_CHECK_GETTK25PRJID(const QString& APRJID);
    bool GENDATA_CHECK_TK25PRJID(const QString& APRJID) const;

    // --- Identifiers (TK_KolvexObject_Invid.cpp).
    QString INVID_GetLocationInvType() const;
    QString INVID_GetTableInvType(quint16 TableType) const;
    QString INVID_GetBasicInvID() const override;
    QString INVID_GetLocationINVID() const;
    QString INVID_GetINVIDByDataSourcePos(qint32 DataSourceType, qint32 Position) const;
    QString INVID_GetLongName(const QString& AINVID) const;
    QString INVID_GetLongNameByDataSourcePos(qint32 DataSourceType, qint32 Position) const;
    void INVID_GetInvIDList(qint32 WhatInvs, TStringList& InvIDList) const;
    void INVID_PrepareINVIDs(quint16 INVIDType, const QString& FrameINVID, const QString& INVArten,
                             const QString& INVArtenField, bool INVArtenExcl, const QString& OptionalSelection,
                             TStringList& INVIDList) const;
    void INVID_PrepareINVIDs(quint16 INVIDType, TStringList& INVIDList) const;
    // A NewLOCID of -1 keeps the object's own number.
    void INVID_ChangeINVID(const QString& NewPRJID, qint32 NewLOCID);
    void INVID_ChangeTableINVID(quint16 SpezTab, qint32 InvFieldNr, const QString& NewPRJID, const QString& NewINVT,
                                qint32 NewLOCID);
    void INVID_ChangeASBINVID(const QString& NewPRJID, qint32 NewLOCID);
    void INVID_ChangePRBINVID(const QString& NewPRJID, qint32 NewLOCID);
    void INVID_ChangeLinks(const QString& NewPrjID, qint16 NewLocID);
    QString INVID_ChangeObject(const QString& INVID, const QString& NewPRJID, qint32 NewLOCID) const;
    QString INVID_ChangeObject(const QString& INVID) const;
    void INVID_ListChangeObject(TStringList& INVIDs, const QString& NewPRJID, qint32 NewLOCID) const;
    quint16 TRC_GetMainDrvNumb() const;
    quint16 TRC_GetASBDrvNumb() const;
    quint16 TRC_GetPRBDrvNumb() const;
    quint16 TRC_GetDrvNumb(const QString& TabDesc) const;

    // --- Table services (TK_KolvexObject_Tables.cpp).
    // A macro table reference: descriptor, optionally "(selector)". RecordNo: -2 no record, the
    // record index otherwise (-1 when a "%Find:" value or a number selects nothing).
    TKClass_TableStructure* TABLES_FindMacroTable(const QString& Macro, const QString& PredefinedINVID,
                                                  QString& ATabName, qint32& RecordNo) const;
    void TABLES_CreateSpezialTables(quint16 WhatTab);
    void TABLES_DeleteSpezialTabs(quint16 WhatTab);
    QString TABLES_GetFieldDictDesc(const QString& TableDescriptor, qint32 FldNr) const;
    double TABLES_GetMaxTableDepth(const TKClass_Table* Table) const;
    double TABLES_GetMaxTableDepth(const QString& TableDescriptor) const;
    double TABLES_GetMaxTableDepth(quint16 TableType) const;
    void TABLES_AddKolvexDrawClasses(TStringList& List) const;
    bool TABLES_DrawKolvexClass(const QString& Source, QPainter* DrawDC, const QRect& DestinationRectangle) const;
    QString TABLES_GetINVTabFieldNames(quint16 InvTabType, TStringList& List, TFieldListFormat ListFormat,
                                       qint32 StartField) const;
    void TABLES_RecodeInputCodes();
    bool TABLES_ReplaceCodes(const QString& TabDef, qint32 FieldNr, const QString& OldInh, const QString& ToSearch,
                             const QString& ToReplace, QString& NewFieldData) const;
    // Raises EKolvexError when the table's largest running number is 999 already: the next one
    // does not fit the identifier.
    QString TABLES_GetNewInvID(const TKClass_Table* Table, qint32 InvFieldNr) const;
    bool TABLES_GetInvIdByRecId(quint16 SpezTab, qint32 RecID, QString& ResInvID) const;
    static bool TABLES_ObjectHasOnlyGeneralData(TPJO_ImportLOCOptions ImportLOCOptions);
    void TABLES_ClearAutoCharIDs(const TKClass_TableStructure* TheStructure, TKClass_Record* TheRecord) const;
    void TABLES_DeleteLastEmptyRecord(const QString& TableDesc, qint32 LayerID);
    void TABLES_SetGridFldIndexes(const TKClass_TableStructure* TableStructure, TKClass_IDList* FldIndexes) const;
    void TABLES_SetGridFldIndexes(const QString& TableDesc, TKClass_IDList* FldIndexes) const;
    bool TABLES_RecordWasInserted(const QString& TableDesc, qsizetype RecordIndex) const;
    void TABLES_AssignGENDATA(const TKClass_KolvexObject* SourceObject);
    void TABLES_AssignDataByFieldName(const TKClass_KolvexObject* SourceObject, const QString& STabDesc,
                                      const QString& DTabDesc, const TStringList* ChangeList);
    // The record pairs of such a copy: each source record that has values against the
    // destination record made from it, in order (a source record without values is not copied).
    // A destination that is no copy of the source (other records or ids) pairs by position.
    using TCopiedRecordPairs = QList<QPair<const TKClass_Record*, TKClass_Record*>>;
    static TCopiedRecordPairs TABLES_CopiedRecordPairs(const TKClass_Table* Source, TKClass_Table* Destination);
    // Returns the descriptors of the source's class-data tables this object's type lacks (they
    // are skipped; the others are copied).
    QStringList TABLES_AssignClassData(const TKClass_KolvexObject* SourceObject);
    // General data, class data and every other table by field name; ClearSourceTableData empties
    // the source tables after. Returns the skipped class-data tables as TABLES_AssignClassData.
    QStringList TABLES_AssignMapObjectType(TKClass_KolvexObject& SourceObject, bool ClearSourceTableData);
    void TABLES_CreateDummyRecordWithData();

    // --- Temporary split tables (TK_KolvexObject_TempTabs.cpp). A temporary descriptor is a
    // four-character prefix and the group id as four digits ("SV_V0003").
    // The id of characters 5 to 8; -1 when they are not four digits.
    static qint32 TTABS_GetTempTabID(const QString& Descriptor);
    static QString TTABS_GetTempTabDesc(const QString& Prefix, qint32 ID);
    static TKClass_Table* TTABS_FindTempTable(const TKClass_Tables* TTabs, qint32 Id);
    static TKClass_Table* TTABS_FindTempTable(const TKClass_Tables* TTabs, const QString& Descriptor);
    // MainTableType 6: the ids 1 to 9; 10, 18, 22: the ids in field SplitID of the register.
    void TTABS_CreateTempTableSet(quint16 MainTableType, quint16 SubTableType, qint32 SplitID,
                                  TKOwned<TKClass_Tables>& TTabs);
    // One table per id with a copy of the detail structure, filled with copies of the detail
    // records of that group. Records of a group without table are kept aside and come back
    // unchanged at the merge.
    void TTABS_CreateTempTables(quint16 SubTableType, const QList<quint16>& ListOfIds, TKOwned<TKClass_Tables>& TTabs);
    // Merges the set into the detail table of SpezTabType (6, 11, 19, 23): records that existed
    // when the set was built keep their ids, new ones get the smallest free ids in table order;
    // then the set is rebuilt. ActInvRecId: the record id of record ActEditTabRow (1-based) of
    // the table of id ActEditTabNo, -1 when none. The filter intervals that the filter check of
    // the pipe strings kept because measurements or documents use them are added to UsedKept.
    void TTABS_UpdateTempTables(quint16 SpezTabType, TKOwned<TKClass_Tables>& TheTTabs, qint32 ActEditTabNo,
                                qint32 ActEditTabRow, qint32& ActInvRecId, QStringList* UsedKept = nullptr);
    TKClass_Table* TTABS_GetDetailTab(quint16 TabType, qint32 AnID) const;
    TKClass_Table* TTABS_GetDetailTabByRegisterRecord(quint16 TabType, const TKClass_Record* RegDS) const;
    bool TTABS_RegisterRecordEmpty(quint16 TabType, const TKClass_Table* RegTab, const TKClass_Record* RegDS) const;
    bool TTABS_DetailTabEmpty(quint16 TabType, const TKClass_Record* RegDS) const;
    bool TTABS_HasLayerTab(QString& OutTabDesc) const;
    // The four split sets from the loaded data: pipe strings, data sequences, layer versions,
    // pumping tests.
    void RUNTIME_PrepareTempTables();

    // --- Versions (TK_KolvexObject_TempTabs.cpp).
    bool TTABS_GetTITDesc(TVersionTableType SType, QString& TheTitDesc, QString& DetailTabDesc, qint32& VIntFld) const;
    bool TTABS_GetTITDesc(TVersionTableType SType, QString& TheTitDesc, qint32& VIntFld) const;
    bool TTABS_GetTITDesc(TVersionTableType SType, QString& TheTitDesc) const;
    TKClass_Record* TTABS_GetGenRecordByVersion(TVersionTableType SType, qint32 IntV, qint32& SEP3INTGRPFld) const;
    TKClass_Record* TTABS_GetGenRecordByVersion(TVersionTableType SType, qint32 IntV) const;
    qint32 TTABS_GetNewVersionNumber(TVersionTableType SType) const;
    qint32 TTABS_GetFirstVersion(TVersionTableType SType) const;
    TKClass_Table* TTABS_CreateNewVersionTable(TKOwned<TKClass_Tables>& TheTTabs, const QString& StrDesc,
                                               const QString& TabDesc);
    // The table in which version IntV is edited, its title record created when missing; none
    // when the kind has no title table.
    TKClass_Table* TTABS_CreateNewVersion(TVersionTableType SType, qint32 IntV, QString& TitDesc, QString& DatDesc,
                                          qsizetype& TitDSNr);
    TKClass_Table* TTABS_CreateNewVersion(TVersionTableType SType, qint32 IntV, qsizetype& TitDSNr);
    qint32 TTABS_DeleteVersion(TVersionTableType SType, qint32 IntV);
    void TTABS_PrepareTempASBVersionsStructures();
    void TTABS_PrepareWELLTable(qint32 VersionID, quint16 SourceTabType, quint16 DestTabType);
    void TTABS_PrepareWELLVersion(qint32 VersionID);
    // Writes an edited plain well table back into its versioned table. For the construction
    // elements the filters of the versioned tables are checked (WELL_CheckINVIDs, the kept
    // intervals added to UsedKept) and the plain elements, filters and pipe strings take the
    // resulting INVIDs.
    void TTABS_UpdateDataFromTempVersion(qint32 VersionID, quint16 ASBActTabType, QStringList* UsedKept = nullptr);
    // The index under which plain master records carry their version number; no field has it.
    static constexpr qint32 TTABS_GetWELLVersionFld() { return 4711; }
    void WELL_SaveCurentVersion();
    void WELL_RestoreCurentVersion();
    void WELL_AddVersionNames(TStringList& List) const;
    qint32 WELL_GetVersionByName(const QString& VersionName) const;
    QString WELL_GetVersionNameByDesc(const QString& Descriptor) const;
    void WELL_PrepareVersionByName(const QString& VersionName);
    // The filter register rows of the filters of well versions: a copy owned by the caller in
    // which every record lost field 2 and the values above it moved one index down.
    TKOwned<TKClass_Table> WELL_CreateFILREGTable(const TKClass_Table& SourceTable) const;
    QString WELL_GetStmTabDesc() const;
    QString WELL_GetFILTabDesc() const;

    // --- Layer depth ranges (TK_KolvexObject_LayerDepths.cpp): the one rule for the depth range
    // of a layer record and the one table walk of the drawers. Depths are read with "," or "."
    // (0 when not a number). Three layouts: depth-numbered tables (main layers with counter 0,
    // sub-records sharing their layer id), null-based tables (the depth of record i is the top
    // of layer i) and ordinary ones (the depth is the bottom, the top the previous bottom).
    // The range of one record: 0 and 0 without table, record or structure. HGCalculated and
    // LGCalculated tell that a sub-record's top or bottom was taken from its main layer.
    void LAYERS_GetLayerBegEnd(const TKClass_Table* Table, const TKClass_Record* LayerRecord, double& DepthFrom,
                               double& DepthTo, bool& HGCalculated, bool& LGCalculated) const;
    void LAYERS_GetLayerBegEnd(const TKClass_Table* Table, const TKClass_Record* LayerRecord, double& DepthFrom,
                               double& DepthTo) const;
    void LAYERS_GetLayerBegEnd(const QString& TableDescriptor, const TKClass_Record* LayerRecord, double& DepthFrom,
                               double& DepthTo) const;
    // The range of the main layer ActLayerId (its bottom, and the bottom of the main layer
    // before it) and its value of the field named ExtFld; 0, 0 and empty without it.
    QString LAYERS_GetMainFromTo(const TKClass_Table* Table, qint32 ActLayerId, const QString& ExtFld,
                                 double& DepthFrom, double& DepthTo) const;
    QString LAYERS_GetMainFromTo(const QString& TableDesc, qint32 ActLayerId, const QString& ExtFld,
                                 double& DepthFrom, double& DepthTo) const;
    // The first layer (main layers of a depth-numbered table) whose range holds the depth:
    // DepthFrom < depth <= DepthTo, the depth 0 in a range that begins at 0; none otherwise.
    TKClass_Record* LAYERS_GetRecordByDepth(const QString& TabDesc, double ADepth) const;
    // One step of the drawers' walk over the table: the caller starts with HG = LG = 0, passes
    // record I and sets HG := LG after each step. False for the last record of a null-based
    // table, which has no bottom and is not drawn.
    bool LAYERS_CheckRecordRange(const TKClass_Table* Table, const TKClass_Record* LayerRecord, qsizetype I,
                                 bool IsNullBased, bool IsDepthNumb, qint32 DepthFromFld, qint32 DepthToFld, double& HG,
                                 double& LG) const;
    // Appends the layer records to ResultRecords (not emptied first): every main record of a
    // depth-numbered table, with WithSubs each followed by its sub-records in table order;
    // every record of other tables. Returns the count of ResultRecords, 0 without the table.
    qsizetype LAYERS_GetLayerRecordPointers(const QString& TabDesc, bool WithSubs,
                                            QList<TKClass_Record*>& ResultRecords) const;
    // Comps becomes the records of layer LayerID with a counter other than 0, in table order.
    qsizetype LAYERS_GetLayerComponents(const TKClass_Table* LayerTab, qint32 LayerIDFld, qint32 LayerID,
                                        qint32 LayerCntFld, QList<TKClass_Record*>& Comps) const;
    // The top of the first and the bottom of the last layer of the configurable layer
    // description of "K1GROUND"; each left as it is without description or layers.
    void LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const;
    // The depth conditions of a query's pre-selection. A selector counts when its expression is
    // not empty, it is no data-type selection and holds no HAS with %ANY; UsedTable becomes its
    // table, "K1SRCLAS" without records read as "K1GROUND" and "K1GROUND" without layers as
    // "K1SRCLAS". The structure of UsedTable when it is a layer table (type 2 or 19), else none.
    const TKClass_TableStructure* LAYERS_IsDepthSelector(const IKolvexQuerySelector& ASelector,
                                                         QString& UsedTable) const;
    bool LAYERS_HasDepthSelection(const IKolvexPreSelection* PreSelection) const;
    // Every depth selector holds on the layer at the depth; true without a pre-selection.
    bool LAYERS_CheckDepthSelection(const IKolvexPreSelection* PreSelection, double BottomDepth) const;
    // The configurable layer description kept as the class data of the table; none.
    IKolvexUGLDescription* TABLES_FindUGLDescription(const QString& TabDesc) const;

    // --- Layer tables and versions (TK_KolvexObject_LayerTables.cpp). Layer tables are of
    // table type 2; layer versions are the temporary tables "SV_V" + number in SVTabs (type 19),
    // named for SEP3 objects ("ABDBSEP3") by the interpretation group of the title table
    // "S3SCHTIT" (field 11, the version in field 2) and otherwise by the version header table
    // (the first table of type 18; "BOBISTYP" and "BKBISTYP" keep names in field 3).
    // "name [descriptor]" of every layer table, then of every version; a SEP3 version is listed
    // under its group: "name [SV_V" + group + "]".
    void LAYERS_AddTableNames(TStringList& List) const;
    // The same names sorted, each as "23", a tab and the name.
    void LAYERS_AddTableNamesLV(TStringList& List) const;
    // The version table of a SEP3 interpretation group: GrpDesc is "SV_V" + group; AutoTab asks
    // for the first group "ERST". A group that no title record names gives, without AutoTab,
    // "SV_V9999" for a group that is not a positive number and GrpDesc itself otherwise.
    bool LAYERS_GetVersionByIntGruppe(const QString& GrpDesc, bool AutoTab, QString& VersDesc) const;
    QString LAYERS_GetSVDescByVersionName(const QString& SVVersionName) const;
    QString LAYERS_GetVersionNameBySVDesc(const QString& Descriptor) const;
    // The records of the version header table; 1 without one.
    qsizetype LAYERS_GetSVVersionCount() const;
    // The layer table drawn when none was chosen: of the layer tables and versions holding
    // data, in structure order, the first of a main-table structure, else the first; empty.
    QString LAYERS_AutoFindTable() const;
    // Whether the coded-layer editor can edit the table: 0 yes; 1 no such table; 6 a field
    // from the third on is read-only; 4 records may not be inserted or deleted; 5 depth-numbered
    // but no SEP3 layer table ("PMVSCHS3", "S3SCHDAT"); 3 a value holds "/" (in a SEP3 table
    // only the fields before "INTGRUPPE" count).
    qint32 LAYERS_CanUseFullEditor(const QString& TabDesc) const;
    // The table can be printed as a standard layer sheet.
    bool LAYERS_IsDINFormularTabDesc(const QString& ADesc) const;

    // --- The standard layer sheet, DIN 4022 form (TK_KolvexObject_DIN4022.cpp). The caller
    // begins and ends the printer's document; BegPage >= 1 starts there, EndPage 0 runs to the
    // end. Pages before BegPage are laid out without being printed.
    // Blocks, when given, receives every block laid out: layer index (-1 for an empty block),
    // page, block and whether it was printed.
    struct TDIN4022Block {
        qsizetype Layer = -1;
        qint32 Page = 1;
        qint32 Block = 1;
        bool Printed = false;
        bool operator==(const TDIN4022Block&) const = default;
    };
    void DIN4022_Print(const QString& FormTabDesc, TKolvexPrinter& KolvexPrinter, qint32 BegPage, qint32 EndPage,
                       qint32 PageCopies, QList<TDIN4022Block>* Blocks = nullptr);
    void DIN4022_DrawPage(TKolvexDC& DrawDC, const TWO_System& World, qint32 ActSeite, TSJPGImage* AnLogo) const;
    // One block of a layer; BisProb and BisBemerk are 0 on its first block and -1 when done. True
    // when the layer is complete.
    bool DIN4022_DrawLayer(TKolvexDC& DrawDC, const TWO_System& World, const TKClass_Record& Layer,
                           const TKClass_TableStructure& LayerStructure, bool IsSubSchicht, double ActLG, double ActHG,
                           const TKClass_Table* LayerSampleTable, quint16 LanguageID, qint32 BlockNumber,
                           qint32 FontSize, qint32 DepthDecimals, qint32& BisProb, qint32& BisBemerk, bool DrawLines);
    void DIN4022_DrawFieldChars(TKolvexDC& DrawDC, const TWO_System& World, qint32 BlockNumber) const;
    // The ground-water part of a main layer's remark (ActHG < depth <= ActLG).
    QString DIN4022_GroundWaterRemark(const QString& TabDesc, double ActHG, double ActLG);
    // The page's world system on the printer: (0, 2970)-(2100, 0) on the printable area.
    static TWO_System DIN4022_PageWorld(const TKolvexPrinter& KolvexPrinter);

    // --- Layer information (TK_KolvexObject_LayerInfo.cpp).
    // Fills the calculated summary table TableDesc: one record per summary layer of the layer
    // tables that hold its value fields (the fields behind depth-to, "THICKNESS" and
    // "THPERCENT"), with its bottom, thickness (2 decimals) and share of the whole depth in
    // percent (4 decimals). False without its structure.
    bool LAYERS_CalculateSummaryTable(const QString& TableDesc);
    // Every calculated layer table of the type; true when any was filled.
    bool LAYERS_CalculateSummaryTables();
    // The kind of a FUMI layer record: IsFUMIW and IsFUMIK by the code types 1 and 2 of its
    // "HBS1" code, IsFUMIABF when "ABFOLGE" and HasRegStrat when "REG" is filled. All false
    // without record or structure.
    void LAYERS_GetFUMISchichtInfo(const TKClass_Record* ARecord, const TKClass_TableStructure* Structure,
                                   bool& IsFUMIW, bool& IsFUMIK, bool& IsFUMIABF, bool& HasRegStrat) const;
    // "S", a tab, then for each of the first two "-"-separated codes the code, ",", the quality
    // ("1" when the general-data field "QUALITAET" holds 3, else "0") and a tab. CodeCount is
    // the number of codes; AlterOK is always true.
    QString LAYERS_GetFUMIRegStratClassData(const QString& ChronoStrat, const QString& ChronoDic, qint32& CodeCount,
                                            bool& AlterOK) const;
    // The first structure of the type that holds SEP codes; empty.
    QString LAYERS_GetSEPTabDesc() const;
    // A record of the layer version AnSvzID has an interpretation class (field 19).
    bool LAYERS_TableHasIntKlassen(qint32 AnSvzID) const;
    // The interpretation group (field 18) of every record of the layer version AnSvzID.
    void LAYERS_SetIntGruppe(qint32 AnSvzID, const QString& AnIntGrp);
    // The smallest and largest depths of the sub-records of layer ActLayerId; 1.7E38 and
    // -1.7E38 and false when none has a depth.
    bool LAYERS_GetSubMinMax(const QString& TabDesc, qint32 ActLayerId, double& MinDepth, double& MaxDepth) const;

    // --- Layer records and versions (TK_KolvexObject_LayerRecords.cpp). RecordIndex counts
    // within one layer of a depth-numbered table (LayerID -1: the main layers).
    // Creates the record at RecordIndex: appended up to it, or with DoInsert inserted in front
    // of the record there; true when a record was created. A new record of "S3SCHDAT" takes the
    // interpretation group of its version's title record.
    bool LAYERS_RecordNeeded(const QString& TabDesc, qsizetype RecordIndex, qint32 LayerID, bool DoInsert,
                             bool UseDefs);
    // Deletes the record at RecordIndex; a main layer of a depth-numbered table goes with its
    // sub-records.
    void LAYERS_DeleteRecord(const QString& TabDesc, qsizetype RecordIndex, qint32 LayerID);
    // The title record of the layer version holds "ERST" in field 11.
    bool LAYERS_SEP3SchichtVersionIsERST(qint32 AVersion) const;
    // A copy of layer version ActVersion (its title record and its records, the detail table
    // made from the structure TheSchichtDesc); the new version number, -1 when nothing could be
    // copied (nothing is changed then).
    qint32 LAYERS_CopyVersion(qint32 ActVersion, const QString& TheSchichtDesc);
    // The layers reach the object's end depth, or there is nothing to check.
    bool LAYERS_CheckLastDepth(const QString& TabDesc) const;
    // The layer table of the best-rated layer version (field 6 of its title record), else the
    // SEP layer table.
    QString LAYERS_GetBestPRAD2() const;

    // --- Editing versions (TK_KolvexObject_EditVersions.cpp).
    // The table of version Version of the kind (-1: the first version), its title record made
    // when missing; VersionRecordIndex the title record's position. The title and detail
    // descriptors are set whenever the kind has a title table; none without one.
    TKClass_Table* EDIT_PrepareVersion(TVersionTableType SType, qint32& Version, qsizetype& VersionRecordIndex,
                                       QString& MasterTableDesc, QString& DetailTableDesc);
    TKClass_Table* EDIT_PrepareVersion(TVersionTableType SType, qint32& Version);
    // The version reached by the move from the title record at VersionRecordIndex, made current
    // (engd_Create: a new version); -1 when there is none, VersionRecordIndex unchanged then.
    qint32 EDIT_NavigateVersion(TVersionTableType SType, TEditorNavigation Navigation,
                                qsizetype& VersionRecordIndex);

    // --- Well construction data (TK_KolvexObject_Well.cpp). Borehole (table type 4), backfill
    // (5), construction elements in pipe strings (6, versions 29), special elements (7), filters
    // (8, versions 31). Depths are read and written with ".".
    // The type defines a table of type 26.
    bool WELL_HasVersions() const;
    // A table of type 4, 15, 5, 6, 7 or 3 holds records; HasLockedINV: the first element table
    // holds an INVID that measurements use.
    bool WELL_HasData(bool& HasLockedINV) const;
    // The diameter of the first borehole interval in record order with top <= ByDepth <= bottom.
    bool WELL_FindBoreholeDiameter(double ByDepth, qint32& Diameter) const;
    // The filter record of the INVID in the first filter table, else in the first filter table of
    // well versions, and its structure.
    bool WELL_FindFilterByInvID(const QString& SearchInvID, TKClass_Record*& AnFilDS,
                                TKClass_TableStructure*& FilTabDef) const;
    // The pipe-string table index, record index (from 0) and record id of the first element
    // with the INVID; of several tables the last counts; all -1 when none.
    void WELL_FindInvIDInRTTabs(const QString& SearchInvID, qint32& TabNo, qint32& Row, qint32& RecID) const;
    // Makes the filter table of the element table RTDesc (type 6 or 29) match its filter
    // elements: a filter element has an INVID and one filter record of its depths; other INVIDs
    // and filter records go. An INVID whose element or filter record is marked as used by
    // measurements or documents is kept with its filter record and added to UsedKept. True when
    // the filter table changed. Without the dictionary of the element-code field nothing is
    // checked (no code could be told a filter code). A merge of the pipe strings without well
    // versions and the well-version write-back of the elements run it.
    bool WELL_CheckINVIDs(const QString& RTDesc, QStringList* UsedKept = nullptr);
    // Every filter of this object also exists in ImportObject (re-based to this object).
    bool WELL_CheckFilters(const TKClass_KolvexObject& ImportObject) const;
    void WELL_AddBohrloch(double Von, double Bis, qint32 Dum);
    // What 1: clay seal "ts", 2: gravel pack "fik", else no code.
    void WELL_AddVerfullung(qint32 What, double Von, double Bis);
    // A filter pipe in pipe string ToRT and its filter record, sharing one new INVID.
    void WELL_AddFilter(qint32 ToRT, double Von, double Bis, qint32 Dum, const QString& Mat);
    // Values: old INVID=new INVID; Recids: new INVID=record id (with RestoreRecid).
    void WELL_ChangeInvids(quint16 SpezTab, qint32 InvFieldNr, const TStringList& Values, const TStringList& Recids,
                           bool RestoreRecid);
    void WELL_ChangeInvIds(const TStringList& Values, const TStringList& Recids);
    // Replaces the well tables by copies of SourceObject's (by field name); borehole and element
    // codes of the SEP3 dictionaries become long texts or back when only one object uses SEP3
    // codes; INVIDs re-based to this object; the pipe strings rebuilt.
    void WELL_AssignData(const TKClass_KolvexObject& SourceObject);
    // The label macro of a well text setting: the object type's variable of the table kind (7 to
    // 11, plus ATRCDrv * 256 for a language other than the main one), else the default macro.
    void WELL_CreateDefaultTranslations(quint16 ATRCDrv, TWellTableTextParams& WellTableText) const;

    // --- Well construction pictures (TK_KolvexObject_WellPics.cpp): the well tables as the
    // picture lists of a well drawing (projects/SV_GraphicPics.h). Every operation widens the
    // depth range MinASBTiefe..MaxASBTiefe with the intervals it visits; a bottom above the top
    // counts as the top. ATRCDrv is the language of signs, TRCTx that of labels; label macros are
    // filled by the record translation with the filter variables of the interval set from the
    // object's elevation and AngleFactor. HideRT hides the pipe strings 1 to 9 (later ones are
    // always drawn). The lists are filled, never cleared.
    // The whole well: backfill, pipes, special elements, the depth range (from depth 0), the
    // largest diameter and the horizontal layout of the pipe strings (HorBlKorr in percent). True
    // when depth marks exist.
    bool WELL_CalcPictures(quint16 ATRCDrv, quint16 TRCTx, qint32 HorBlKorr, const TWellTextParams& WellText,
                           bool HideBL, bool HideSE, const std::bitset<9>& HideRT, double AngleFactor,
                           TSVO_BackFillPics& ResASBAPics, TSVO_WellPics& ResASBRPics, TSVO_WellPics& ResASBEPics,
                           TSVO_WellDepthPics& ResASBTeufen, TSVO_WellTextPics& ResASBElemente, double& ASBMinT,
                           double& ASBMaxT, qint32& ASBMaxDum, qint32& ASBRohrAbst, qint32& ASBRohrBeg,
                           bool& NeedKorr, bool& HasVFDum) const;
    // Borehole intervals (diameters, marks, labels) and backfill pictures; a backfill without
    // width takes the borehole diameters of the intervals it overlaps, split into pieces.
    void WELL_CalcBackFillPics(quint16 ATRCDrv, quint16 TRCTx, const TWellTextParams& WellText, bool HideBL,
                               double AngleFactor, TSVO_BackFillPics& ResASBPic, TSVO_WellDepthPics& ResASBTeufen,
                               TSVO_WellTextPics& ResASBElemente, qint32& MaxBlDum, double& MinASBTiefe,
                               double& MaxASBTiefe, bool& HasVFDum) const;
    // The pipe pictures of the pipe-string tables, numbered from 1 over the tables with records;
    // returns that number of pipe strings (0 without construction elements).
    qint32 WELL_CalcWellPictures(quint16 ATRCDrv, quint16 TRCTx, const TWellTextParams& WellText,
                                 const std::bitset<9>& HideRT, double AngleFactor, TSVO_WellPics& ResARTPic,
                                 TSVO_WellDepthPics& ResASBTeufen, TSVO_WellTextPics& ResASBElemente,
                                 qint32& MaxRTDum, double& MinASBTiefe, double& MaxASBTiefe) const;
    void WELL_CalcSpecialPictures(quint16 ATRCDrv, quint16 TRCTx, const TWellTextParams& WellText, bool HideSE,
                                  double AngleFactor, TSVO_WellPics& ResASEPic, TSVO_WellDepthPics& ResASBTeufen,
                                  TSVO_WellTextPics& ResASBElemente, qint32& MaxSEDum, double& MinASBTiefe,
                                  double& MaxASBTiefe) const;
    // The filter elements of the pipe strings as pictures of pipe string 0; true when any.
    bool WELL_CalcFILPics(quint16 ATRCDrv, TSVO_WellPics& ResFILPics) const;
    // Inserts a label at the middle of Von..Bis, moved halfway towards Bis when another label is
    // less than 0.5 away; alignment 0 with AFolgDum -1 takes the borehole diameter there.
    // Returns Mat.
    QString WELL_InsertWellText(TSVO_WellTextPics& ResASBElemente, double Von, double Bis, quint8 AAlign,
                                qint32 AFolgDum, qint32 AHalfDum, const QString& Mat, bool Murmel) const;

    // --- Calculations before saving (TK_KolvexObject_Calc.cpp). Nothing at all outside a
    // project: removes empty version registrations, applies the rules of the object type and the
    // layer rules (not for general-data-only changes), the calculated fields and formulas, and
    // the fields calculated when the object changed.
    void TABLES_SpecialCalcBeforeSave(TPJO_ImportLOCOptions ImportLOCOptions);
    void TABLES_SpecialCalcLayersBeforeSave(TPJO_ImportLOCOptions ImportLOCOptions);
    // Variables of types 15, 24 and 28, then the "KOLVEXGUID" fields of every table.
    void TABLES_AutoCalculateFields(TPJO_ImportLOCOptions ImportLOCOptions);
    // Variables of type 30.
    void TABLES_AutoCalculateOnChangeFields(TPJO_ImportLOCOptions ImportLOCOptions);
    // Variables of types 18, 25 and 29 (table fields only); a record whose formula fails keeps
    // its value.
    void TABLES_AutoCalculateFormulas(TPJO_ImportLOCOptions ImportLOCOptions);
    // SourceMacro with its parts "$%EGIS_GETPOINTVALUE:...$", "$%CHECKTABLECOUNT:...$",
    // "$%MAXDEPTH:...$" and "$%KLQ=...$" evaluated on the record; every other "$...$" stays.
    // ParameterError when one of them could not be evaluated (its value is then empty, or the
    // macro text itself for a general-data-only change).
    QString TABLES_LOCVARS_SpecialMacros(TPJO_ImportLOCOptions ImportLOCOptions, const QString& SourceMacro,
                                         const TKClass_Table* Table, const TKClass_Record* CurrentRecord,
                                         bool FormulaCalculation, bool& ParameterError);
    // A coordinate whose hemisphere indicator is "s" or "w" (exactly) is stored negative.
    void TABLES_SaveHemisphereSigns();

    // --- Runtime initialisation and preparation (TK_KolvexObject_Runtime.cpp).
    // The object as object LocID of the project, of the type copied from SourceOTD; prepared.
    void RUNTIME_InitialisationLoadFromProject(TKClass_DatabaseProject* AParentProject, qint32 LocID,
                                               const IKolvexObjectTypeDefinitions& SourceOTD,
                                               const QString& ObjectTypeDesc, const QString& ACreateDate,
                                               quint32 ALocRegOptions);
    // As above, created today ("YYYYMMDD") and without register options.
    void RUNTIME_InitialisationNewInProject(TKClass_DatabaseProject* AParentProject, qint32 LocID,
                                            const IKolvexObjectTypeDefinitions& SourceOTD,
                                            const QString& ObjectTypeDesc);
    // An object outside any project; its tables emptied.
    void RUNTIME_Initialisation(const QString& PrjID, qint32 LocID, const IKolvexObjectTypeDefinitions& SourceOTD,
                                const QString& ObjectTypeDesc);
    void RUNTIME_PrepareStructureData();
    void RUNTIME_Prepare();
    // The per-type fields of a new object; WirdImportiert while an import creates it.
    void RUNTIME_SpecialInitsAfterCreate(bool WirdImportiert);
    // Remembers map sheet, archive drawer and number, coordinates and elevation.
    void RUNTIME_SpecialInitsAfterLoad();
    // Negative coordinates of the foundation-analysis and borehole-log types are shown as their
    // absolute value with the hemisphere letter; saving turns them back.
    void RUNTIME_SpecialInitsBeforeEdit();
    // The customer checks after the object data editor saved; true when a warning was shown.
    bool RUNTIME_SpecialWarningAfterEditAfterSave();
    // Adds the "%Project_" fields to the general data and fills them.
    void RUNTIME_AddProjectInfoForGraphic();
    void RUNTIME_PrepareForGraphic();
    void RUNTIME_AddGenDataField(const QString& Field_Name, const QString& Field_Type, quint8 Field_Len,
                                 quint8 Field_Dec, const QString& Field_Long);
    // Turns this object into the macro evaluator object "%SYSLTPG".
    void RUNTIME_PrepareBasicMacros();
    // The macro with the general-data and the system macros (date, time) filled.
    QString RUNTIME_CalcSimpleMacros(const QString& Macro);
    bool RUNTIME_LocCreatePRAD() const;
    bool RUNTIME_LocEditMEDRO() const;
    bool RUNTIME_CanDeleteFromDatabase() const;
    // The project database's object owner; empty outside a project.
    QString RUNTIME_OwnerName() const;
    // The ActiveDS user name with the special function FNetworkDULP, else the object owner.
    QString RUNTIME_RecorderName() const;
    // The larger of the largest depths of the tables "PMVSCHGE" and "PMVSCHS3".
    double RUNTIME_PMVNHALayerDepth() const;
    // The object as the runtime data that the input values of a foundation-analysis run write
    // their general data and data sequences into.
    IKolvexObjectRuntimeData& RUNTIME_Data() { return FRuntimeData; }

    // --- Foundation-analysis objects (TK_KolvexObject_Pendra.cpp).
    // A result the analysis wrote back: a ground model, action or analysis run ("K1GRGRM",
    // "K1GRACTN", "K1GRANLY", "K1GRPANL", ignoring case) whose general-data field OBJECTOPT is 2.
    bool PENDRA_IsResultObject() const;
    // The values of the first record of a ground model's table whose fields take the last value
    // as default go into the general-data fields of the same names, overwriting.
    void PENDRA_SetCoords(const TKClass_Table* SourceTable);
    // The configuration version stored in the class data of the class table (property 11 of a
    // ground model, 13 of an action, 21 of an analysis run) is newer than the loaded one
    // (IKolvexFoundationAnalysis::ConfigVersion, empty when no link is installed); false
    // without class table, stored version or a class of these kinds.
    bool PENDRA_InvalidConfigFile() const;

    // --- Tables for reports, charts and parameter trees (TK_KolvexObject_Pendra.cpp): the
    // result tables of the dynamic measurement data (class data of the table of type 37, see
    // IKolvexDynamicMeasurementData), referenced as ">DYM:" + descriptor (compared ignoring
    // case), and the pumping-test version tables (NMTabs).
    // A node per table (image 71) with its fields below, prefixed by the reference with
    // lbtvo_DynForXY; a DataTableDesc that is not empty takes only the table it references.
    void DYNMESDATA_BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                    TLTO_BuildTVOptions BuildTVOptions, const QString& DataTableDesc) const;
    // "71<TAB>name [>DYM:descriptor]" per table, in table order.
    void DYNMESDATA_AddTableNames(TStringList& List) const;
    TKClass_Table* DYNMESDATA_FindTable(const QString& DataTableDesc) const;
    // The display text ("name [descriptor]") of each version table, in version order; the LV
    // form "44<TAB>text", sorted by the text.
    void HNM_AddTableNames(TStringList& List) const;
    void HNM_AddTableNamesLV(TStringList& List) const;

    // --- Dutch layers (TK_KolvexObject_DutchLayers.cpp): the classification fields of every
    // record of the table "NLGCLAAG" from its grain sizes, organic content and observations;
    // each record and the table are marked changed. Fields the table lacks are skipped.
    void LAYERS_CalcQBX();

    // --- Text macros filled from object data (TK_KolvexObject_Translate.cpp). A template's
    // "$" macros take record fields, general data, object-type variables and calculated values
    // (TheValueList: id and value text); then the %CALC, {a|b} and line-break passes run.
    // SpezVarFnd: bit 0 calculated value 14, bit 1 a numeric value, bit 2 a date was inserted
    // (only set, never cleared). LanguageID / ATRC 0 is the object's main language.
    using TTranslateValueList = QList<QPair<qint32, QString>>;
    // The handling group of each of the 78 calculated-value ids, in id order.
    enum TTranslateCalcGroup : quint8 {
        tcg_Empty,       // 0, 61
        tcg_NormText,    // 1: the norm text of the layer record
        tcg_Numeric,     // value list value, FormatValueBySpec
        tcg_Applied,     // value list value, ApplyValueFormat
        tcg_Date,        // value list day number as "dd.mm.yyyy"
        tcg_Time,        // value list time
        tcg_AsIs,        // value list value unchanged
        tcg_Offset,      // 33: integer value plus the format's integer minus 1
        tcg_FUMIText,    // 34, 35
        tcg_RecordExtra, // 36 to 38: the values behind the record's last field
        tcg_Invid,       // 54
        tcg_Project,     // 62
        tcg_LocationNumber, // 63
        tcg_Selected,    // 64
        tcg_GUID,        // 70
        tcg_ObjectType,  // 75
    };
    static constexpr qint32 TranslateCalcIdCount = 78;
    // The group of an id; tcg_Empty outside 0 to 77.
    static TTranslateCalcGroup TRANSLATE_CalcGroup(qint32 Id);
    // The translations write the numbers that macros reformat in the locale form of Settings (the
    // process-wide settings by default; a caller that needs "." hands a copy of its own).
    QString TRANSLATE_Core(const QString& TheMacro, const TKClass_Record* TranslateRecord,
                           const TKClass_TableStructure* TableStructure, quint16 LanguageID,
                           const TTranslateValueList* TheValueList, TSVO_TransOpts TransOpts, quint32& SpezVarFnd,
                           const QString& AnInvid, const TFormatSettings& Settings = FormatSettings()) const;
    QString TRANSLATE_RecordDataExtendedSpezVar(const QString& TextMacro, const TKClass_Record* TranslateRecord,
                                                const TKClass_TableStructure* TableStructure,
                                                const TTranslateValueList* TheValueList, quint32& SpezVarFnd,
                                                const QString& AnInvid, TSVO_TransOpts TransOpts,
                                                quint16 ATRC, const TFormatSettings& Settings = FormatSettings()) const;
    QString TRANSLATE_RecordDataExtended(const QString& TextMacro, const TKClass_Record* TranslateRecord,
                                         const TKClass_TableStructure* TableStructure,
                                         const TTranslateValueList* TheValueList, TSVO_TransOpts TransOpts,
                                         quint16 ATRC, const TFormatSettings& Settings = FormatSettings()) const;
    QString TRANSLATE_RecordData(const QString& TextMacro, const TKClass_Record* TranslateRecord,
                                 const TKClass_TableStructure* TableStructure, TSVO_TransOpts TransOpts,
                                 quint16 ATRC, const TFormatSettings& Settings = FormatSettings()) const;
    QString TRANSLATE_GeneralDataExtended(const QString& TextMacro, const TTranslateValueList* TheValueList,
                                          quint32& SpezVarFnd, const QString& AnInvid, TSVO_TransOpts TransOpts,
                                          quint16 ATRC, const TFormatSettings& Settings = FormatSettings()) const;
    QString TRANSLATE_GeneralData(const QString& TextMacro, TSVO_TransOpts TransOpts, quint16 ATRC,
                                  const TFormatSettings& Settings = FormatSettings()) const;
    QString TRANSLATE_GeneralData(const QString& TextMacro, const TTranslateValueList* TheValueList,
                                  TSVO_TransOpts TransOpts, quint16 ATRC,
                                  const TFormatSettings& Settings = FormatSettings()) const;
    QString Translate_GeneralDataINVID(const QString& TextMacro, const QString& AnInvid,
                                       const TTranslateValueList* TheValueList, TSVO_TransOpts TransOpts,
                                       quint16 ATRC) const;
    // While a scope lives, translations of this object on this thread keep what stays the same
    // from record to record of one table: the parsed macros, the fields of Structure looked up
    // by name and its table type, and the object's elevation. For loops over the records of a
    // table, while Structure and the general data do not change.
    class TTranslateRunScope {
    public:
        TTranslateRunScope(const TKClass_KolvexObject& Object, const TKClass_TableStructure* Structure);
        ~TTranslateRunScope();
        TTranslateRunScope(const TTranslateRunScope&) = delete;
        TTranslateRunScope& operator=(const TTranslateRunScope&) = delete;
        struct TCache;

    private:
        std::unique_ptr<TCache> FCache;
        TCache* FPrevious = nullptr;
    };
    // The names that may stand in macros for the table: its fields under ParentNode and, with
    // AddLocVars, the object-type variables of the kinds the table's type uses (layer tables 2
    // and 19: types 1 and 2; tables 4 to 8 and 15: type 12; samples 9: type 4; others none).
    // Nothing when the object's type has no such table.
    void TRANSLATE_BuildParameters(const QString& TabDesc, TKClass_KolvexTree* Tree,
                                   TKClass_KolvexTreeNode* ParentNode, bool AddLocVars) const;

    // --- Generated layer descriptions (TK_KolvexObject_GenDescription.cpp).
    // The index of the description field of the table (GEOLDESC, DESCRIPT or the field named
    // like the table), -1 when the type lacks the structure or the field. GDescName: the name of
    // a listed description field, empty for the field named like the table.
    qint32 TRANSLATE_GenerateDescriptionGetInfo(const QString& SVTabDesc, QString& GDescName) const;
    // Fills the description macro of the table from the record and writes it into the field,
    // asking before an existing text is replaced (No sets UserAbort). ActLayerID -1: a main layer.
    QString TRANSLATE_GenerateDescription(TKClass_Record* TranslateRecord,
                                          const TKClass_TableStructure* TableStructure, const QString& SVTabDesc,
                                          qint32 ActLayerID, bool& UserAbort) const;

    // --- Object data editor checks (TK_KolvexObject_EditValidation.cpp, _EditFields.cpp,
    // _EditReactions.cpp, _FUMI.cpp). Field names compare without case; a missing structure,
    // table or field makes a rule not apply. Failures are reported only in ValidInfo (IsValid
    // false, FieldIndex, ErrorMessage), the first failing rule winning.
    // The depth-to value of a layer record against its neighbours, the end depth of the object
    // and the layer's sub-layers; runs when the depth-from or depth-to field is in Fields.
    void Edit_ValidateLayerDepths(const TKClass_TableStructure* ValidateStructure,
                                  const TKClass_Record* ValidateRecord, const TKClass_IDList* Fields,
                                  TTK_ValidInfo& ValidInfo) const;
    // The layer depths of layer tables, then the table and customer content rules.
    void Edit_ValidateRecordContent(const TKClass_Record* ValidateRecord, const TKClass_IDList* Fields,
                                    TTK_ValidInfo& ValidInfo) const;
    // --- Conversion of SEP objects into the FUMI borehole database's type
    // (TK_KolvexObject_ConvertFUMI.cpp), called on the destination object. The layers are
    // converted only when "S3PETRO" is loaded, through the three conversion tables; the error
    // block of the object is appended to AnErrList. Nothing is stored.
    void AssignSEPToFUMI(const TKClass_KolvexObject* SourceObject, const TStringList& APetroConvList,
                         const TStringList& AGeneseConvList, const TStringList& AStratConvList, TStringList& AnErrList,
                         TLayerStatistic* AStatisticObj);
    // --- Conversions into another object type (TK_KolvexObject_Convert.cpp,
    // TK_KolvexObject_ConvertCustomer.cpp). Called on the destination object, initialised for
    // its type, with the loaded source object; nothing is stored, the caller saves the
    // destination afterwards.
    // The installed transformer (m_DictTransformer); none.
    TKClass_DictCodeTransformer* CONVERT_GetTransformer() const;
    // Frees the installed transformer and installs a deep copy of ATransformer (none clears it).
    void CONVERT_InitTransformer(const TKClass_DictCodeTransformer* ATransformer);
    // Rewrites the coded values of the records DestTable shares with SourceTable by position
    // through the installed transformer. Output or alternative fields the destination lacks are
    // skipped: nothing is written for them.
    void CONVERT_TransformTableCodes(const TKClass_Table* SourceTable, TKClass_Table* DestTable);
    void CONVERT_CopyHeadData(const TKClass_KolvexObject* SourceObject);
    // The tables of types other than 1, 2 and 19 by descriptor; their descriptors go to ACopied.
    void CONVERT_CopyByTabname(const TKClass_KolvexObject* SourceObject, TStringList& ACopied);
    // The first table of the types 4, 5, 6, 8, 7, 10, 11, 9 and 2 not in ACopied, each with the
    // table transformer of its destination descriptor installed.
    void CONVERT_CopyByTabtyp(const TKClass_KolvexObject* SourceObject,
                              const TKClass_DictCodeTransformers* ADictCodeTransformers, const TStringList& ACopied);
    // The configured conversion; the transformer installed last stays installed.
    void CONVERT_ObjectConvert(const TKClass_KolvexObject* SourceObject, const TKClass_ObjectConversion* AObjConversion);
    // The source table as the new layer version DestinationVersion (increased by one); its head
    // record, none when the source table is missing or empty or no version table was made.
    TKClass_Record* CONVERT_PRAD2AddLayerTable(const TKClass_KolvexObject* SourceObject, const QString& SourceTabDesc,
                                               qint32 SourceVersion, qint32& DestinationVersion);
    void CONVERT_PRAD1ToPRAD2(const TKClass_KolvexObject* SourceObject);
    // Raises 1044 when "SEPTOPRAD2.INI" of the system library folder cannot be read.
    void CONVERT_SEPToPRAD2(const TKClass_KolvexObject* SourceObject, const TKClass_ObjectConversion* AObjConversion);
    // The ground-water codes of types 1, 2, 3, 4 and 7 are cut out of the SOURCE object's layer
    // texts in memory before the layers are copied: a caller must not save the source object.
    void CONVERT_SEPToHaldenrup(TKClass_KolvexObject& SourceObject);

    // --- Conversion into SEP3 (TK_KolvexObject_ConvertSEP3.cpp, _ConvertSEP3Layers.cpp), called
    // on the destination object (initialised for "ABDBSEP3", the conversion's transformer
    // installed) once per source object. The SOURCE object is changed in memory: the converter
    // puts its error-corrected layer texts back, "ZUSATZ" loses its ground-water expressions, and a
    // "PMVNHA" object without title table in the destination is converted in place. Callers decide
    // what is saved and must not save a source unless the in-place variant is meant.
    // Appends one error block of the object to AnErrList when the layers gave error lines.
    void CONVERT_SEPToSEP3(TKClass_KolvexObject& SourceKolvexObject, TStringList& AnErrList,
                           TLayerStatistic* AStatisticObj, TKClass_ObjectConvertOptions* AObjectConvertOptions,
                           TKClass_SvzCodeTransformer* ASvzTransformer);
    // The title record of the layer version VersionCounter.
    void CONVERT_SEP3VersionTitle(qint32 VersionCounter, const TKClass_KolvexObject& SourceObject);
    // The ground-water levels of the source's layer table, one record of GroundWaterTable per
    // series (its records replaced); nothing without pictures.
    void CONVERT_SEP3GroundWater(TKClass_KolvexObject& SourceObject, const QString& LayerTabDesc,
                                 TKClass_Table& GroundWaterTable);
    // One layer table into SEP3 layer records of DestTable, one version: DestOffset s is 0, or -1
    // for tables without version field; SourceOffset f is 0, or 1 for PRAD2 layer tables. Error
    // lines go to AnErrorLines; VersionCounter is increased by one.
    void CONVERT_SEP3LayerTable(TKClass_KolvexObject& SourceObject, TKClass_Table& SourceTable, TKClass_Table& DestTable,
                                qint32 DestOffset, qint32 SourceOffset, bool WithInterpretation,
                                TStringList& AnErrorLines, qint32& VersionCounter, TLayerStatistic* AStatisticObj,
                                TKClass_ObjectConvertOptions* AObjectConvertOptions,
                                TKClass_SvzCodeTransformer* ASvzTransformer);

    // --- Ground-water pictures (TK_KolvexObject_GroundWater.cpp). The levels of the object by
    // its type, or from the field options and dictionaries of TabDesc; the codes of the draw
    // types in RemoveGWaterFromFieldContent are cut out of the layer texts. True with pictures.
    using TGWaterTypeSet = std::bitset<256>;
    bool GWATER_CalculatePictures(const QString& TabDesc, TSVO_GWaterPics& GWPics,
                                  const TGWaterTypeSet& RemoveGWaterFromFieldContent);
    // The shallowest level of type 1, else of type 4; GW starts at 0.
    bool GWATER_GetHighestValue(const QString& GWTab, double& GW);
    bool GWATER_CalculateSEP3(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateK3(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateOENORM(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateK1K2(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateR1(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateZ1(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateVasprola(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateHOMV(const QString& GWTab, TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateBML(TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateBISWEN(TSVO_GWaterPics& GWPics) const;
    bool GWATER_CalculateTovena(TSVO_GWaterPics& GWPics) const;
    // From the general-data fields DepthField and DateField.
    void GWATER_AddGWaterPic(TSVO_GWaterPics& GWPics, quint8 GWType, const QString& DepthField,
                             const QString& DateField) const;
    // From the named fields of a record.
    void GWATER_AddGWaterPic(TSVO_GWaterPics& GWPics, quint8 GWType, const TKClass_Record& ARecord,
                             const QString& DepthField, const QString& DateField) const;
    // The groundwater marks of the general data: fields from the third on marked for sign use
    // 1, 2 or 3 give levels of that type.
    void GENDATA_AddGroundWaterMarks(TSVO_GWaterPics& GWPics) const;

    // --- Layer components, norm and special texts (TK_KolvexObject_SignParts.cpp). ATrcDrv is
    // the language of the layer table; WhatSignUse the sign level 1 to 3, 0 for the first that
    // yields shares.
    void LAYERS_CalulateFieldSignParts(const TKClass_Record& LayerRecord, const TKClass_TableStructure& LayerStructure,
                                       qint32 FieldNr, TWBO_GAnteile& GAnteile, TDIN_Kons& Konsistenz,
                                       const QString& DictionaryDesc, quint16 AnLangDrv) const;
    void LAYERS_CalulateRecordSignParts(const TKClass_Record& LayerRecord, const TKClass_TableStructure& LayerStructure,
                                        quint16 ATrcDrv, quint8 WhatSignUse, TWBO_GAnteile& GAnteile,
                                        TDIN_Kons& Konsistenz) const;
    QString LAYERS_CalculateRecordNormText(const TKClass_Record& LayerRecord,
                                           const TKClass_TableStructure& LayerStructure, quint16 ATrcDrv,
                                           quint8 WhatSignUse) const;
    // The codes of code group SonderCode: WhatText 0 norm texts, 1 codes, 2 long texts.
    QString LAYERS_CalculateRecordSpecialText(const TKClass_Record& LayerRecord,
                                              const TKClass_TableStructure& LayerStructure, quint16 ATrcDrv,
                                              qint32 SonderCode, quint8 WhatText) const;
    // The long names of the fields of the sign level, one per line (CR between).
    QString LAYERS_GetSignLevelFieldNames(const QString& TabDesc, quint8 WhatSignUse) const;

    // --- Fill sign of a layer record (TK_KolvexObject_FillSign.cpp); BSDrawTrc the draw mode.
    void LAYERS_CalculateRecordPicture(const TKClass_Record& LayerRecord, const TKClass_TableStructure& LayerStructure,
                                       quint16 ATrcDrv, quint8 WhatSignUse, quint8 BSDrawTrc, TDIN_Sign& CreatedSign,
                                       TDIN_Kons& Konsistenz) const;

    // --- Layer, component and consistency pictures (TK_KolvexObject_LayerPictures.cpp), for the
    // request held by the lists.
    bool LAYERS_CalculateTablePictures(const QString& TabDesc, quint8 SignLevel, TSVO_LayerPics& ResDINPic,
                                       qint32& BreakProz) const;
    bool LAYERS_CalculateMergedTablePictures(const QString& TabDesc, TSVO_LayerPics& ResDINPic) const;
    bool LAYERS_ComponentsVOSK_Z1(const QString& TabDesc, const QString& LayerTypeField,
                                  TSVO_ComponentPics& ResCOMPic) const;
    bool LAYERS_ComponentsK1(const QString& TabDesc, TSVO_ComponentPics& ResCOMPic) const;
    bool LAYERS_CalcSpezialPictures(const QString& TabDesc, qint32 SpezCode, bool UseComponentData,
                                    TSVO_SpecialPics& ResGrf) const;

    // The minor components (What 34) or the attributes (any other What) of a "FUMISCHV" record
    // as text in the language: per filled code known to its dictionary the quantity of its mark
    // and its default long text, joined by ", "; empty for other tables or without both
    // dictionaries ("FUNBS" and "FUNBSA", "FUMERK" and "FUMERKA").
    QString LAYERS_CalcFUMITextDS(const TKClass_Record* LayerRecord, const QString& TabDesc, qint32 What,
                                  quint16 ATrcDrv) const;
    // The input rules of the FUMI layer tables; true when the record passes.
    bool LAYERS_FUMIValidation(const TKClass_TableStructure* ValidateTableStructure,
                               const TKClass_Record* ValidateRecord, const TKClass_IDList* Fields,
                               TTK_ValidInfo& ValidInfo) const;
    // No rule forbids editing the field; true without structure.
    bool Edit_CanEditField(const TKClass_Record* EditRecord, qint32 FieldIndex) const;
    // The class or group narrowing the codes of the field; true when a rule set one (both texts
    // are cleared first).
    bool Edit_GetDictionaryRestriction(const TKClass_Record* EditRecord, qint32 FieldIndex,
                                       const QString& DefaultClassName, QString& DClassName,
                                       QString& DGroupName) const;
    // The general-data XCOORD_ORI, YCOORD_ORI and the EPSG code KSYS are all not 0.
    bool Edit_FESK_HasValidCoordinates() const;
    // Narrows the map-sheet dictionary "SHBPKART" to the sheets at the original coordinates.
    void Edit_PrepareFESK_DictionaryBPKART() const;
    // Fills what depends on the changed field; CalculationMessage is the last message left.
    void Edit_FieldContentChanged(TKClass_Record* EditRecord, qint32 FieldIndex, TKClass_IDList* CalculatedFields,
                                  TKClass_IDList* DictionaryRefreshFields, QString& CalculationMessage);

    // --- Layer texts from macros (TK_KolvexObject_LayerTexts.cpp).
    // One text per layer of the table TabDesc (or of DataTable, of the same structure) within
    // Von..Bis (every layer with Auto), the macro filled with the layer record in the language
    // ATRCDrv. A "§...§" section is filled per sub-record of a depth-numbered layer (else once
    // with the layer): into ResSubs when given, else in place. Nothing for a table the object
    // lacks.
    void LAYERS_CalculateMacro(const TKClass_Table* DataTable, const QString& TabDesc, quint16 ATRCDrv, double Von,
                               double Bis, bool Auto, TSVO_TransOpts TransOpts, const QString& Macro,
                               double AngleFactor, TSVO_LayerTexts& ResTxte, TSVO_SubLayerTexts* ResSubs) const;
    // The main layers of the configurable layer description of the table TabDesc as records of
    // its layer structure, filled as the log fills them: depth from and to, the description text
    // (GEOLDESC) with the layer classification's fields and the ground unit, into Target, a new
    // table. False, Target untouched, when the object has no such description.
    bool LAYERS_CreateDescriptionTable(const QString& TabDesc, TKClass_Table& Target) const;
    // The macro a new text column of the table starts with for the text form (0 norm texts, 1
    // codes, 2 plain text, 3 user-defined); empty without the table's structure.
    QString LAYERS_GetDefaultMacro(const QString& TabDesc, quint16 ATRCDrv, TTranslateTextKind WhatText) const;

    // --- Ground units and the layer preview (TK_KolvexObject_GroundUnits.cpp).
    // Field 2 of every record of ADataTable (field 0 its depth) becomes the ground unit of the
    // main layer at that depth of the description named by GroundUnitField ("$table.field$");
    // the ranges of every ground unit met go once to ADepthTable.
    void LAYERS_AddGroundUnitData(TKClass_Table& ADataTable, TKClass_Table& ADepthTable,
                                  const QString& GroundUnitField) const;
    // Called on a scratch object: its tables are freed and SVDesc is filled with copies of the
    // layers around the edited one of SourceObject (RuntimeRecord put in place), with drawing
    // depths when UseGraphicDepths. The position of the edited layer's copy; 0 when nothing
    // was copied. SourceObject is not changed.
    qint32 LAYERS_AdHocLayerEdit_Change(const TKClass_KolvexObject& SourceObject, const QString& SVDesc,
                                        const QString& UGLINVID, qint32 ActDS, qint32 ActLayerID,
                                        qint32 PrevLayerCount, qint32 NextLayerCount, bool UseGraphicDepths,
                                        const TKClass_Record* RuntimeRecord);

    // --- AGS layer rows (TK_KolvexObject_AGS.cpp): the GEOL, DETL and ABBR rows of the layers
    // of the description of "K1GROUND" in AGS 4 or, with AGS31, AGS 3.1 (rows of at most 240
    // characters by "<CONT>" rows). The AGS legend query classifies the layers before the rows
    // are written; its check's text is returned.
    QString LAYERS_ToAGS(TStringList& GeolList, TStringList& DetlList, TStringList& AbbrList, bool AGS31);

    // --- Layer queries (TK_KolvexObject_LayerQueryTexts.cpp).
    // The description of "K1GROUND" as the depth-numbered layer table of the layer queries;
    // nothing without one.
    void SVQ_GroundDescriptionPrepareTable(TKClass_Table& LayerTable) const;
    // One text per picture, the macro filled from its layer record (empty without one); true
    // when texts were made.
    bool SVQ_CalcKLQTexte(const QString& TXFormel, const TSVO_LayerPics& DINPics, TSVO_LayerTexts& ResTxte) const;
    // Runs the system's AGS legend query ("AGSLEGEND.KLQ" of the system library) on the
    // object: the text of the missing file or of the classification's problem; empty when it ran.
    QString SVQ_GroundDescriptionCreateAGSLegend();

    // --- Samples of an object (TK_KolvexObject_Samples.cpp): the first table of type 9, fields
    // by position (2 INVID, 3 top, 4 depth, 5 number). A sample belongs to Von < depth <= Bis.
    // Copies of the samples in Von < depth <= Bis in a new table of the same structure; none
    // without a sample table or such a sample.
    TKOwned<TKClass_Table> SAMPLES_CreateSampleList(double Von, double Bis) const;
    // The same for the layer at (RecordIndex, LayerID) of the table Desc, from the depth-to of
    // the layer before it (0 for the first).
    TKOwned<TKClass_Table> SAMPLES_CreateSampleList(const QString& Desc, qsizetype RecordIndex,
                                                            qint32 LayerID) const;
    bool SAMPLES_FindSampleByInvID(const QString& SearchInvID, TKClass_Record*& AnPRBDS,
                                   TKClass_TableStructure*& SampleTabDef) const;
    // "$" + the name of field 4 + "$"; empty without sample structure.
    QString SAMPLES_CreateDefaultTranslation() const;
    // A new INVID for each sample of PRBDesc (a table of type 9) without one; marked for update.
    void SAMPLES_CheckInvIds(const QString& PRBDesc);
    // "K1BORLOG" with "K1SAMPLE" and "K2BORLOG" with "K2SAMPLE", ignoring case.
    bool SAMPLES_EditK12Sample(const QString& SampleDesc) const;
    bool SAMPLES_GetSampleCondition(const QString& INVID, TKClass_Record*& SampleRecord, qint32& SMPCONDField,
                                    qint32& SMPCONDValue) const;
    // The pictures of the selected samples: 0 when ResPRBPic holds pictures, -1 when not, -2
    // without sample structure, begin or end field, or selected sample.
    qint32 SAMPLES_CalculatePictures(quint16 ATRCDrv, quint16 TRCTx, double Von, double Bis, double Angle, bool Auto,
                                     const QString& SymbolField, const QString& Macro, const QString& PBArten,
                                     const QString& PBArtenField, bool PBArtenAsExcl,
                                     const QString& OptionalSelection, TSVO_SamplePics& ResPRBPic,
                                     const QString& SampleBegField, const QString& SampleEndField) const;

    // --- SEP1 and GEF files (TK_KolvexObject_SEPImport.cpp, TK_KolvexObject_SEPExport.cpp).
    // Reads the lines of a SEP1 file into the object: the header through the filter, the well
    // lines 14 to 18, the layers into the SEP layer table and their samples. Meridian 0 keeps the
    // coordinates, else names the Gauss-Krueger zone (1: 6 degrees, 3: 12, 4: 15, any other: 9);
    // SaveX and SaveY receive the coordinates as read. 0 read; 1 no general-data table; 2 fewer
    // lines than the filter needs; 3 no SEP layer table (or version header table) to use.
    quint8 IMPORT_ReadSEP1(const TStringList& SEP1, const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                           const QString& SaveY, bool WithOEM);
    // The name and coordinates of a GEF header; 0, or 1 without general-data table.
    quint8 IMPORT_ReadGEF(const TStringList& GEF);
    // Re-sorts the coded columns of an imported SEP layer record: column codes stay in their
    // column, codes of the group options 0 to 3 go to the group texts behind the columns.
    void IMPORT_RecodeSEPRecord(TKClass_Record& ARecord, const TKClass_TableStructure& TabDef) const;
    // Appends the object as SEP text: header lines through the SEP filter of its type, then the
    // layer lines with their samples. 0 written; 1 no general-data table; 2 no filter for the
    // type; 3 the header only (no SEP layer table). The object is not changed.
    quint8 EXPORT_WriteSEPToStrings(TStringList& ResultStrings) const;

    QString UserClassName() const override;

protected:
    // Out of line: the owned table types are incomplete here.
    TKClass_KolvexObject();
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // The checked general-data structures in the order of the structure list.
    QList<TKClass_TableStructure*> GenDataStructures() const;
    // The first non-empty value of the field; CompleteHeadRecords creates missing head records.
    QString GenDataFieldContent(const QString& FieldName, bool CompleteHeadRecords) const;
    // Writes TextOf(field definition) into the field of every general-data record holding it.
    void GENDATA_SetFieldText(const QString& FieldName, const std::function<QString(const TKClass_FieldDef&)>& TextOf,
                              bool DoOverride, bool OnlyInChangedRecords);
    // The first table of the type's first checked structure with a table, and that structure.
    TKClass_Table* FirstTableOfType(quint16 TableType, TKClass_TableStructure** Structure = nullptr) const;
    void CreateTableClassData(TKClass_Table& Table);
    // The first checked structure of the type that the object type lists, in structure order.
    TKClass_TableStructure* FirstStructureOfType(quint16 TableType) const;
    // The well-version write-back of the construction elements: filter check of the versioned
    // tables, then the INVIDs into the plain elements and the pipe strings.
    void updateElementINVIDsFromVersion(qint32 VersionID, const TKClass_Table& Versioned,
                                        const QHash<qint32, qint32>& Renumbered, QStringList* UsedKept);
    // The checked structures the object type lists, in the order of the structure list.
    QList<TKClass_TableStructure*> ObjectTypeStructures() const;
    // The detail records of a split set whose group has no temporary table, per set (pipe
    // strings, data sequences, layer versions, pumping tests); kept until the next merge.
    std::array<TKOwned<TKClass_Table>, 4> FSplitOrphans;
    // The runtime-data interface over the object. Its general-data write has the parameter types
    // of GENDATA_SetFieldContent with the last flag meaning "all records" instead of "only in
    // changed records", so one class cannot carry both: the object holds it as a member.
    class TRuntimeData final : public IKolvexObjectRuntimeData {
    public:
        explicit TRuntimeData(TKClass_KolvexObject& Object) : FObject(Object) {}
        TKClass_Table* TABLES_TableNeeded(quint16 tableType) override;
        void GENDATA_SetFieldContent(const QString& fieldName, const QString& content, bool overrideContent,
                                     bool allRecords) override;
        bool DATASEQ_NameExists(const QString& name) override;
        TKClass_Table* DATASEQ_CreateNew(const QString& name) override;
        qint32 TTABS_GetTempTabID(const TKClass_Table* table) override;
        void DATASEQ_AddSndBlobString(qint32 dataSequenceID, const QString& lines) override;

    private:
        TKClass_KolvexObject& FObject;
    };
    TRuntimeData FRuntimeData{*this};

    QString FCreateDate;
    quint32 FLocRegOptions = 0;
};

// ---------------------------------------------------------------------------------------------
// GIS class data of a table of type 34 (class id 1011): no subsystem defines its content, so the
// bytes are kept exactly as they were read and written back unchanged. A blob read gives the
// class the blob's bytes (LoadKolvexClassFromStream takes everything from the stream's position
// on); SaveKeptBytes writes them back. Inside a project object's class stream the bytes are a
// stream property (ident 1), so objects with GIS class data load and save without loss.
class TKClass_EGISClassData : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGISClassData, TK_Kolvex)
public:
    static constexpr quint8 PropBytes = 1;

    QByteArray KeptBytes() const;
    void SetKeptBytes(const QByteArray& bytes);
    // Keeps the bytes from the stream's position to its end. A stream that holds this class's
    // own object record (as SaveKolvexClassToStream writes it) is read as a class stream, so a
    // generic save and load keeps the bytes too.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // Writes the kept bytes unchanged at the stream's position.
    void SaveKeptBytes(QIODevice* stream) const;

protected:
    TKClass_EGISClassData() = default;
    void InitProperties() override;
};
