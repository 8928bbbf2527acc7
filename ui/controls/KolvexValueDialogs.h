#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class QKeyEvent;
class TKolvexBevel;
class TKolvexComponentBorder;
class TKolvexDictEdit;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexListView;
class TKolvexPanel;
class TKolvexPictureEdit;
class TKolvexSpeedButton;
class TKolvexSpinEdit;
class TKolvexButton;

// Small modal popups that ask for one value where the user is working. Each is called through
// one function that creates the popup, places it at a screen point, shows it modally, reads the
// result back and frees the popup on every path. A function returns true only when the user
// confirmed; Cancel (button or Esc) leaves every variable unchanged.
//
// The number popup and the condition texts live in TFRM_Dlg_Number.h.

// The common layout: a frameless form filled by a highlighted border panel with the prompt LB1
// at the top, the input control below it, a bottom-line bevel and the speed buttons BtCancel and
// BtOK at the lower right. Esc acts as Cancel and Enter as OK (the form's key preview).
// Initial values are written once, on the first show: the form becomes active again after each
// of its own message boxes, and writing them again then would overwrite what the user typed.
class TKolvexValuePopup : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TKolvexValuePopup(QWidget* owner = nullptr);

    TKolvexPanel* BorderPanel = nullptr;
    TKolvexLabel* LB1 = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexSpeedButton* BtCancel = nullptr;
    TKolvexSpeedButton* BtOK = nullptr;

    // OK closes with mrOk once CanConfirm agrees; Cancel closes with mrCancel.
    void BtOKClick();
    void BtCancelClick();

    bool PreviewKeyDown(QKeyEvent* event) override;

protected:
    void AfterConstruction() override;
    // Whether the entry may be taken; shows the reason when not.
    virtual bool CanConfirm() { return true; }
    // Writes the initial values into the inputs and focuses the input.
    virtual void InitInputs() {}
    // Places the input control(s) for the client width; the bottom of the inputs is returned.
    virtual int LayoutInputs(int clientWidth) = 0;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // Sets the client width and the height the layout needs.
    void FitHeight(int clientWidth);

private:
    void Arrange();

    bool FInitialised = false;
};

// --- Text

class TFRM_Dlg_String : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TFRM_Dlg_String(QWidget* owner = nullptr);

    TKolvexEdit* EDString = nullptr;
    bool IsRequired = false;
    QString InitialText;

protected:
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

class TFRM_Dlg_StringDict : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TFRM_Dlg_StringDict(QWidget* owner = nullptr);

    TKolvexDictEdit* EDString = nullptr;
    bool IsRequired = false;
    QString InitialText;

    // The query event of the edit: the loaded dictionary with that descriptor runs its query
    // for the edit with multiple selection; false, and nothing done, when it is not loaded.
    bool EDStringQueryDict(QObject* Sender, const QString& Dict);

protected:
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

// Top-left corner at APoint; MaxLength applies when it is 0 or more. True only when the user
// confirmed a text that differs from AText; AText then receives it without trailing blanks.
bool InputStringDialog(QString& AText, const QString& Prompt, bool Required, const QPoint& APoint, qint32 MaxLength);
// The same with a dictionary edit whose dictionary is Dict.
bool InputStringDictDialog(const QString& Dict, QString& AText, const QString& Prompt, bool Required,
                           const QPoint& APoint);

// --- Date

class TFRM_Dlg_Date : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TFRM_Dlg_Date(QWidget* owner = nullptr);

    TKolvexPictureEdit* PEDate = nullptr;
    QString InitialText;

protected:
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

// The masked date edit shows the date part of ADate in the program's date form; on
// confirmation ADate becomes the text read in the configured day, month and year order (0 when
// it is no date).
bool InputDateDialog(double& ADate, const QString& Prompt, const QPoint& APoint);

// --- Real number with spin buttons

class TGRF_EditReal : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TGRF_EditReal(QWidget* owner = nullptr);

    TKolvexLabel* LB2 = nullptr;
    TKolvexSpinEdit* EDReal = nullptr;
    double TheValue = 0;

protected:
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;
};

// On confirmation AValue becomes the spin edit's value clamped to the range (unless both limits
// are 0).
bool InputRealDialog(double& AValue, const QString& Title, const QString& ValueLabel, double MinValue, double MaxValue,
                     quint8 Decimals, double Increment, const QPoint& APoint);

// --- Range

class TFRM_DLG_Range : public TKolvexValuePopup {
    Q_OBJECT
public:
    explicit TFRM_DLG_Range(QWidget* owner = nullptr);

    TKolvexLabel* LBVon = nullptr;
    TKolvexLabel* LBBis = nullptr;
    TKolvexSpinEdit* REVon = nullptr;
    TKolvexSpinEdit* REBis = nullptr;
    double Von = 0;
    double Bis = 0;
    quint8 DefField = 0;   // 0: the first input gets the focus, else the second

protected:
    bool CanConfirm() override;
    void InitInputs() override;
    int LayoutInputs(int clientWidth) override;

private:
    bool FInSetup = false;
};

// Both values in the general number form; OK only when the second is greater than the first.
bool InputRangeDialog(double& AFrom, double& ATo, quint8 DefField, const QPoint& APoint);

// --- Table selection

class TKFRM_DLG_SelectTable : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TKFRM_DLG_SelectTable(QWidget* owner = nullptr);

    TKolvexLabel* LBTables = nullptr;
    TKolvexLabel* LBInfo = nullptr;
    TKolvexComponentBorder* TVBorder = nullptr;
    TKolvexListView* TableView = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    void SetSelection(TK_Kolvex* PropKolvex, qint32 PropID, qint32 DefaultImg, TSelectTableOptions Options,
                      const QString& TableDesc);
    // The descriptor of the chosen entry: "<image index><TAB><caption>".
    QString TableDesc() const { return FTableDesc; }

    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillTableList();
    void ArrangeControls();

    bool FInSetup = false;
    bool FFilled = false;
    TK_Kolvex* FPropKolvex = nullptr;   // not owned
    qint32 FPropID = 0;
    qint32 FDefaultImg = 0;
    QString FTableDesc;
    TSelectTableOptions FOptions;
};

// Centred at APoint. The list comes from the object's frame information handler; on
// confirmation ATableDesc receives the descriptor of the chosen entry.
bool SelectTableDialog(TK_Kolvex* AObject, qint32 APropID, qint32 ADefaultImg, TSelectTableOptions AOptions,
                       const QString& ACaption, const QString& ALabel, QString& ATableDesc, const QPoint& APoint);

// Registers the value-input dialogs above as the dialog kinds kdlg_InputString,
// kdlg_InputStringDict, kdlg_InputNumber and kdlg_InputDate of the interaction's dialog
// provider (UiContext::Init); UnregisterValueInputDialogs removes them.
void RegisterValueInputDialogs();
void UnregisterValueInputDialogs();
