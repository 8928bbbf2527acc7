#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class TKolvexButton;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexListView;
class TKolvexRadioButton;
class TStringList;

// Three small modal dialogs that ask one thing: choose a description, enter a name, choose one
// of two options. Each is created by its function with the application as owner, centred on
// the dialog parent, captioned from a message id, shown modally and freed on every path. OK is
// the default button, Cancel the cancel button. Inputs are set once, on the first show: a
// dialog becomes active again after each of its own message boxes, and setting them again then
// would undo what the user typed or chose.

// Choose one entry of a list of descriptions.
class TDlgSelDesc : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelDesc(QWidget* owner = nullptr);

    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexListView* DescView = nullptr;
    QString SelDesc;

    // OK and a double click take the selected entry's descriptor and close with OK when it is
    // not empty.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FShown = false;
};

// Enter a name, optionally one that is not in use yet.
class TDlgGetName : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgGetName(QWidget* owner = nullptr);

    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexEdit* ED_Name = nullptr;

    const TStringList* DuplEntrys = nullptr;   // names in use; not owned
    QString DefName;                           // the proposed name, then the accepted one
    bool GetNewName = false;                   // look the name up even when it is unchanged
    bool Required = false;                     // an empty name is refused

    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FShown = false;
};

// Choose one of two options.
class TSelIsTwo : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TSelIsTwo(QWidget* owner = nullptr);

    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexGroupBox* RGTwo = nullptr;
    TKolvexRadioButton* RBChoice1 = nullptr;
    TKolvexRadioButton* RBChoice2 = nullptr;
    quint16 Ch1 = 0;
    quint16 Ch2 = 0;
    qint32 TheCh = 0;

    // The 0-based index of the selected option; -1 when none is.
    int ItemIndex() const;
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FShown = false;
};

// The list holds "caption[TAB][descriptor]" entries (TKolvexListView::AddDescItems). True after
// OK; Changed tells whether the chosen descriptor differs from Desc without regard to case, and
// only then Desc takes it.
bool SelectDescDialog(const TStringList& List, quint16 CaptionId, QString& Desc, bool& Changed);
bool SelectDescDialogSimple(const TStringList& List, quint16 CaptionId, QString& Desc);

// True after OK, with the name without trailing blanks; Changed (case-sensitive) tells whether
// it differs from the proposed Name, and only then Name takes it. The names in use
// (DuplEntries, may be none) are searched without regard to case, as the program's sorted
// string lists compare.
bool InputNameDialog(quint16 CaptionId, QString& Name, const TStringList* DuplEntries, bool Required, bool GetNewName,
                     qint32 MaxLength, bool& Changed);
bool InputNameDialogSimple(quint16 CaptionId, QString& Name, bool Required, bool GetNewName, qint32 MaxLength);

// The option chosen, 1 or 2; 0 after Cancel or closing the window.
qint32 SelectOneOfTwoDialog(quint16 CaptionId, quint16 Choice1Id, quint16 Choice2Id);
