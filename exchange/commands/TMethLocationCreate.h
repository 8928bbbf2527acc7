#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TKClass_ObjectTypeDefinitions;
class TKolvexListView;
class TPJO_Database;

// What the caller that digitises an object hands to the create command, and what the command
// hands back for an information-request object.
class TDigitizeData {
public:
    // The digitised point.
    double DigXM = 0;
    double DigYM = 0;
    // The target project: one identifier of 6 characters; longer texts and ","-lists are taken
    // only as a proposal for the project list.
    QString DigPRJID;
    QString DigName;
    // The caption of the object type to create, as the type list shows it.
    QString ObjectTypeDescriptor;
    // "name=value" entries written into the new object's general data.
    TStringList FieldValues;
    // Set by the command for an information-request object: its 16-character object key, its
    // name and its kind ("A" or "B").
    QString Invid;
    QString AuskunftKennung;
    QString Typ;
    // Called (with the form) after an information-request object was created.
    std::function<void(QObject* Sender)> OnDigitizeReady;
};

// Creates an object of a chosen type (method CWT_CreateLoc): in a project from its objects node
// or an object-query node, in a database with unique object numbers from the database node,
// and, in digitise mode, from the database node with the general data the map hands over.
// The new object's node is selected and the object data editor starts on it.
class TMethLocationCreate : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationCreate(QWidget* owner = nullptr);

    // Digitise mode: set by the caller, with DigitizeData, before the node is given.
    bool EGISDigitize = false;
    TDigitizeData* DigitizeData() const { return FDigitizeData.get(); }

    QLabel* MethodIcon = nullptr;
    QLabel* LBHead = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* PNTypes = nullptr;
    QLabel* LBTypes = nullptr;
    QListWidget* LVTypes = nullptr;
    QGroupBox* GBUnits = nullptr;
    QRadioButton* RBSI = nullptr;
    QRadioButton* RBUS = nullptr;
    QGroupBox* GBMesProg = nullptr;
    QLabel* LBMesProgHelp = nullptr;
    QCheckBox* CBMesProg = nullptr;
    QLabel* LBMesProgInfo = nullptr;
    QWidget* PNTarget = nullptr;
    QLabel* LBTarget = nullptr;
    TKolvexListView* LVProjects = nullptr;
    QGroupBox* GBObjectData = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;
    // The year of an information-request object.
    QComboBox* CBYear = nullptr;
    QLabel* LBX = nullptr;
    QLineEdit* EDX = nullptr;
    QLabel* LBY = nullptr;
    QLineEdit* EDY = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The number of the created object (-1: none) and the project identifier it was created in.
    qint16 CreatedLocID = -1;
    QString UsedPrjID;
    // The database numbers objects uniquely over all projects.
    bool UniqueNumbers = false;

    void SetControlResources() override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // The node assignment (see the source).
    bool LoadObjToMethod() override;
    bool ExecuteWithoutShow() override;
    // The query runs again, the new object's node is selected and flagged as just created, and
    // the object data editor starts on it (command 8); the tree keeps no focus.
    void ExecuteModalOK(bool& TreeFocus) override;

    // A new type is selected: the measurement-program line, the units and, digitising, the
    // decimals of the coordinates.
    void TypeChange();
    // A project is clicked in the project list: the information-request name is built anew.
    void ProjectChange();
    // OK or a double click on a type: creates the object and closes; stays open when nothing was
    // created.
    void ButtonOKClick();
    // The descriptor of the selected type; empty when none.
    QString SelectedTypeDesc() const;
    // The project identifier of the selected project in the list; empty when none.
    QString SelectedProjectID() const;

    // The information-request type (customer variant): its caption, descriptor and table.
    static const QString InfoRequestCaption;
    static const QString InfoRequestType;
    static const QString InfoRequestTable;
    // DigPRJID names exactly one project: 6 characters 0-9 and A-Z.
    static bool IsProjectIdentifier(const QString& Text);
    // The name of a new information-request object from the chosen year and project, with its
    // field values; empty when the database's object types have no table MULAUSST or no
    // project is chosen.
    QString BuildInfoRequestName();

protected:
    void AfterConstruction() override;

private:
    TKClass_ObjectTypeDefinitions* SystemTypes() const;
    void FillTypeList();
    bool IsInfoRequestSelected() const;
    // The digitised project identifier when it names one project, else the list's selection.
    QString TargetProjectID() const;
    // Creates the object of the selected type; false when nothing was created (a refusal was
    // shown or a dialog cancelled).
    bool CreateObject();
    bool CreateInProject(const QString& ObjectType, quint8 Units);
    // In a project chosen by the database (or the given one): the day's group of new objects
    // becomes the query node; with data the general data of the digitised object.
    void CreateUniqueObject(const QString& ObjectType, quint8 Units, bool WithData, const QString& PrjID);
    void SetDigitizedCoordinates(const QString& ObjectType);

    std::unique_ptr<TDigitizeData> FDigitizeData;
    TPJO_Database* FProjectDatabase = nullptr;                 // not owned
    std::optional<TKOMNodeTrail> FNodeTrail;                   // the assigned node
    std::optional<TKOMNodeTrail> FQueryTrail;                  // the query node to refresh
    std::optional<TKOMNodeTrail> FDatabaseTrail;               // the database node
    TKOwned<TKClass_DatabaseProject> FUniqueProject;           // the project of a unique object
    bool FTypePanelHidden = false;
};
