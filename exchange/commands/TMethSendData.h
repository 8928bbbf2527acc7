#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TADCAddGraphic;
class TKOM_Elementar;
class TKPrivateFolder;
class TPJO_Database;

enum class TSendDataMode { tsdm_Database, tsdm_Project, tsdm_Query, tsdm_Location };

// Sends a database, a project, the objects of a query or one object by e-mail: the data packed
// into a ZIP file (projects as a self-contained SQLite project database), optionally with the
// graphic of the graphics window and the system configuration, handed to the mail program.
class TMethSendData : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethSendData(QWidget* owner = nullptr);
    ~TMethSendData() override;

    // The most objects a query may hand over (the objects one project can hold).
    static constexpr qint32 MaxQueryObjects = 9998;

    TSendDataMode Mode = TSendDataMode::tsdm_Database;
    TKOM_Elementar* Node = nullptr;        // not owned
    TPJO_Database* Database = nullptr;     // not owned
    std::unique_ptr<TADCAddGraphic> GraphicData;
    bool HasGraphic = false;

    QLabel* MethodIcon = nullptr;
    QLabel* lbl_help = nullptr;
    QLabel* lbl_Recipient = nullptr;
    QRadioButton* rbt_SendElse = nullptr;
    QRadioButton* rbt_SendKolvex = nullptr;
    QLabel* lbl_Password = nullptr;
    QCheckBox* cbx_Psw = nullptr;
    QLineEdit* tbx_Psw = nullptr;
    QLabel* lbl_Layouts = nullptr;
    QCheckBox* cbx_layouts = nullptr;
    QLabel* lbl_Config = nullptr;
    QCheckBox* cbx_Config = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void AfterConstruction() override;
    void SetControlResources() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // Database, project, object-query or object node of a present project database.
    bool LoadObjToMethod() override;
    void CallHelp() override;

    bool SupportPasswordUsed() const;
    void RadioClick();
    void cbx_PswClick();
    void ButtonOKClick();

    // The data ZIP in the folder; empty when nothing was compiled (cancel or refusal).
    QString CompileDataZip(TKPrivateFolder& Folder, const QString& Password);
    // The ZIP of the graphic's copy in the folder; empty without a graphic.
    QString CompileLayoutZip(TKPrivateFolder& Folder, const QString& Password);
};
