#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// One parameter link of an older import definition (class id 511): the target field (property
// 1), the source column (2) and the factor (3).
class TKClass_MesImportParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesImportParam, TK_Kolvex)
public:
    static constexpr quint8 PropFieldName = 1;
    static constexpr quint8 PropSourceColumn = 2;
    static constexpr quint8 PropFactor = 3;

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& value) { SetPVString(PropFieldName, value); }
    QString SourceColumn() const { return GetPVString(PropSourceColumn); }
    void SetSourceColumn(const QString& value) { SetPVString(PropSourceColumn, value); }
    QString Factor() const { return GetPVString(PropFactor); }
    void SetFactor(const QString& value) { SetPVString(PropFactor, value); }

protected:
    TKClass_MesImportParam() = default;
    void InitProperties() override;
};

// The parameter links of an older import definition (class id 512).
class TKClass_MesImportParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesImportParams, TK_Kolvex)
public:
    TKClass_MesImportParam* Param(qsizetype index) const;
    TKClass_MesImportParam* AddParam(const QString& fieldName, const QString& sourceColumn, const QString& factor);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MesImportParams() = default;
    void InitProperties() override;
};

// One measuring-point link of an older import definition (class id 513): the measuring point's
// INVID (property 1) and the source value naming it (2).
class TKClass_MesImportInvid : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesImportInvid, TK_Kolvex)
public:
    static constexpr quint8 PropINVID = 1;
    static constexpr quint8 PropSourceValue = 2;

    QString INVID() const { return GetPVString(PropINVID); }
    void SetINVID(const QString& value) { SetPVString(PropINVID, value); }
    QString SourceValue() const { return GetPVString(PropSourceValue); }
    void SetSourceValue(const QString& value) { SetPVString(PropSourceValue, value); }

protected:
    TKClass_MesImportInvid() = default;
    void InitProperties() override;
};

// The measuring-point links of an older import definition (class id 514).
class TKClass_MesImportInvids : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesImportInvids, TK_Kolvex)
public:
    TKClass_MesImportInvid* Invid(qsizetype index) const;
    TKClass_MesImportInvid* AddInvid(const QString& invID, const QString& sourceValue);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MesImportInvids() = default;
    void InitProperties() override;
};

// The options of an older import definition (class id 515): add records (property 1, default
// on), update records (2), the source field naming the measuring point (3), the header line of
// the source (4) and the date format of its texts (5).
class TKClass_MesImportOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesImportOptions, TK_Kolvex)
public:
    static constexpr quint8 PropAddRecords = 1;
    static constexpr quint8 PropUpdateRecords = 2;
    static constexpr quint8 PropLinkField = 3;
    static constexpr quint8 PropHeaderLine = 4;
    static constexpr quint8 PropDateFormat = 5;

    bool AddRecords() const { return GetPVBoolean(PropAddRecords); }
    void SetAddRecords(bool value) { SetPVBoolean(PropAddRecords, value); }
    bool UpdateRecords() const { return GetPVBoolean(PropUpdateRecords); }
    void SetUpdateRecords(bool value) { SetPVBoolean(PropUpdateRecords, value); }
    QString LinkField() const { return GetPVString(PropLinkField); }
    void SetLinkField(const QString& value) { SetPVString(PropLinkField, value); }
    QString HeaderLine() const { return GetPVString(PropHeaderLine); }
    void SetHeaderLine(const QString& value) { SetPVString(PropHeaderLine, value); }
    QString DateFormat() const { return GetPVString(PropDateFormat); }
    void SetDateFormat(const QString& value) { SetPVString(PropDateFormat, value); }

protected:
    TKClass_MesImportOptions() = default;
    void InitProperties() override;
};

// The older import definition (class id 516), stored as class XML: the data type descriptor
// (property 1), the parameter links (child 2), the measuring-point links (3) and the options
// (4). The measurement import takes it over (TKClass_KMesImport::AssignDefinitions).
class TKClass_MesImport : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesImport, TK_Kolvex)
public:
    static constexpr quint8 PropDataType = 1;
    static constexpr quint8 ObjParams = 2;
    static constexpr quint8 ObjInvids = 3;
    static constexpr quint8 ObjOptions = 4;

    QString DataType() const { return GetPVString(PropDataType); }
    void SetDataType(const QString& value) { SetPVString(PropDataType, value); }
    TKClass_MesImportParams* GetMesImportParams() const { return GetObjectAs<TKClass_MesImportParams>(ObjParams); }
    TKClass_MesImportInvids* GetMesImportInvids() const { return GetObjectAs<TKClass_MesImportInvids>(ObjInvids); }
    TKClass_MesImportOptions* GetMesImportOptions() const { return GetObjectAs<TKClass_MesImportOptions>(ObjOptions); }

protected:
    TKClass_MesImport() = default;
    void InitProperties() override;
};

void RegisterMesImportClasses();

constexpr quint16 MesImportParamClassID = 511;
constexpr quint16 MesImportParamsClassID = 512;
constexpr quint16 MesImportInvidClassID = 513;
constexpr quint16 MesImportInvidsClassID = 514;
constexpr quint16 MesImportOptionsClassID = 515;
constexpr quint16 MesImportClassID = 516;
