#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QByteArray>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class TKClass_Graphic;
class TKClass_KolvexObject;
class TKClass_KQResult;
class TKClass_LayoutList;
class TKClass_Table;
class TKolvexCxGrid;
class TKOM_Elementar;

// The line rules of AGS files in one place: every field in double quotes, fields joined by
// ",", one empty line between groups; quotes inside TRAN values are doubled. The header lines
// of the layer groups of both versions are a table.
class TKAGSGroupWriter {
public:
    explicit TKAGSGroupWriter(bool AGS4);

    // One line of fields; with DoubleQuotes a quote inside a value is written twice.
    static QString Line(const QStringList& Fields, bool DoubleQuotes = false);
    // The five lines of the TRAN group from the first record of the table (ten fields, the date
    // in the second): GROUP, HEADING, UNIT, TYPE and DATA with the date as yyyy-mm-dd.
    static QStringList TranLines(const TKClass_Table& Tran);
    // The header lines of the GEOL or the DETL group of the version.
    static QStringList LayerHeader(bool AGS4, bool Detl);
    // The text of a file: UTF-8, every line ended by CR LF.
    static QByteArray FileBytes(const TStringList& Lines);
    // Writes the lines through a temporary file renamed at the end; 1709 when that fails.
    static void SaveFile(const TStringList& Lines, const QString& FileName);

    // The layer lists start again with their header lines.
    void Start();
    // The data lines of the object's layers and sub-layers, its legend codes to the
    // abbreviation list; the error text of its legend-unit calculation. A GEOL row of AGS 4
    // shorter than its heading line is completed with empty fields.
    QString AppendObject(TKClass_KolvexObject& Object, TStringList& AbbrList);
    // The GEOL list, then the DETL list, each after an empty line when it holds more than three
    // lines (the empty line only after earlier lines).
    void AppendTo(TStringList& Output) const;

    const TStringList& Geol() const { return FGeol; }
    const TStringList& Detl() const { return FDetl; }

private:
    bool FAGS4;
    qsizetype FGeolFields = 0;
    TStringList FGeol;
    TStringList FDetl;
};

// The AGS export (method CWT_ExportAGS, modal) on an object-query node: the hits of the query
// as AGS 3.1 or 4.0 files, one for the query or one per object, made by an export definition
// (a layout list whose report "AGSExport" lists the layouts that contribute groups).
class TMethExport_AGS : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethExport_AGS(QWidget* owner = nullptr);
    ~TMethExport_AGS() override;

    QLabel* LBHeader = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBConfig = nullptr;
    QLineEdit* Edit_AGSConfigFile = nullptr;
    QToolButton* Edit_AGSConfigFileBtn = nullptr;
    QCheckBox* CB_SeparateFiles = nullptr;
    QRadioButton* rbt_AGS31 = nullptr;
    QRadioButton* rbt_AGS40 = nullptr;
    QWidget* GridPanel = nullptr;
    TKolvexCxGrid* GGrid = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The form state.
    QString FLastUsedConfigFile;
    TKClass_Table* TRANTable() const { return FTRANTable.get(); }

    void SetControlResources() override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // True only for an object-query node.
    bool LoadObjToMethod() override;
    void SetControlStatus() override;

    // Event handlers.
    void Edit_AGSConfigFileBtnClick();
    void Edit_AGSConfigFileChange();
    void rbt_Click();
    void ButtonOKClick();

    // The run to the folder (separate files) or the file; the warning text of the legend units.
    void RunExport(const QString& Target);
    // The default export definition: "AGSExport.AED" in the configuration folder.
    static QString DefaultConfigFile();

private:
    QString Export(const QString& Target);
    void ExportLayout(TKClass_Graphic& Layout, TKClass_KQResult& AllObjects, TKClass_KQResult& OneObject,
                      TStringList& Output, TStringList& AbbrList, QString& Warning);
    void AppendLayerGroups(TKClass_KQResult& Objects, TStringList& Output, TStringList& AbbrList, QString& Warning);
    QString SeparateFileName(const QString& Folder, const QString& VisName, qint32 Position);

    TKOwned<TKClass_Table> FTRANTable;
    TKOM_Elementar* FNode = nullptr;
    bool FAGS4 = false;
    bool FSeparate = false;
    QSet<QString> FWrittenNames;
};
