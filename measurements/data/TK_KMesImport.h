#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_KMesImportDataSource;
class TKClass_KMesImportMesPointLink;
class TKClass_KMesImportOptions;
class TKClass_KMesImportParameterLink;
class TKClass_Table;

// The parts of a definition taken over when one is loaded.
enum TKMesImportLoadPart : quint8 {
    kmilc_DataSource = 0x1,
    kmilc_MesPointLink = 0x2,
    kmilc_ParameterLink = 0x4,
    kmilc_Options = 0x8,
};
Q_DECLARE_FLAGS(TKMesImportLoadConfig, TKMesImportLoadPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKMesImportLoadConfig)

// The definition of a measurement import (class id 1150): the data source (child 1), the
// measuring-point link (2), the parameter link (3), the options (4) and the identifier of a
// single measuring point for all source records (property 5). Its class stream is the saved
// import configuration.
class TKClass_KMesImport : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImport, TK_Kolvex)
public:
    static constexpr quint8 ObjDataSource = 1;
    static constexpr quint8 ObjMesPointLink = 2;
    static constexpr quint8 ObjParameterLink = 3;
    static constexpr quint8 ObjOptions = 4;
    static constexpr quint8 PropMesPointINVID = 5;

    TKClass_KMesImportDataSource* GetDataSource() const;
    TKClass_KMesImportMesPointLink* GetMesPointLink() const;
    TKClass_KMesImportParameterLink* GetParameterLink() const;
    TKClass_KMesImportOptions* GetOptions() const;
    QString MesPointINVID() const { return GetPVString(PropMesPointINVID); }
    void SetMesPointINVID(const QString& value) { SetPVString(PropMesPointINVID, value); }

    // The protocol lines of the last preview or run.
    const QStringList& ImportProtocol() const { return FProtocol; }
    QStringList& ImportProtocolLines() { return FProtocol; }

    // The import table (owned); none before an import was built.
    TKClass_Table* ImportTable() const { return FImportTable.get(); }
    // Frees the import table and sets the four counters to zero.
    void ResetImportData();

    // --- Run-time fields.
    TKMesImportLoadConfig LoadConfig;
    qint32 CountNew = 0;
    qint32 CountUpdate = 0;
    qint32 CountKeep = 0;
    qint32 CountNotImported = 0;
    QString ParentSampleID;
    // Named by a parameter text: the protocol file, the import file and its table, and whether
    // its first line holds the field names.
    QString FParamsImpRepFile;
    QString FParamsImportFile;
    QString FParamsImportTable;
    bool FParamsFirstLineHeader = true;

protected:
    TKClass_KMesImport() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_Table> FImportTable;
    QStringList FProtocol;
};

void RegisterKMesImportClasses();

constexpr quint16 KMesImportClassID = 1150;
