#pragma once

// The archive macro dialog: picks a document or folder of the document archive as the source
// macro of a variable picture, from the documents of the picture's object, project, database or
// measurement point. The macro is kept as the archive names it; resolving it to a path belongs
// to the archive.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class TADCObjects;
class TKClass_DatabaseProject;
class TKClass_LoadedKolvexObject;
class TKClass_PictureDataSource;
class TKolvexButton;
class TKolvexGroupBox;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexTreeNode;
class TKolvexTreeView;
class TPJO_Database;

class TDlgVarPictADC : public TKolvexDlgForm {
    Q_OBJECT
public:
    // The link levels of the choices, as the archive numbers them.
    enum TLevel : qint32 { lvObject = 0, lvProject = 1, lvDatabase = 2, lvMeasurementPoint = 3 };

    explicit TDlgVarPictADC(QWidget* owner = nullptr);
    ~TDlgVarPictADC() override;

    TKolvexGroupBox* GBADC = nullptr;
    TKolvexPanel* PNSel = nullptr;
    TKolvexRadioButton* RBADCDB = nullptr;
    TKolvexRadioButton* RBADCPrj = nullptr;
    TKolvexRadioButton* RBADCLoc = nullptr;
    TKolvexRadioButton* RBADCInv = nullptr;
    TKolvexTreeView* ADCTreeView = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    // The picture source it works on (not owned); set before the dialog is shown.
    TKClass_PictureDataSource* PictureSource = nullptr;
    // After OK: the chosen macro.
    QString Macro() const { return FMacro; }

    void SetControlResources() override;
    void CallHelp() override;
    // Clears the list and the tree, then loads the documents of the level and shows their
    // folder tree below one root node, expanded and selected.
    void BuildTree(qint32 Level);
    // A document entry gives its name, a folder its full folder name, anything else nothing.
    QString SelectedMacro() const;
    // Takes the macro; with none the dialog stays open. Otherwise writes the checked link level
    // to the picture source and closes with OK.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FirstActivation();
    void ChoiceClick(qint32 Level);
    void UpdateOKState();

    TPJO_Database* FDatabase = nullptr;              // not owned
    TKClass_DatabaseProject* FProject = nullptr;     // not owned
    TKClass_LoadedKolvexObject* FCurrent = nullptr;  // not owned
    QString FINVID;
    std::unique_ptr<TADCObjects> FDocuments;
    bool FFirstActivation = true;
    bool FInActivation = false;
    QString FMacro;
};

// Opens the dialog for the picture source centred on its parent, with or without the link
// choice. On OK the chosen macro goes into the source's PictureSourceMacro: true; else false.
bool ShowVarPictureADCDialog(TKClass_PictureDataSource* PictureSource, bool ShowLinkChoice);
