/*
 * Edits where a system query appears in the object manager. One table, kNodeTypes, drives both
 * directions: the constructor creates a radio button per row, and SetupEdits finds the button to
 * check by the same index. The other controls write their value into the
 * TKClass_KQConfigSysExecute object on each change and report it. SetupEdits loads the object
 * under the setup guard and then marks the node-type buttons if the compared object has another
 * type.
 */
#include "queries/frames/FRM_KQConfigSysExecute.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQConfig.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

#include <utility>

namespace FRM_KQConfigSysExecute_impl {
namespace {

constexpr quint16 kChangeConfig = 303;

// The buttons with their captions and values, top to bottom.
constexpr std::pair<quint16, TKQ_QueryParentNodeType> kNodeTypes[] = {
    {2324, kqqn_Database}, {3481, kqqn_DatabaseQueries}, {2084, kqqn_Project},
    {3482, kqqn_ProjectQueries}, {2385, kqqn_Location}, {6681, kqqn_Mespoint},
};

} // namespace
} // namespace FRM_KQConfigSysExecute_impl

TKFRM_KQConfigSysExecute::TKFRM_KQConfigSysExecute(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_KQConfigSysExecute_impl;
    SetDesignSize(360, 330);
    GBNodeType = new TKolvexGroupBox(FramePanel());
    GBNodeType->setObjectName(QStringLiteral("GBNodeType"));
    GBNodeType->setTitle(FrameCaptionWithColon(3479));
    GBNodeType->setGeometry(8, 4, 344, 138);
    int top = 18;
    // RBNodeTypes must keep the row order of the table, because SetupEdits pairs button i with row
    // i. Rows are 19 apart from 18 on, so the sixth button sits at 113 inside the box of height
    // 138; another row needs a check of that height and of the controls below. The object name
    // carries the enum value, not the row index.
    for (const auto& [caption, value] : kNodeTypes) {
        TKolvexRadioButton* button = MakeFrameRadioButton(
            GBNodeType, qPrintable(QStringLiteral("RBNodeType%1").arg(int(value))), MessageText(caption), 8, top, 320);
        SetPropertyTag(button, TKClass_KQConfigSysExecute::PropParentNodeType);
        // A named copy for the lambda to capture by value; the structured binding refers to the
        // table row of this loop pass, and capturing such a name directly is not allowed before
        // C++20.
        const TKQ_QueryParentNodeType nodeType = value;
        connect(button, &QAbstractButton::toggled, this, [this, nodeType](bool checked) {
            auto* config = PropertyObjectAs<TKClass_KQConfigSysExecute>();
            // A switch toggles two buttons, the one released and the one pressed. Ignoring the
            // released one leaves a single store and a single report for each choice.
            if (FInSetup || !config || !checked)
                return;
            config->SetParentNodeType(nodeType);
            PropertyChange(kChangeConfig);
        });
        RBNodeTypes.append(button);
        top += 19;
    }
    // The group is made empty and filled from the list, since the buttons come from the loop and
    // have no members of their own to name.
    QButtonGroup* group = MakeFrameButtonGroup(this, {});
    for (TKolvexRadioButton* button : RBNodeTypes)
        group->addButton(button);

    LBConditions = MakeFrameLabel(FramePanel(), "LBConditions", FrameCaptionWithColon(3480), 8, 150);
    MEConditions = new TKolvexMemo(FramePanel());
    MEConditions->setObjectName(QStringLiteral("MEConditions"));
    MEConditions->setGeometry(8, 168, 344, 90);
    SetPropertyTag(MEConditions, TKClass_KQConfigSysExecute::ObjNodeConditions);
    connect(MEConditions, &QPlainTextEdit::textChanged, this, [this] {
        auto* config = PropertyObjectAs<TKClass_KQConfigSysExecute>();
        if (FInSetup || !config || !config->NodeConditions())
            return;
        config->NodeConditions()->SetText(MEConditions->toPlainText());
        PropertyChange(kChangeConfig);
    });
    CBOnlyIfResults = MakeFrameCheckBox(FramePanel(), "CBOnlyIfResults", MessageText(3504), 8, 266, 344);
    BindBoolean(CBOnlyIfResults, TKClass_KQConfigSysExecute::PropOnlyIfResultsExists, kChangeConfig);
    LBOrder = MakeFrameLabel(FramePanel(), "LBOrder", FrameCaptionWithColon(3506), 8, 299);
    EDOrder = new TKolvexSpin(FramePanel());
    EDOrder->setObjectName(QStringLiteral("EDOrder"));
    EDOrder->SetValueType(vtInteger);
    EDOrder->SetMinValue(0);
    EDOrder->SetMaxValue(1000000);
    EDOrder->SetIncrement(1);
    EDOrder->setGeometry(252, 295, 100, 21);
    SetPropertyTag(EDOrder, TKClass_KQConfigSysExecute::PropOrderID);
    // Reacts to the text, so a number is stored while it is still being typed.
    connect(EDOrder, &QLineEdit::textChanged, this, [this] {
        auto* config = PropertyObjectAs<TKClass_KQConfigSysExecute>();
        if (FInSetup || !config)
            return;
        // Value() is rounded to a whole number, with halves going to the even neighbour: 2.5 gives
        // 2 and 3.5 gives 4. The upper limit of 1000000 fits well into qint32.
        config->SetOrderID(qint32(RoundHalfEven(EDOrder->Value())));
        PropertyChange(kChangeConfig);
    });
}

void TKFRM_KQConfigSysExecute::SetupEdits()
{
    using namespace FRM_KQConfigSysExecute_impl;
    TKFrameSetup setup(this);
    const auto* config = PropertyObjectAs<TKClass_KQConfigSysExecute>();
    if (!config)
        return;
    for (qsizetype i = 0; i < RBNodeTypes.size(); ++i)
        RBNodeTypes.at(i)->setChecked(config->GetParentNodeType() == kNodeTypes[i].second);
    QString conditions = config->NodeConditions() ? config->NodeConditions()->Text() : QString();
    // Brings the list text into the memo's form and drops one closing line feed, so that
    // "A\r\nB\r\n" shows two lines and no empty third one.
    conditions.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (conditions.endsWith(u'\n'))
        conditions.chop(1);
    MEConditions->setPlainText(conditions);
    CBOnlyIfResults->setChecked(config->OnlyIfResultsExists());
    EDOrder->SetIntValue(config->OrderID());
    const auto* compared = dynamic_cast<const TKClass_KQConfigSysExecute*>(ComparedObject(config));
    // Compares the node type alone; differences in the conditions, the results option or the order
    // are not marked here.
    if (compared && compared->GetParentNodeType() != config->GetParentNodeType()) {
        for (TKolvexRadioButton* button : RBNodeTypes)
            DrawCompareDifference({button});
    }
}
