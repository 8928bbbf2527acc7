#pragma once

#include "core/collections/TStringList.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TKClass_KolvexObject;
class TKClass_MeasurementDataType;
class TKOM_Elementar;
class TPJO_Database;
class TPTO_Protokoll;

// What one walk over the query's objects makes of each object.
enum TVorexLineMode : quint8 {
    kvlm_General,            // the general-data line of the outside system
    kvlm_Link,               // SHORTNAME=INVID of the filter
    kvlm_WithoutTransponder, // SHORTNAME;LONGNAME;BRGORT of a point whose filter has no MKZ
};

// The data exchange with the groundwater system of a district network (method CWT_VorexConnect,
// modal) on an object query: text files of the points' general data and of the points without a
// transponder number go out; field values and the two measuring-point states come back through
// stored import definitions of the measurement import; new transponder numbers are written into
// the points' filters. The window stays open between runs; the link list of the first field
// import is kept for the later ones.
class TConnectVorexDlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TConnectVorexDlg(QWidget* owner = nullptr);
    ~TConnectVorexDlg() override;

    QLabel* MethodIcon = nullptr;
    QLabel* LBTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* CpB_VorexConnect = nullptr;
    QTabWidget* PgC_VorexConnect = nullptr;
    QWidget* TbS_ExportGenerals = nullptr;
    QWidget* TbS_ImportFieldValues = nullptr;
    QWidget* TbS_ImportMstData = nullptr;
    QGroupBox* GBx_ExportGenerals = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GBx_ImportFieldValues = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GBx_MstLong = nullptr;
    QGroupBox* GBx_MstShort = nullptr;
    QLabel* Lab_Selected_Export = nullptr;
    QLabel* Lab_SelectedExportWithoutTransponder = nullptr;
    QLabel* Lab_Selected_Import = nullptr;
    QLabel* Lab_Selected_ImportNewTransponder = nullptr;
    QLabel* Lab_Selected_MstLong = nullptr;
    QLabel* Lab_Selected_MstShort = nullptr;
    QPushButton* Btn_SelectExport = nullptr;
    QPushButton* Btn_SelectExportWithoutTransponder = nullptr;
    QPushButton* Btn_SelectImport = nullptr;
    QPushButton* Btn_SelectImportNewTransponder = nullptr;
    QPushButton* Btn_SelectImportMstLong = nullptr;
    QPushButton* Btn_SelectImportMstShort = nullptr;
    QPushButton* Btn_ExportGenerals = nullptr;
    QPushButton* Btn_ExportNoTransponder = nullptr;
    QPushButton* Btn_ImportFieldValues = nullptr;
    QPushButton* Btn_ImportNewTransponder = nullptr;
    QPushButton* Btn_Import_MstLong = nullptr;
    QPushButton* Btn_Import_MstShort = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The form state.
    TPTO_Protokoll* Protokoll() const { return m_Protokoll.get(); }
    const TStringList& InvidList() const { return m_InvidList; }
    TPJO_Database* m_DstDBObj = nullptr;               // not owned: the query's database
    TKClass_MeasurementDataType* m_DatTyp = nullptr;   // not owned: the data type found last
    qint32 m_Count = 0;
    QString m_CommandFile;

    void SetControlResources() override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // An object-query node with at least one object, on a database with the data type "WAS".
    bool LoadObjToMethod() override;
    void SetControlStatus() override { SetControls(); }

    // Each run button only while its label names a file; renewed after every choice and on a
    // page change.
    void SetControls();

    // The line of the object by the mode; empty when the object lacks what the mode needs.
    static QString VorexLine(const TKClass_KolvexObject& Object, TVorexLineMode Mode);
    // An import line for the measurement import: "," to ".", then ";" to ",", then cut to its
    // first digit (a line without digits becomes empty).
    static QString RewriteImportLine(const QString& Line);

    // Walks the query's objects under the action window (a cancel stops after the current
    // object) and adds the non-empty lines of the mode; m_Count counts every visited object.
    void WalkQuery(TVorexLineMode Mode, TStringList& Lines);
    // The general-data lines, or the lines of the points without transponder, into the file;
    // then the count message.
    void ExportGenerals(const QString& FileName);
    void ExportNoTransponder(const QString& FileName);
    // The lines of the file into the data type of the short name through its import
    // definition "Vorex_FeldMessung_Import<short name>.xml" of the configuration folder.
    void ImportFieldValues(const QString& FileName, const QString& DataType);
    // The numbers of the file ("short name;number" lines) into the filters of the query's
    // points that have none yet; the protocol.
    void ImportNewTransponder(const QString& FileName);

    // Event handlers.
    void Btn_SelectExportClick();
    void Btn_SelectExportWithoutTransponderClick();
    void Btn_SelectImportClick();
    void Btn_SelectImportNewTransponderClick();
    void Btn_SelectImportMstLongClick();
    void Btn_SelectImportMstShortClick();
    void Btn_ExportGeneralsClick();
    void Btn_ExportNoTransponderClick();
    void Btn_ImportFieldValuesClick();
    void Btn_ImportNewTransponderClick();
    void Btn_Import_MstLongClick();
    void Btn_Import_MstShortClick();
    void ButtonHelpClick();

private:
    // The data type of the short name among the database's top-level data types, its tables
    // checked; none when the database lacks it.
    TKClass_MeasurementDataType* FindDataType(const QString& Code) const;
    void ChooseSaveFile(QLabel* Label, const QString& Description);
    void ChooseOpenFile(QLabel* Label, const QString& Filter);
    QString NotSelectedText() const;
    // The file named by the label; empty while none is chosen.
    QString SelectedFile(const QLabel* Label) const;
    void ShowProtocol();

    TKOM_Elementar* FNode = nullptr;   // not owned
    std::unique_ptr<TPTO_Protokoll> m_Protokoll;
    TStringList m_InvidList;
};
