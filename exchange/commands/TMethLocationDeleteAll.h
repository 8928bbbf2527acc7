#pragma once

#include "manager/nodes/TKOMNodeTrail.h"
#include "ui/forms/KolvexBaseForms.h"

#include <optional>

class QLabel;
class QPushButton;

// Deletes every object of an object query or group (method CWT_DeleteAllLocs); the query or
// group itself stays. Objects with a deletion lock or of a type that forbids deleting records
// are kept and counted.
class TMethLocationDeleteAll : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationDeleteAll(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBUndo = nullptr;
    QLabel* LBQueryStays = nullptr;
    QPushButton* ButtonYes = nullptr;
    QPushButton* ButtonNo = nullptr;

    // The objects kept by the last run.
    qint32 KeptCount = 0;

    void SetControlResources() override;
    void CallHelp() override;
    // The node assignment: an object-query node, named in the form.
    bool LoadObjToMethod() override;
    // Asks again, runs the query, names the objects with measured values or documents, then
    // deletes. The window stays open when the user declines or cancels before the deletion;
    // errors end the command.
    void ButtonYesClick();

protected:
    void AfterConstruction() override;

private:
    // False when the command ends without deleting (the window stays open).
    bool DeleteAll();

    std::optional<TKOMNodeTrail> FQueryTrail;
};
