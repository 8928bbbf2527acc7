#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <array>

class TKClass_MultiSelectedObjects;
class TKolvexLabel;
class TKolvexSpeedButton;

// The grouping commands of a multiple selection (TKClass_MultiObjectsGrp): group (260),
// ungroup (261), lock (264), unlock (265) and merge (262), each row a button, a caption and a
// status telling how many elements or groups it acts on, or why it cannot; a row is enabled
// as the selection's test allows.
class TKFRM_MultiSelectionGroup : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_MultiSelectionGroup, TK3PropertyFrame)
public:
    enum TRow { rowGroup, rowUngroup, rowLock, rowUnlock, rowJoin, RowCount };

    explicit TKFRM_MultiSelectionGroup(QWidget* owner);
    void SetupEdits() override;

    // The selection that owns the frame's object.
    TKClass_MultiSelectedObjects* Selection() const;

    // In row order: BTGroup, BTDGroup, BTSperre, BTEntSperre, BTJoin.
    std::array<TKolvexSpeedButton*, RowCount> Buttons{};
    std::array<TKolvexLabel*, RowCount> Captions{};
    std::array<TKolvexLabel*, RowCount> States{};

private:
    void SetRow(TRow Row, bool Enabled, const QString& State);
};
