#pragma once

#include "core/model/TK_Kolvex.h"
#include "exchange/commands/TKolvexCustomerMethod.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TKClass_Dictionary;
class TKClass_FieldDefs;
class TKClass_Table;
class TKOM_Elementar;
class TKOMDB_Database;
class TKolvexDictEdit;
class TPJO_Database;

enum TPrjEditMode : quint8 { prjNew, prjUpdate };

// A new customer project in a customer project database (method CWT_ProjectCreateMIRT, "New
// project"): a row of the table PROJEKTE under the next free number from 10000 on, and its node
// below the database node. The institution and the five profile parameters are chosen from two
// dictionaries read from the database's tables while the dialog runs.
class TMethProjectCreateMIRT : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TMethProjectCreateMIRT(QWidget* owner = nullptr);
    ~TMethProjectCreateMIRT() override;

    // The fields of PROJEKTE in their order.
    static void ProjectFields(TKClass_FieldDefs& Fields);
    // The number of a new project from the largest stored one (0 for an empty table).
    static qint32 NextProjectNumber(qint32 Largest);
    // The in-memory dictionaries of the institutions and of the profile parameters.
    static QString InstitutionDictionary() { return QStringLiteral("%IMDLFIN"); }
    static QString ParameterDictionary() { return QStringLiteral("%IMDLFPA"); }

    TKOMDB_Database* DBNode = nullptr;   // not owned
    TPJO_Database* DbObj = nullptr;      // not owned
    TKOM_Elementar* PrjNode = nullptr;   // not owned: the node added
    TKClass_Dictionary* InstDic = nullptr;    // owned by the dictionary registration
    TKClass_Dictionary* ParamDic = nullptr;   // owned by the dictionary registration
    TKOwned<TKClass_Table> PrjTab;
    TPrjEditMode Mode = prjNew;

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QGroupBox* GBProject = nullptr;
    QLineEdit* EDF_Name = nullptr;
    QLineEdit* EDF_Verantw = nullptr;
    QLineEdit* EDF_Autor = nullptr;
    QPlainTextEdit* EDF_Inhalt = nullptr;
    TKolvexDictEdit* EDF_Institution = nullptr;
    QLineEdit* EDF_Datum = nullptr;
    std::array<QComboBox*, 5> CB_Param{};
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The checks and the new row; the dialog stays open at the first failing field.
    void ButtonOKClick();

protected:
    bool TakeCustomerNode() override;
    void BeforeDestruction() override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Set-up when the dialog first shows: the table check, the dictionaries, the defaults.
    void PrepareDialog();
    void QueryInstitution();
    // The code of the text in the dictionary; false (with the message 1636 and the focus back
    // on the control) when the text is not one of its long texts. An empty text is an empty
    // code.
    bool CodeOfText(TKClass_Dictionary* Dictionary, const QString& Text, QWidget* Control, QString& Code);
    bool FPrepared = false;
    bool FDictionariesMade = false;
};
