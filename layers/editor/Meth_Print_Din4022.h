#pragma once

// The command "Print DIN formular": prints the standard layer sheets (DIN 4022) of objects
// chosen from an object query, or of one object.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>

class IKolvexObjectQuery;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TKClass_KQResultObject;
class TKClass_ObjectTypeDefinitions;
class TKOMDB_Object;
class TKOMDB_ObjectQuery;
class TKolvexPrinter;

// The stored print settings of section "DIN4022" of the program's key.
struct TDin4022PrintSettings {
    QString ProjectText = QStringLiteral("Projekt: $Projekt$");
    QString LocationText = QStringLiteral("Bohrung: $Longname$");
    QString PageText;
    bool DrawPageText = false;
    QString LevelText;
    bool DrawLevelText = false;
    bool DrawComments = true;
    QString LogoFileName;
    bool DrawLogo = false;
    qint32 FontSize = 8;        // 6 to 8
    qint32 DepthDecimals = 2;   // 0 to 5

    // Values outside their range read as the default.
    static TDin4022PrintSettings Read();
    void Write() const;
};

class TPrnSVZDlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TPrnSVZDlg(QWidget* owner = nullptr);
    ~TPrnSVZDlg() override;

    // True until the first activation has filled the lists.
    bool FActivate = true;
    // The object node the command was started on (none on a query node) and the query node.
    TKOMDB_Object* LocNode = nullptr;
    TKOMDB_ObjectQuery* QueryNode = nullptr;
    // The query whose hits are listed and the object types of the node's database (not owned).
    IKolvexObjectQuery* Query = nullptr;
    TKClass_ObjectTypeDefinitions* CurrentOTD = nullptr;
    // The hits shown in LocList, in list order (not owned).
    QList<TKClass_KQResultObject*> PToLocs;

    QLabel* Image1 = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBSVZ = nullptr;
    QComboBox* CBTabs = nullptr;
    QListWidget* LocList = nullptr;
    QPushButton* ButtonAlle = nullptr;
    QGroupBox* GBTexte = nullptr;
    QLabel* LBPrj = nullptr;
    QLineEdit* EDPrj = nullptr;
    QLabel* LBBrg = nullptr;
    QLineEdit* EDBrg = nullptr;
    QLabel* LBAnlage = nullptr;
    QLineEdit* ED_Anlage = nullptr;
    QCheckBox* CB_Anlage = nullptr;
    QLabel* LBHoehe = nullptr;
    QLineEdit* ED_Hoehe = nullptr;
    QCheckBox* CB_Hoehe = nullptr;
    QLabel* LBCom = nullptr;
    QCheckBox* CB_Com = nullptr;
    QGroupBox* GB_Logo = nullptr;
    QCheckBox* CB_Logo = nullptr;
    QPushButton* BTLogoName = nullptr;
    QLabel* LB_LogoName = nullptr;
    QLabel* LBSize = nullptr;
    QSpinBox* EDFontSize = nullptr;
    QLabel* LBDepthD = nullptr;
    QSpinBox* EDDepthD = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    bool LoadObjToMethod() override;
    // The lists are filled here, before the form shows, so that errors reach the method handler.
    void InitAfterShow() override { FormActivate(); }
    void FormActivate();
    // Lists the executed query's hits whose register row can be read and whose object type has a
    // printable table (with the progress window), or only the single hit of that object type;
    // then the OK state, the layer tables and the note on the objects left out.
    void FillObjects(IKolvexObjectQuery* AQuery, TKClass_KQResultObject* SingleHit, const QString& SingleType);
    void LocListClick();
    void ButtonAlleClick();
    void BTLogoNameClick();
    void ButtonOKClick();
    void CallHelp() override;

    // The settings as the controls show them.
    TDin4022PrintSettings ControlSettings() const;
    // Prints the selected objects on the printer after its print dialog; false when that was
    // cancelled or nothing is selected.
    bool PrintSelected(TKolvexPrinter& Printer);

protected:
    void SetControlResources() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowSettings(const TDin4022PrintSettings& Settings);
    void OfferHit(TKClass_KQResultObject* Hit, const QString& ObjectType, qint32& Skipped);
    void FillTables(const QString& LastObjectType);
    void RefreshOK();
};

// The descriptor between "[" and "]" of a layer-table entry; the text itself without brackets.
QString Din4022TableOfEntry(const QString& Entry);
// The copy count to print with: 1 when the printer makes the chosen copies itself.
qint32 Din4022PrintCopies(qint32 ChosenCopies, qint32 PrinterCopies);
