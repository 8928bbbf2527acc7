#pragma once

// The preferences dialog of the graphics editor: marks and colours, undo limits, print and
// metafile choices, and the fill-pattern libraries.

#include "ui/forms/KolvexBaseForms.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QWidget;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGDIComboBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

class TDLG_GRF_Umgebung : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_Umgebung(QWidget* owner = nullptr);

    QTabWidget* PageControl = nullptr;
    QWidget* TSPreferences = nullptr;
    QWidget* TSUndo = nullptr;
    QWidget* TSPrint = nullptr;
    QWidget* TSSigns = nullptr;

    // Preferences.
    TKolvexSpinEdit* EDMarkerWide = nullptr;
    TKolvexGDIComboBox* CBDefaultSelectionColor = nullptr;
    TKolvexGDIComboBox* CBFixedSelectionColor = nullptr;
    TKolvexGDIComboBox* CBSectionToolColor = nullptr;
    TKolvexGDIComboBox* CBPositionPointColor = nullptr;
    TKolvexCheckBox* CHShowPositionPoint = nullptr;
    TKolvexGDIComboBox* CBAnchorPointColor = nullptr;
    TKolvexCheckBox* CHShowAnchorPoint = nullptr;
    TKolvexCheckBox* CHShowFrameIcons = nullptr;
    TKolvexRadioButton* RBPropertyLeft = nullptr;
    TKolvexRadioButton* RBPropertyRight = nullptr;
    TKolvexCheckBox* CHShowAlignLines = nullptr;
    QLabel* LBPaletteFolder = nullptr;
    TKolvexButton* BTPaletteFolder = nullptr;
    // Undo.
    TKolvexSpinEdit* EDUndoSteps = nullptr;
    TKolvexSpinEdit* EDUndoMemory = nullptr;
    QLabel* LBUndoInfo = nullptr;
    // Print and metafiles.
    TKolvexRadioButton* RBWMF = nullptr;
    TKolvexRadioButton* RBEMF = nullptr;
    TKolvexCheckBox* CHUseScale = nullptr;
    TKolvexEdit* EDScale = nullptr;
    TKolvexSpinEdit* EDLinePrintFaktor = nullptr;
    TKolvexCheckBox* CHAutoSignScale = nullptr;
    TKolvexCheckBox* CHAutoPaperSelect = nullptr;
    // Fill patterns.
    QComboBox* CBDefaultSignTable = nullptr;
    QComboBox* CBChangeZOZAVAD = nullptr;
    TKolvexButton* BTExecute = nullptr;

    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    // The undo steps and the undo memory (bytes) of all pages, for the information line.
    void SetUndoUsage(qint64 StepSum, qint64 MemorySum);
    // Every control from the options and settings.
    void Setup();
    // The palette folder as chosen (the label may show it in upper case).
    const QString& PaletteFolder() const { return FPaletteFolder; }
    void SetPaletteFolder(const QString& Folder);

    void ButtonOKClick();
    void ExecuteClick();
    void PaletteFolderClick();

    void SetControlResources() override;
    // Mode 2 opens the second tab, mode 3 the third.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The topic of the shown tab.
    void CallHelp() override;

protected:
    void AfterConstruction() override;

private:
    void BuildPreferences();
    void BuildUndo();
    void BuildPrint();
    void BuildSigns();

    QString FPaletteFolder;
    qint64 FStepSum = 0;
    qint64 FMemorySum = 0;
    QList<QLabel*> FLabels;
};

// The dialog over the graphics window with the undo usage of all pages; true after OK.
bool ShowGraphicPreferencesDialog(qint64 UndoStepSum, qint64 UndoMemorySum);
