#pragma once

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_MesTypes.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// What a node of the object manager tells the measurement editor about itself: the
// measuring-point types it offers, its units and whether its measurement data may be changed.

// The ids the class-id table gives the three classes.
constexpr quint16 MESEditInvTypeClassID = 1088;
constexpr quint16 MESEditInvTypesClassID = 1089;
constexpr quint16 DataEditNodeInfoClassID = 1090;

// One measuring-point type of the editor's list (class id 1088).
class TKClass_MESEditInvType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MESEditInvType, TK_Kolvex)
public:
    static constexpr quint8 PropInvType = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropRegType = 3;
    static constexpr quint8 PropSampleTypeName = 4;
    static constexpr quint8 PropSampleTypeNumber = 5;

    QString InvType() const { return GetPVString(PropInvType); }
    void SetInvType(const QString& Value) { SetPVString(PropInvType, Value); }
    QString InvTypeName() const { return GetPVString(PropName); }
    void SetInvTypeName(const QString& Value) { SetPVString(PropName, Value); }
    TMesPointRegType GetInvTypeRegType() const { return TMesPointRegType(GetPVByte(PropRegType)); }
    void SetInvTypeRegType(TMesPointRegType Value) { SetPVByte(PropRegType, Value); }
    QString SampleTypeName() const { return GetPVString(PropSampleTypeName); }
    void SetSampleTypeName(const QString& Value) { SetPVString(PropSampleTypeName, Value); }
    qint32 SampleTypeNumber() const { return GetPVInt32(PropSampleTypeNumber); }
    void SetSampleTypeNumber(qint32 Value) { SetPVInt32(PropSampleTypeNumber, Value); }

    QString UserClassName() const override { return InvTypeName(); }

protected:
    TKClass_MESEditInvType() = default;
    void InitProperties() override;
};

// The editor's list of measuring-point types (class id 1089); the project database fills it
// through IKolvexMESEditInvTypes.
class TKClass_MESEditInvTypes : public TK_Kolvex, public IKolvexMESEditInvTypes {
    TK_DECLARE_CLASS(TKClass_MESEditInvTypes, TK_Kolvex)
public:
    TKClass_MESEditInvType* InvType(qsizetype Index) const
    {
        return ObjectAs<TKClass_MESEditInvType>(CollectionItemClass(Index));
    }
    // A new entry at the end.
    TKClass_MESEditInvType* AddEntry();
    // The list of the entries, by name or as name, " : " and sample type name; the index of the
    // entry of the last used type (registry "ChildWindows\MesEdit", LastInvType and, among
    // entries with a sample type, LastSampleType), 0 when none fits, -1 without entries.
    qint32 BuildList(QStringList& List) const;

    // IKolvexMESEditInvTypes: register type out of range counts as mprt_Unknown.
    void AddInvType(const QString& Code, const QString& Name, qint32 RegType, const QString& CodeTypeName,
                    qint32 CodeTypeNumber) override;

protected:
    TKClass_MESEditInvTypes() = default;
    void InitProperties() override;
};

// The node information (class id 1090).
class TKClass_DataEditNodeInfo : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataEditNodeInfo, TK_Kolvex)
public:
    static constexpr quint8 ObjInvTypes = 1;
    static constexpr quint8 PropNodeUnitConversionType = 2;
    static constexpr quint8 PropNodeUnitDestination = 3;
    static constexpr quint8 PropReadOnly = 4;
    static constexpr quint8 PropObjectType = 5;
    static constexpr quint8 PropRecordUnitConversionType = 6;

    TKClass_MESEditInvTypes* GetNodeInvTypes() const { return GetObjectAs<TKClass_MESEditInvTypes>(ObjInvTypes); }
    // The units of the node: the conversion from the stored units (uvc_NoConversion by
    // default) and the unit type shown (tuc_locreg by default).
    TUnitConversionType GetNodeUnitConversionType() const
    {
        return TUnitConversionType(GetPVByte(PropNodeUnitConversionType));
    }
    void SetNodeUnitConversionType(TUnitConversionType Value) { SetPVByte(PropNodeUnitConversionType, Value); }
    TUnitType GetNodeUnitDestination() const { return TUnitType(GetPVByte(PropNodeUnitDestination)); }
    void SetNodeUnitDestination(TUnitType Value) { SetPVByte(PropNodeUnitDestination, Value); }
    // The measurement data of the node may not be changed.
    bool MesDataReadOnly() const { return GetPVBoolean(PropReadOnly); }
    void SetMesDataReadOnly(bool Value) { SetPVBoolean(PropReadOnly, Value); }
    QString ObjectType() const { return GetPVString(PropObjectType); }
    void SetObjectType(const QString& Value) { SetPVString(PropObjectType, Value); }
    // The conversion of the record the editor has focused.
    TUnitConversionType GetRecordUnitConversionType() const
    {
        return TUnitConversionType(GetPVByte(PropRecordUnitConversionType));
    }
    void SetRecordUnitConversionType(TUnitConversionType Value) { SetPVByte(PropRecordUnitConversionType, Value); }

protected:
    TKClass_DataEditNodeInfo() = default;
    void InitProperties() override;
};

// Registers the classes under their ids; called once at start with the other registrations.
void RegisterLabModelClasses();

class TKStartupSteps;
// The library's start-up step: its classes.
void RegisterLabStartupSteps(TKStartupSteps& Steps);
