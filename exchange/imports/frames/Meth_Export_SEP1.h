#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TKOM_Elementar;

// The command "SEP export" (62) of an object query: every object of the query whose type has
// a SEP filter (and is not "ABDBSEP3") as a single file named by its running number in the
// query (00001.HY), or all of them in one SEP catalogue (".KHY") with its name list (".NHY").
class TMethExport_SEP1 : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethExport_SEP1(QWidget* owner = nullptr);

    // An object-query node; false for any other node.
    bool AssignNode(TKOM_Elementar* Node);
    void ButtonOKClick();
    void CallHelp() override;
    // Writes the query's objects: into the folder as single files, or (Catalogue) into the
    // catalogue Target (its extension replaced by ".KHY") and its name list (".NHY"). Cancel
    // stops after the current object; a catalogue keeps what was collected.
    void Export(const QString& Target, bool Catalogue);
    // The file name of running number n: five digits and ".HY".
    static QString SingleFileName(qint32 Number);

    TKOM_Elementar* QueryNode = nullptr;
    QGroupBox* RGTwo = nullptr;
    QRadioButton* RBSingle = nullptr;
    QRadioButton* RBCatalogue = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void SetControlResources() override;
    bool LoadObjToMethod() override;
};
