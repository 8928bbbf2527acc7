#pragma once

#include "projects/TK_InputMaskRegistration.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QKeyEvent;
class TKClass_Record;
class TKClass_TableStructure;
class TKolvexBevel;
class TKolvexButton;
class TKolvexLabel;
class TKolvexPanel;
class TTitelNote;

// One record of a structure edited through an input mask in a modal dialog; the notebook
// writes every change into the given record as it is typed.
class TDlg_MaskEdit : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MaskEdit(QWidget* owner = nullptr);
    ~TDlg_MaskEdit() override;

    // Loads the mask and builds the notebook. Without descriptor only 2749 shows; a mask that
    // cannot be loaded shows 2750 and its error passes on.
    void FormShow();
    void SetControlText() override;
    bool PreviewKeyDown(QKeyEvent* event) override;
    void ButtonOKClick();
    void ButtonCancelClick();

    TKolvexPanel* HeaderPanel = nullptr;
    TKolvexLabel* LBHeader = nullptr;
    TKolvexPanel* EditPanel = nullptr;
    TKolvexLabel* LBPanel = nullptr;
    TKolvexPanel* StatusPanel = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexPanel* BTPanel = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    TKolvexSharedMask UsedMask;
    TTitelNote* EditNote = nullptr;   // a child of EditPanel
    TKClass_TableStructure* RecordStructure = nullptr;   // not owned
    TKClass_Record* DS = nullptr;                        // not owned
    QString TabDesc;
    bool CanEdit = false;

protected:
    // The first field takes the focus once the dialog shows.
    void showEvent(QShowEvent* event) override;

private:
    void ArrangePanels(int clientWidth, int editHeight);
};

// True when the dialog was closed with OK.
bool EditRecordMaskDialog(const QString& Caption, const QString& MaskDescriptor,
                          TKClass_TableStructure* RecordStructure, TKClass_Record* Record, bool CanEdit);
