#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>

class QLabel;
class TKClass_KQQuery;
class TKClass_KQSingleQueries;
class TKClass_KQSingleQuery;
class TKolvexButton;
class TKolvexLabel;
class TKolvexListView;
class TKolvexMemo;
class TKolvexSpeedButton;
class TPJO_Database;

// The sequence of an object query: its single queries on the left, the sequence being edited
// on the right. Copies of single queries are added (each asks for its parameters; Cancel there
// takes the copy out again), deleted, moved and given new parameters. The dialog edits a working
// copy (WorkSequenceQueries, owned); only OK with at least one entry writes it back into the
// query's sequence queries, so Cancel and Escape leave the query as it was.
class TDlg_Query_Sequence : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Query_Sequence(QWidget* owner = nullptr);
    ~TDlg_Query_Sequence() override;

    QLabel* MethodIcon = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TKolvexLabel* LBV = nullptr;
    TKolvexListView* LVAVQueries = nullptr;
    TKolvexSpeedButton* SB_Add = nullptr;
    TKolvexLabel* LBI = nullptr;
    TKolvexMemo* AVInfo = nullptr;
    TKolvexLabel* LBU = nullptr;
    TKolvexListView* LVUsedQueries = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_UP = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexLabel* LBP = nullptr;
    TKolvexMemo* ParamInfo = nullptr;
    TKolvexSpeedButton* SB_Work = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    // Set by the caller (not owned).
    TKClass_KQQuery* Query = nullptr;
    TPJO_Database* DB = nullptr;
    // The sequence being edited.
    TKClass_KQSingleQueries* WorkSequenceQueries() const;

    // Fills both lists from the query (done when the dialog shows).
    void BuildLists();
    // The selected available query appended as a copy.
    void AddSelected();
    void DeleteSelected();
    // Moves the selected entries by one position (Direction -1 up, +1 down).
    void MoveSelected(int Direction);
    void ChangeParams();
    // OK: refused for an empty sequence; else the query takes the sequence.
    bool ApplySequence();
    void SetState();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TKOwned<TKClass_KQSingleQueries> FWork;
    bool FBuilt = false;
    void BuildUsedList(const QList<int>& Selected);
    QList<int> SelectedUsed() const;
    TKClass_KQSingleQuery* UsedQuery(int Index) const;
    void RefreshParamInfo();
};

// Shows the dialog for the arguments of kdlg_QuerySequence; registered at start.
void RegisterQuerySequenceDialog();
