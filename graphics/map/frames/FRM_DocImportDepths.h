#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCxTreeList;
class TKolvexLabel;

// The result of a document import by regular expression, read-only: one group per object name
// (ignoring case) with its files and depth intervals; the hint label above the tree says where
// the list comes from, or that the expression found nothing.
class TKFRM_DocImportDepths : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DocImportDepths, TK3PropertyFrame)
public:
    explicit TKFRM_DocImportDepths(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
    TKolvexCxTreeList* TreeList = nullptr;

    void SetupEdits() override;
    // Rebuilds the tree from the edited list in one update bracket.
    void RefreshTree();
    // The depth text as shown: "." becomes "," where the user's decimal separator is ",".
    static QString DepthText(const QString& Depth);
};
