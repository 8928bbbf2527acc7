#pragma once

// What the exports, imports and the web map of an object query need of the subsystems that do
// the format work. Each is one application-wide object installed at start by its subsystem;
// until then none is installed and the operations that need it refuse or answer empty.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_FieldDefs;
class TKClass_MeasurementDataType;
class TKClass_Table;

// The web-map component: a page from its template, one marker fragment per hit.
class IKolvexWebMap {
public:
    // The page text with the macro "$%LocationFragment$" where the markers go; or a message
    // instead of a page, with MessageOnly set.
    virtual QString PrepareGoogleMapHTML(bool& MessageOnly) = 0;
    // The marker of one hit at the geographic position (texts with "." as decimal separator).
    virtual QString GetLocationHtmlFragment(const QString& X, const QString& Y, bool Last, const QString& Name,
                                            const QString& ID) = 0;
    // The configured maximum number of markers of a page.
    virtual qint32 MaxConfiguredCount() const = 0;
    // The code of the coordinate system of the register coordinates.
    virtual qint32 GetEPSGCode() const = 0;
    // X and Y of the coordinate system of the code as geographic coordinates; false when they
    // cannot be converted.
    virtual bool CoordToGeoCS(double& OutX, double& OutY, qint32 Code, double Y, double X) = 0;
    // The temporary files of the prepared page.
    virtual QStringList TempFiles() const = 0;

protected:
    ~IKolvexWebMap() = default;
};

IKolvexWebMap* KolvexWebMap();
// The page with the first occurrence of "$%LocationFragment$" (ignoring case) replaced.
QString KQReplaceLocationFragment(const QString& Page, const QString& Fragments);
// Installs the component (not owned; none removes it) and returns the previous one.
IKolvexWebMap* InstallKolvexWebMap(IKolvexWebMap* WebMap);

// The measured-value writer: CSV, UBA and table rows of the measured values of measuring
// points. Register values are the values of the register fields in their order.
class IKolvexMesExport {
public:
    // The data type to write and the definitions of the register fields written before the
    // measured values.
    virtual void SetObjects(const TKClass_MeasurementDataType& DataType, const TKClass_FieldDefs& RegisterFields) = 0;
    // General CSV: the head is written, then the rows of each data table.
    virtual void PrepareCSV(const QString& FileName) = 0;
    virtual void ExportCSV(const QStringList& RegisterValues, const TKClass_Table& DataTable) = 0;
    // With GMS format the rows are collected into the table instead (field list as given).
    virtual void GMSExportCSV(TKClass_Table& GMSTable, const QStringList& RegisterValues,
                              const TKClass_Table& DataTable, const QStringList& FieldList) = 0;
    // The UBA layout with the data type's parameters of the property "UBA".
    virtual void WriteUBA(const TKClass_Table& DataTable, const QString& FileName, const QStringList& RegisterValues,
                          const QStringList& FieldList) = 0;
    // Table rows: the target database file opened (created when missing), the table checked,
    // dropped and prepared, the rows of each data table written.
    virtual void DBCreateAccessAndOpen(const QString& DatabaseFile) = 0;
    virtual bool ExportTabExists(const QString& TableName) = 0;
    virtual void ExportTabDrop(const QString& TableName) = 0;
    virtual void ExportTabPrepareDest(const QString& TableName) = 0;
    virtual void PrepareExportTab(const QStringList& RegisterValues, const TKClass_Table& DataTable) = 0;
    virtual void ExportTable(const QString& TableName) = 0;
    virtual void DBReset() = 0;
    // Closes the text file of CSV and UBA.
    virtual void CloseText() = 0;
    // Long parameter names in the head.
    bool FUseLongNames = false;

protected:
    ~IKolvexMesExport() = default;
};

IKolvexMesExport* KolvexMesExport();
IKolvexMesExport* InstallKolvexMesExport(IKolvexMesExport* Writer);

// The document names of files matched by a regular expression that also yields depth ranges.
class IKolvexDocImportDepths {
public:
    struct TEntry {
        QString FileName;   // with its path
        QString ObjectName;
        QString DocumentName;
        double DepthTop = 0;
        double DepthBottom = 0;
    };
    // Parses the files by the expression into entries.
    virtual void ProcessExpression(const QStringList& FileList, const QString& Expression) = 0;
    // The entries whose object name is the name.
    virtual QList<TEntry> GetCollectionByObjectName(const QString& Name) const = 0;

protected:
    ~IKolvexDocImportDepths() = default;
};

IKolvexDocImportDepths* KolvexDocImportDepths();
IKolvexDocImportDepths* InstallKolvexDocImportDepths(IKolvexDocImportDepths* DocImportDepths);
