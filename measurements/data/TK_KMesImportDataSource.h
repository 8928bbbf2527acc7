#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "tables/KolvexLDMImportOptions.h"

#include <QtCore/QString>

// The layout of an import source: one record per sample (sdm), one row per value in list
// layout (ldm), or an instrument export.
enum TKMesImportFormat : quint8 { kmipfo_sdm, kmipfo_ldm, kmipfo_octoware };

// The list-layout options of an import source (class id 1166): the grouping fields (property 1,
// one name a line), the field naming the parameter (2) and the field holding its value (3).
class TKClass_KMesImportDataSourceLDM : public TK_Kolvex, public IKMesImportDataSourceLDM {
    TK_DECLARE_CLASS(TKClass_KMesImportDataSourceLDM, TK_Kolvex)
public:
    static constexpr quint8 PropGroupFields = 1;
    static constexpr quint8 PropParameterField = 2;
    static constexpr quint8 PropValueField = 3;

    QStringList GroupFields() const;
    void SetGroupFields(const QStringList& fields);
    QString ParameterField() const { return GetPVString(PropParameterField); }
    void SetParameterField(const QString& value) { SetPVString(PropParameterField, value); }
    QString ValueField() const { return GetPVString(PropValueField); }
    void SetValueField(const QString& value) { SetPVString(PropValueField, value); }

    // IKMesImportDataSourceLDM
    const TStringList& GetGroupFields() const override;
    QString GetParameterField() const override { return ParameterField(); }
    QString GetValueField() const override { return ValueField(); }

protected:
    TKClass_KMesImportDataSourceLDM() = default;
    void InitProperties() override;

private:
    mutable TStringList FGroupFields;   // the lines of property 1 as last read
};

// The source of a measurement import (class id 1155): the table (or sheet) name, whether the
// first line holds the field names (default on), the date format of its texts (default
// "DD/MM/YYYY" with the locale's date separator), the layout (default kmipfo_sdm) and the
// list-layout options (child 5).
class TKClass_KMesImportDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropTableName = 1;
    static constexpr quint8 PropFirstLineHeader = 2;
    static constexpr quint8 PropDateFormat = 3;
    static constexpr quint8 PropImportFormat = 4;
    static constexpr quint8 ObjOptionsLDM = 5;

    QString TableName() const { return GetPVString(PropTableName); }
    void SetTableName(const QString& value) { SetPVString(PropTableName, value); }
    bool FirstLineHeader() const { return GetPVBoolean(PropFirstLineHeader); }
    void SetFirstLineHeader(bool value) { SetPVBoolean(PropFirstLineHeader, value); }
    QString DateFormat() const { return GetPVString(PropDateFormat); }
    void SetDateFormat(const QString& value) { SetPVString(PropDateFormat, value); }
    // A stored value outside the enumeration reads as kmipfo_sdm.
    TKMesImportFormat GetImportFormat() const;
    void SetImportFormat(TKMesImportFormat value);
    TKClass_KMesImportDataSourceLDM* GetOptionsLDM() const
    {
        return GetObjectAs<TKClass_KMesImportDataSourceLDM>(ObjOptionsLDM);
    }

protected:
    TKClass_KMesImportDataSource() = default;
    void InitProperties() override;
};

void RegisterKMesImportDataSourceClasses();

constexpr quint16 KMesImportDataSourceClassID = 1155;
constexpr quint16 KMesImportDataSourceLDMClassID = 1166;
