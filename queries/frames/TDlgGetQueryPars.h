#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

class QScrollArea;
class QWidget;
class TKDOBASDatabase;
class TKClass_FieldDef;
class TKClass_KQAnd;
class TKClass_KQSingleQuery;
class TKolvexButton;
class TKolvexLabel;
class TKolvexSpinEdit;

// The dictionary input type and the dictionary descriptor of one parameter row.
struct TECFldType {
    quint8 InputType = 0;
    QString Descriptor;
};

// The run-time parameters of a single query: every condition of its tree in a scroll box, an
// operator and a value input for each parameter (red: required, blue: optional). OK checks the
// required entries, turns each entry into an SQL value by its field's type and sets the
// conditions' final operators and conditions; the dialog stays open with the input focused
// when an entry is refused. Rows are made at the first showing (BuildRows).
class TDlgGetQueryPars : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgGetQueryPars(QWidget* owner = nullptr);
    ~TDlgGetQueryPars() override;

    TKolvexLabel* LCap = nullptr;
    TKolvexLabel* LBR = nullptr;
    TKolvexLabel* LBB = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;
    QScrollArea* ParamBox = nullptr;

    // What the dialog works on (not owned).
    TKClass_KQSingleQuery* SingleQuery = nullptr;
    const TKDOBASDatabase* ActDB = nullptr;

    // The rows of the parameters; the lists share one index.
    std::vector<TKClass_FieldDef*> FldHolder;   // owned
    QList<TKClass_KQAnd*> AndHolder;            // not owned
    QList<QWidget*> EditHolder;
    QList<QWidget*> OperatorHolder;
    QList<TKolvexLabel*> PlusMinusHolder;
    QList<TKolvexSpinEdit*> SpinEditHolder;
    QList<TECFldType> ECFld;
    qint32 EC = 0;
    bool FirstActivate = true;

    // Builds the rows once.
    void BuildRows();
    // The checks and the values of OK; false keeps the dialog open.
    bool ApplyValues();
    void CallHelp() override;

protected:
    void showEvent(QShowEvent* event) override;
    void BeforeDestruction() override;

private:
    QWidget* FPanel = nullptr;
    void FreeFields();
};

// Shows the dialog for the arguments of kdlg_QueryParams; registered at start.
void RegisterQueryParamsDialog();
