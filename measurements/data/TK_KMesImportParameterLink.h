#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_MeasurementDataType;
class TKClass_Table;

// One parameter link as the import reads it: target field, source column and factor text.
struct TKMesImportParameterLinkItem {
    QString FieldName;
    QString SourceColumn;
    QString Factor;
};

// The parameter link of a measurement import (class id 1157): the data type's short name
// (property 1) and the link table (child 2) with the columns long name
// ("$%PARAMETERLINKLONG"), field name, source column, unit and factor. The targets (the data
// type's fields, optionally sample-table fields) and the source columns are runtime lists.
class TKClass_KMesImportParameterLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportParameterLink, TK_Kolvex)
public:
    static constexpr quint8 PropDataType = 1;
    static constexpr quint8 ObjLinkTable = 2;
    static constexpr qint32 ColLong = 0;
    static constexpr qint32 ColShort = 1;
    static constexpr qint32 ColSource = 2;
    static constexpr qint32 ColUnit = 3;
    static constexpr qint32 ColFactor = 4;

    QString DataType() const { return GetPVString(PropDataType); }
    void SetDataType(const QString& value) { SetPVString(PropDataType, value); }
    TKClass_Table* LinkTable() const;
    // The target fields (owned by the link).
    TKClass_FieldDefs* TargetFields() const { return FTargetFields.get(); }
    const QStringList& SourceItems() const { return FSourceItems; }

    // The targets: SMPNAME, SMPDATE, SMPTIME (where the data type has them) and its
    // parameters; with ListLayout also the value-table fields other than INVID, SMPID,
    // PARAM_DESC, MESVALUE, PARSMPID and KOLVEXGUID. No data type empties the list. Property 1
    // becomes the data type's short name.
    void SetupDataTypeFields(const TKClass_MeasurementDataType* dataType, bool ListLayout);
    // Copies of the sample table's fields other than INVID, PRJ_ID, LOCID and RECID, each named
    // with "#" in front.
    void AddSampleTableFields(const TKClass_FieldDefs* sampleFields);
    // The field names of the source table; empty without one.
    void SetupDataSourceItems(const TKClass_Table* sourceTable);
    void SetSourceItems(const QStringList& items) { FSourceItems = items; }

    // Appends a row with the field's long name, name, source column and unit; a numeric field
    // gets the factor, or "1" when none is given, other fields none.
    void AddLink(const TKClass_FieldDef* field, const QString& sourceColumn, const QString& factor = QString());
    // Links each unlinked target with the first unlinked source column equal (ignoring case)
    // to its name, its name without a leading "#" or its long name; true when a link was made.
    bool AutoLink();
    // Rows with an empty long name whose field is one of the data type's get its long name and
    // unit.
    void CheckLinks(const TKClass_MeasurementDataType* dataType);
    // The row's field is a target and its source column a source item.
    bool IsValidLink(qsizetype row) const;
    bool DeleteInvalid();
    bool HasDataTypeParameter(const QString& fieldName) const;
    bool HasParameterDataSource(const QString& sourceColumn) const;
    // Empties the link table and reads lines field=factor*column: the factor is taken only
    // when it is a number with "," or "." as separator; without "*" the right side is the
    // column. A field of the data type (or a target) is linked through AddLink, any other
    // becomes a row of field name, column and factor only.
    void ImportLinks(const TKClass_MeasurementDataType* dataType, const QStringList& lines);
    // A row for every parameter of the data type linked to the column of its own name, with
    // the factor "1" for numbers.
    void PrepareDataTypeLinks(const TKClass_MeasurementDataType* dataType);
    QList<TKMesImportParameterLinkItem> GetLinkItems() const;

protected:
    TKClass_KMesImportParameterLink() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AfterInitProperties() override;

private:
    const TKClass_FieldDef* FindTarget(const QString& fieldName) const;
    void AppendRow(const QString& longName, const QString& fieldName, const QString& sourceColumn,
                   const QString& unit, const QString& factor);

    TKOwned<TKClass_FieldDefs> FTargetFields;
    QStringList FSourceItems;
};

void RegisterKMesImportParameterLinkClasses();

constexpr quint16 KMesImportParameterLinkClassID = 1157;
