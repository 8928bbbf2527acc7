#pragma once

#include "manager/nodes/TKOMNodeTrail.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <optional>

class QLabel;
class QPushButton;
class TKClass_DatabaseProject;
class TPJO_Database;

// Deletes one object (method CWT_DeleteLoc) after the user confirmed it, naming what goes with
// it: its measured values and its documents. The form also serves DeleteLocationWithConfirm.
class TMethLocationDelete : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationDelete(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBQuestion = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBSubObjects = nullptr;
    QLabel* LBMeasurements = nullptr;
    QLabel* LBDocuments = nullptr;
    QLabel* LBUndo = nullptr;
    QPushButton* ButtonYes = nullptr;
    QPushButton* ButtonNo = nullptr;

    // The object: its project (not owned), project identifier and number.
    TKClass_DatabaseProject* Project = nullptr;
    QString PrjID;
    qint16 LocID = 0;

    void SetControlResources() override;
    void CallHelp() override;
    // The node assignment: the object node and its project; refused (with message 2618) for an
    // object that may not be deleted.
    bool LoadObjToMethod() override;
    // Command 5, the query node above selected, then the object deleted through it.
    void ExecuteModalOK(bool& TreeFocus) override;

    // Shows the object and what goes with it; false after message 2618 for an object with a
    // deletion lock or of a type that forbids deleting records.
    bool AssignLocation(TKClass_DatabaseProject& AProject, const QString& Name, const QString& APrjID,
                        qint16 ALocID);

protected:
    void AfterConstruction() override;

private:
    std::optional<TKOMNodeTrail> FObjectTrail;
};

// The lines of what an object holds: "Measurement values" or "Documents" with the state in
// parentheses, bold when present, greyed otherwise.
constexpr quint16 kObjectMsgMeasurements = 2441;
constexpr quint16 kObjectMsgHasMeasurements = 2977;
constexpr quint16 kObjectMsgNoMeasurements = 2978;
constexpr quint16 kObjectMsgDocuments = 2857;
constexpr quint16 kObjectMsgHasDocuments = 2979;
constexpr quint16 kObjectMsgNoDocuments = 2980;
void ShowObjectDataLine(QLabel& Label, quint16 Kind, quint16 State, bool Present);

// Whether the project's object may be deleted: no deletion lock in its register entry and no
// table of its type that forbids deleting records. Reads the register entry.
bool LocationCanBeDeleted(TKClass_DatabaseProject& Project, qint16 LocID);

// The delete form for one object outside the command registry, over a virtual project of the
// database: when the object may be deleted and the user answers Yes it is deleted (also from its
// groups) and the result is true.
bool DeleteLocationWithConfirm(TPJO_Database& Database, const QString& LocName, const QString& PrjID, qint16 LocID);
