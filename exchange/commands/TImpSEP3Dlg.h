#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKDODatabase;
class TKOM_Elementar;
class TPJO_Database;

// The rows of one exchange table: its column names and, per row, the values in column order.
struct TImpSEP3Rows {
    QStringList Columns;
    QList<QVariantList> Rows;
};

// Where the exchange tables S3STAMM, S3SCHDAT and S3PROBEN are read from.
class IImpSEP3Source {
public:
    virtual ~IImpSEP3Source() = default;
    virtual QStringList TableNames() = 0;
    // Every row of the table; with a valid LocID only the rows of that LOCID (a bound value).
    virtual TImpSEP3Rows Read(const QString& Table, const QVariant& LocID) = 0;
};

// The tables of a database opened through the connection layer, read only.
class TImpSEP3DatabaseSource : public IImpSEP3Source {
public:
    explicit TImpSEP3DatabaseSource(std::unique_ptr<TKDODatabase> Database);
    ~TImpSEP3DatabaseSource() override;
    // An Access file, its path handed to the connection as a value.
    static std::unique_ptr<IImpSEP3Source> OpenAccess(const QString& FileName);
    // An SQLite file with the same tables.
    static std::unique_ptr<IImpSEP3Source> OpenSQLite(const QString& FileName);
    QStringList TableNames() override;
    TImpSEP3Rows Read(const QString& Table, const QVariant& LocID) override;

private:
    std::unique_ptr<TKDODatabase> FDatabase;
};

// The command "Import SEP3" (147) of an object query: every row of S3STAMM becomes an object of
// the query's project. Short names unknown in the project give new objects of the type
// "SSGALTL2" (general data, layers, samples); known ones are completed or overwritten (general
// data, layers).
class TImpSEP3Dlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TImpSEP3Dlg(QWidget* owner = nullptr);
    ~TImpSEP3Dlg() override;

    // How the chosen file is opened; the program opens an Access file.
    using TSourceOpener = std::function<std::unique_ptr<IImpSEP3Source>(const QString&)>;
    static TSourceOpener& SourceOpener();

    // An object-query node inside a project.
    bool TakeNode(TKOM_Elementar* Node);
    void BtDBClick();
    void SetControls();
    void ButtonOKClick();
    void CallHelp() override {}

    // 1 overwrite (all but SHORTNAME, LONGNAME, BART, STATUS), 2 complement; new objects use 0.
    qint32 Mode() const;
    // The layer text as the object's layer table keeps it.
    static QString CleanPetro(const QString& Text);
    // A column's value as text (dates day.month.year hour:minute:second).
    static QString ValueText(const QVariant& Value);

    QString FileName;
    QString ConnectionString;
    TKOM_Elementar* QueryNode = nullptr;
    TKOM_Elementar* m_PrjKnoten = nullptr;
    TKClass_DatabaseProject* m_Prj = nullptr;
    TPJO_Database* m_DBObj = nullptr;
    QStringList m_LocNames;
    QVariantList m_LocIDList;
    QList<QPair<qint32, QString>> m_LocReg;
    QString m_LocName;

    QLabel* LBHeader = nullptr;
    QLabel* LBText = nullptr;
    QLabel* LBDB = nullptr;
    QPushButton* BtDB = nullptr;
    QRadioButton* RBOverwrite = nullptr;
    QRadioButton* RBComplement = nullptr;
    QCheckBox* CBSwap = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    bool LoadObjToMethod() override;

private:
    void Import();
    void ReadRegister();
    void ImportObject(IImpSEP3Source& Source, qsizetype Row, qint32 CheckMode);
    void SetGeneralData(IImpSEP3Source& Source, const QVariant& LocID, TKClass_KolvexObject& Object, qint32 Mode);
    void SetLayers(IImpSEP3Source& Source, const QVariant& LocID, TKClass_KolvexObject& Object);
    void SetSamples(IImpSEP3Source& Source, const QVariant& LocID, TKClass_KolvexObject& Object, qint32 NewLocID);
};
