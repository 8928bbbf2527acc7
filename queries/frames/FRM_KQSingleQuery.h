#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QPushButton;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TPTO_Protokoll;

// The frame of a single query: its name (right-trimmed, renaming the node, 302), the query type
// (structured template or alternative SQL, rebuilding the child nodes, 304), the description
// (right-trimmed) and how the conditions combine (rebuilding the condition tree's nodes). The
// combination is disabled for an alternative SQL. The frame of an object query's single query
// and that of a graphic's frame query differ in the name edit, the description's label, the
// combination's change code and the preview.
class TKQSingleQueryFrame : public TK3PropertyFrame {
public:
    TKQSingleQueryFrame(QWidget* owner, bool InGraphic);
    void SetupEdits() override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBQueryType = nullptr;
    TKolvexRadioButton* RBTemplate = nullptr;
    TKolvexRadioButton* RBUserSQL = nullptr;
    TKolvexLabel* LBDescription = nullptr;
    TKolvexMemo* MEDescription = nullptr;
    TKolvexGroupBox* GBCombine = nullptr;
    TKolvexRadioButton* RBOr = nullptr;
    TKolvexRadioButton* RBAnd = nullptr;

protected:
    virtual void UpdateEnabled();
    // The top of the row below the combination group.
    int BottomOfControls() const;

private:
    bool FInGraphic;
};

// The single query of an object query, with the SQL preview of its template for a project and
// for the whole database.
class TKFRM_KQSingleQuery : public TKQSingleQueryFrame {
    TK_DECLARE_FRAME(TKFRM_KQSingleQuery, TKQSingleQueryFrame)
public:
    explicit TKFRM_KQSingleQuery(QWidget* owner);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The preview as the button shows it: the template SQL below a project, then below a
    // database, each under its heading.
    void BuildSQLPreview(TPTO_Protokoll& Protocol);
    void PreviewClick();

    QPushButton* BTPreview = nullptr;

protected:
    void UpdateEnabled() override;
};
