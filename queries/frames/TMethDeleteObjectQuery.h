#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class TKOM_Elementar;
class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;

// Deletes the stored query of an object-query or measuring-point-query node: its definition
// leaves the database and the node the tree. The objects the query finds are not touched.
class TMethDeleteObjectQuery : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethDeleteObjectQuery(QWidget* owner = nullptr);

    TPJO_Database* TheDatabase = nullptr;
    TPJO_PrjDefObj* PrjDef = nullptr;     // the node's definition
    TPJO_PrjDefs* PrjDefs = nullptr;
    QString PrjDefsPool;

    QLabel* Image = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* QueryName = nullptr;
    QLabel* LB2 = nullptr;
    QLabel* LB3 = nullptr;
    QPushButton* ButtonYes = nullptr;
    QPushButton* ButtonNo = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // An object-query or measuring-point-query node whose definition is found.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    void ButtonYesClick();

protected:
    // What tells the query form from the group form.
    virtual quint16 CaptionMessage() const { return 2342; }
    virtual quint16 QuestionMessage() const { return 2348; }
    virtual quint16 SampleMessage() const { return 2341; }
    virtual qint32 MethodImage() const { return 13; }
    virtual qint32 HelpTopic() const { return 2987; }

private:
    TKOM_Elementar* FNode = nullptr;   // not owned
    bool FDeleted = false;
};
