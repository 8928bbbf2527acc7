#pragma once

// STORED FORMAT: table structures are stored in object-type files and class streams. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/util/FormatSettings.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"

#include <QtCore/QString>

class IKolvexDictionary;
class TKDO_DF_ExecuteCommand;
class TLTO_LocStrs;

// The shape of a table: its description (child 1) and its field definitions (child 2), with
// the layout rules the rest of the system reads off a structure (class id 330).
class TKClass_TableStructure : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TableStructure, TK_Kolvex)
public:
    static constexpr quint8 ObjDescription = 1;
    static constexpr quint8 ObjFieldDefs = 2;

    TKClass_TableDescription* Description() const { return GetObjectAs<TKClass_TableDescription>(ObjDescription); }
    TKClass_FieldDefs* FieldDefs() const { return GetObjectAs<TKClass_FieldDefs>(ObjFieldDefs); }
    // Takes over a previous-version table structure: descriptor, name, options, table type,
    // language and investigation type into the description, its field entries into the field
    // definitions. Nothing for none.
    void SetToGC(const TLTO_LocStrs* locStrs);

    // --- Run-time members (not stored); carried over to copies.
    bool ObjectTypeStructureChecked = false;
    bool StructurePhysicalChecked = false;
    bool DefaultTableChecked = false;
    bool HistoryTableChecked = false;
    quint32 HistoryLastID = 0;   // last HISID handed out
    bool ClassTableChecked = false;
    // The field definitions of the history and class-data tables; owned, none until set.
    TKClass_FieldDefs* HistoryTableFieldDefs() const { return FHistoryTableFieldDefs.get(); }
    void SetHistoryTableFieldDefs(TKOwned<TKClass_FieldDefs> fieldDefs);
    TKClass_FieldDefs* ClassTableFieldDefs() const { return FClassTableFieldDefs.get(); }
    void SetClassTableFieldDefs(TKOwned<TKClass_FieldDefs> fieldDefs);

    // --- Field positions by table type (0-based; -1 where the table has none).
    qint32 GetDepthFromFldNr() const;
    qint32 GetDepthToFldNr() const;
    qint32 GetDepthLayerIDFld() const;
    qint32 GetDepthLayerCntFld() const;
    // The field PLOTLAYER of the layer-class tables.
    qint32 GetPlotLayerFld() const;
    bool ObjectTypeStructureOK(quint16 tableType) const;
    // A bit of the flag word; bit 4 (read-only) is also set for K1GRWAER.
    bool HasTableOption(int bit) const;
    // SEP compatibility of a field (-1: of the table).
    bool IsSEPCombat(qint32 fieldIndex) const;
    // The SEP word class (1 to 9) of a field; 2 by default.
    qint32 GetSEPDefWB(qint32 fieldIndex) const;
    // Where the records keep their investigation id: 0 the object's own, 2 field 2, -1 none.
    qint32 ShouldCreateINVID() const;
    IKolvexDictionary* GetFieldDictionary(qint32 fieldIndex) const;
    IKolvexDictionary* GetFieldDictionary(const QString& fieldName) const;
    // The largest break percentage of the dictionaries used for signs, at least 60. Use 0 visits
    // the sign levels 1 to 3.
    qint32 CalcBreakProz(quint8 signUse) const;
    // The stored text of a field as output text; numbers in the locale form of the settings.
    QString FormatFieldData(const QString& fieldName, const QString& fieldData, TSVO_TransOpts transOpts,
                            double absoluteDatum, qint32 languageNumber, const QString& format,
                            const TFormatSettings& settings = FormatSettings()) const;
    // The same for the field at the index (as FindFieldDef gives it); the original for none.
    QString FormatFieldDataAt(qint32 fieldIndex, const QString& fieldData, TSVO_TransOpts transOpts,
                              double absoluteDatum, qint32 languageNumber, const QString& format,
                              const TFormatSettings& settings = FormatSettings()) const;
    // What FormatFieldDataAt reads of a field's definition, read once for the values of many
    // records (the definitions do not change meanwhile).
    struct TFieldFormat {
        const TKClass_FieldDef* Field = nullptr;   // none: the index has no field
        QChar Type;                                // Field_TypeC
        bool Dictionary = false;                   // IsDicField, of a text
        bool NegativeAllowed = false;              // MesParamNegativeAllowed, of a number
        qint32 Digits = 0;                         // GetDisplayUnits, of a number
        qint32 Decimals = 0;
        TFormatNumberOptions Options = 0;
    };
    TFieldFormat FieldFormatAt(qint32 fieldIndex) const;
    QString FormatFieldDataAt(const TFieldFormat& field, qint32 fieldIndex, const QString& fieldData,
                              TSVO_TransOpts transOpts, double absoluteDatum, qint32 languageNumber,
                              const QString& format, const TFormatSettings& settings = FormatSettings()) const;
    // An update command for the fields 2 to lastField (parameter i carries field i, parameter 1
    // the record id); the caller owns it.
    TKOwned<TKDO_DF_ExecuteCommand> LOCATION_CreateUpdateCmd(const QString& tableName, const QString& whereClause,
                                                             qint32 lastField) const;
    // An insert command: field 0 receives the object id, parameter i field i.
    TKOwned<TKDO_DF_ExecuteCommand> LOCATION_CreateInsertCmd(const QString& tableName, const QString& projectID,
                                                             qint32 lastField, qint32 objectID,
                                                             bool oneTableSet) const;

    // --- Root class operations.
    // The table name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The descriptor.
    QString ObjectPathCollectionItemIdentifier() const override;
    // No clipboard format.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_TableStructure() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    quint16 TableType() const;
    bool DepthNumbered() const;
    // The last field index of a command: limited to the fields, also when negative.
    qint32 LastCommandField(qint32 lastField) const;

    TKOwned<TKClass_FieldDefs> FHistoryTableFieldDefs;
    TKOwned<TKClass_FieldDefs> FClassTableFieldDefs;
};
