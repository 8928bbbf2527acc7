#pragma once

// STORED FORMAT: measuring-point types are stored in measurement descriptions. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class IKolvexObjectTypeDefinitions;
class TIVO_INVTYP;

// One measuring-point type (investigation type, class id 580): code (property 1), name (2),
// options (3) and the codes of the data types it offers (4, one text of codes separated by
// ";"). The register kind is a run-time member set by who knows the object types.
class TKClass_MeasurementInvType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementInvType, TK_Kolvex)
public:
    static constexpr quint8 PropCode = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 PropDataTypes = 4;

    QString Code() const { return GetPVString(PropCode); }
    void SetCode(const QString& value) { SetPVString(PropCode, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    // The data type codes, in order.
    QStringList GetDataTypes() const;
    void SetDataTypes(const QStringList& codes);
    void AddDataType(const QString& code);
    bool HasDataType(const QString& code) const;

    // --- Run-time members (not stored).
    qint32 RegType = 0;
    qint32 GetRegTyp() const { return RegType; }

    // Code, name, options and data type codes of the old measuring-point type.
    void SetToGC(const TIVO_INVTYP& Old);

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MeasurementInvType() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The measuring-point types of a description (class id 581).
class TKClass_MeasurementInvTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementInvTypes, TK_Kolvex)
public:
    TKClass_MeasurementInvType* InvType(qsizetype index) const;
    // By code ignoring case; none when unknown.
    TKClass_MeasurementInvType* FindInvType(const QString& Code) const;
    TKClass_MeasurementInvType* AddInvType(const QString& Code, const QString& Name, quint32 Options);
    QString GetInvTypeName(const QString& Code) const;
    qint32 GetRegType(const QString& Code) const;
    // Removes the codes of data types the list lacks (ignoring case), then the types left
    // without data types.
    void CheckRelations(const QStringList& ExistingDataTypes);
    // Adds the codes the list holds and the types lack (ignoring case; empty codes skipped): as a
    // copy of Source's type of the code (name, options, data types) when it has one, else named
    // by the code. True when it added any.
    bool AddPossibleInvTypes(const QStringList& InvTypes, const TKClass_MeasurementInvTypes* Source = nullptr);
    // Every type's register kind from the object types: that of the first register table (general
    // data, filters, samples) whose measuring-point type it is; 0 when none is (or without
    // definitions).
    void SetRegTypes(const IKolvexObjectTypeDefinitions* Definitions);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MeasurementInvTypes() = default;
    void InitProperties() override;
};
