#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKolvexCheckBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpin;

// Where a system query is shown in the object manager: the node kind (database, its queries,
// project, its queries, object, measuring point, each its named value), the node conditions
// (one per line), "only with results" and the sorting order (rounded); 303 for every edit. In
// the compare view the node-kind buttons are red when the kinds differ.
class TKFRM_KQConfigSysExecute : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQConfigSysExecute, TK3PropertyFrame)
public:
    explicit TKFRM_KQConfigSysExecute(QWidget* owner);
    void SetupEdits() override;

    TKolvexGroupBox* GBNodeType = nullptr;
    // In the order Database, Database queries, Project, Project queries, Object, Measurement
    // point.
    QList<TKolvexRadioButton*> RBNodeTypes;
    TKolvexLabel* LBConditions = nullptr;
    TKolvexMemo* MEConditions = nullptr;
    TKolvexCheckBox* CBOnlyIfResults = nullptr;
    TKolvexLabel* LBOrder = nullptr;
    TKolvexSpin* EDOrder = nullptr;
};
