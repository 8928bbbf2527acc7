#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TKClass_DatabaseProject;
class TKOM_Elementar;
class TKolvexImportFilePreview;
class TPJO_Database;
class TStringList;

// The command "Import general data" (67): the rows of a table file opened in the import file
// preview are written into the general data of objects through a mapping of destination fields
// to source columns ("FIELD=COLUMN"). On an object-query node it updates the hits matched by
// the object link; on a project's objects node every selected row becomes a new object of the
// chosen type, collected in a new group query. Mappings are saved to and loaded from ini files.
class TMeth_Import_GeneralData : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_Import_GeneralData(QWidget* owner = nullptr);
    ~TMeth_Import_GeneralData() override;

    // Prepares the form for the node: update mode on an object-query node, create mode on a
    // project's objects node; false for any other node or without a database.
    bool TakeNode(TKOM_Elementar* Node);
    bool CreateMode() const { return CurrentProject != nullptr; }

    void DDObjectTypesClick();
    void SetButtonStates();
    void BTLinkClick();
    void BTImportClick();
    void BTAutoClick();
    void BTSaveClick();
    void BTLoadClick();
    void ButtonOKClick();
    void BTPreviewClick();
    void ButtonCancelClick();
    void CallHelp() override;
    // The selected destination field's short name, "=" and the selected source column.
    QString CurrentLine() const;
    // The mapping file's sections.
    void SaveMapping(const QString& FileName) const;
    void LoadMapping(const QString& FileName);
    // The descriptor inside the last pair of square brackets of an object-type entry.
    static QString BracketDescriptor(const QString& Entry);

    TPJO_Database* CurrentDatabase = nullptr;
    TKOM_Elementar* CurrentQuery = nullptr;
    TKOM_Elementar* LocationsNode = nullptr;
    TKClass_DatabaseProject* CurrentProject = nullptr;
    TKOM_Elementar* ProjectNode = nullptr;
    TKolvexImportFilePreview* ImportFilePreview = nullptr;

    QLabel* LBHeader = nullptr;
    QListWidget* LBoxSource = nullptr;
    QTreeWidget* DestFields = nullptr;
    QLabel* LBLink = nullptr;
    QLineEdit* EDID = nullptr;
    QPushButton* BTLink = nullptr;
    QLabel* LBImport = nullptr;
    QPlainTextEdit* MemoImport = nullptr;
    QPushButton* BTImport = nullptr;
    QPushButton* BTAuto = nullptr;
    QPushButton* BTSave = nullptr;
    QPushButton* BTLoad = nullptr;
    QPushButton* BTPreview = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QWidget* PNCreate = nullptr;
    QComboBox* DDObjectTypes = nullptr;
    QRadioButton* RBSI = nullptr;
    QRadioButton* RBUS = nullptr;

protected:
    void CreateMethodObjects() override;
    bool LoadObjToMethod() override;

private:
    void FillDestFields(const QString& ObjectType);
    void Import(bool PreviewOnly);
    void ImportUpdate(bool PreviewOnly, TStringList& Protocol);
    void ImportCreate(bool PreviewOnly, TStringList& Protocol);
    QStringList MappingLines() const;
};
