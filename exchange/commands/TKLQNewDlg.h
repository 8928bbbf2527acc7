#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QListWidget;
class QPushButton;
class TKOMSY_LayerQueries;

// A new layer-query file (method CWT_KLQNew) on the layer-queries node of the system tree: the
// user picks an object type with coded layer descriptions and a fill-pattern table, then the
// file; the query is written, its folder joins the search path, and the editor is started on
// the new node.
class TKLQNewDlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TKLQNewDlg(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBTypes = nullptr;
    QListWidget* LVTypes = nullptr;      // item data: the type's descriptor
    QLabel* LBSigns = nullptr;
    QListWidget* LVSigns = nullptr;      // the sign tables' descriptors
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The file written; empty when none was.
    QString FileName;

    void SetControlResources() override;
    void SetControlStatus() override;
    void CallHelp() override;
    // The node assignment: the layer-queries node; fills both lists.
    bool LoadObjToMethod() override;
    // Asks for the file and writes the query there; closes with OK whether a file was chosen
    // or not.
    void ButtonOKClick();
    // Selects the new file's node and posts the start of the editor; the tree takes the focus
    // when there is no such node.
    void ExecuteModalOK(bool& TreeFocus) override;

protected:
    void AfterConstruction() override;

private:
    // The sign table of the selected type's language is selected; none when it has none.
    void TypeSelected();
    // Writes a new layer query of the type and sign table to the file.
    void WriteLayerQuery(const QString& File, const QString& ObjectTypeDesc, const QString& SignDesc) const;

    TKOMSY_LayerQueries* FNode = nullptr;   // not owned
};
