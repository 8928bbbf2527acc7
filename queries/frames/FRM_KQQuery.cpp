/*
 * Builds the property page of a query and carries values both ways between its controls and the
 * query object. SetupEdits copies the object into the controls under a TKFrameSetup. The handlers
 * connected here copy single values back, but store nothing while FInSetup is set or no query is
 * shown, so that loading does not count as an edit. They fetch the query at every signal and keep
 * no pointer to it. UpdateEnabled reads its state from the query, not from the controls, so
 * handlers call it after the setter.
 */
#include "queries/frames/FRM_KQQuery.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <utility>

namespace FRM_KQQuery_impl {
namespace {

constexpr quint16 kChangeQuery = 303;
constexpr int kDesignWidth = 360;

} // namespace
} // namespace FRM_KQQuery_impl

TKFRM_KQQuery::TKFRM_KQQuery(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_KQQuery_impl;
    // A provisional size; the last statement of the constructor sets the final height.
    SetDesignSize(kDesignWidth, 300);
    LBName = MakeFrameLabel(FramePanel(), "LBName", MessageText(3475), 8, 8);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 8, 26, 344);
    SetPropertyTag(EDName, TKClass_KQQuery::PropQueryName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* query = PropertyObjectAs<TKClass_KQQuery>();
        if (FInSetup || !query)
            return;
        // Only the stored name is trimmed. The text in the edit stays as typed, so a blank between
        // two words survives until the next letter arrives.
        query->SetQueryName(TrimRightText(EDName->Text()));
        PropertyChange(kChangeQuery);
    });

    GBQueryType = new TKolvexGroupBox(FramePanel());
    GBQueryType->setObjectName(QStringLiteral("GBQueryType"));
    GBQueryType->setTitle(MessageText(3485));
    GBQueryType->setGeometry(8, 54, 344, 62);
    SetPropertyTag(GBQueryType, TKClass_KQQuery::PropQueryType);
    RBSysExecute = MakeFrameRadioButton(GBQueryType, "RBSysExecute", MessageText(3486), 8, 18, 320);
    RBSysTemplate = MakeFrameRadioButton(GBQueryType, "RBSysTemplate", MessageText(3487), 8, 38, 320);
    MakeFrameButtonGroup(this, {RBSysExecute, RBSysTemplate});
    for (const auto& [button, type] : {std::pair{RBSysExecute, kqkqt_SysExecute}, std::pair{RBSysTemplate, kqkqt_SysTemplate}}) {
        // A structured binding cannot be captured by a lambda before C++20, and it ends with the
        // loop pass anyway, so each handler gets its own copy.
        const TKQ_QueryType value = type;
        connect(button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            auto* query = PropertyObjectAs<TKClass_KQQuery>();
            // Switching the choice toggles two buttons, one off and one on. Ignoring the one that
            // goes off gives one store and one change report for each switch.
            if (FInSetup || !query || !checked)
                return;
            query->SetQueryType(value);
            // The type must be stored before this: the child nodes and the enabled state both
            // follow the query's new type.
            query->TreeViewUI_RefreshChildNodes(true);
            UpdateEnabled();
            PropertyChange(kChangeQuery);
        });
    }

    CBExecuteSequence = MakeFrameCheckBox(FramePanel(), "CBExecuteSequence", MessageText(2143), 8, 122, 344);
    connect(CBExecuteSequence, &QAbstractButton::toggled, this, [this](bool checked) {
        auto* query = PropertyObjectAs<TKClass_KQQuery>();
        // The sequence flag belongs to the list returned by GetQueries, not to the query itself,
        // so the handler needs both.
        if (FInSetup || !query || !query->GetQueries())
            return;
        query->GetQueries()->SetExecuteSequence(checked);
        PropertyChange(kChangeQuery);
    });

    GBResultType = new TKolvexGroupBox(FramePanel());
    GBResultType->setObjectName(QStringLiteral("GBResultType"));
    GBResultType->setTitle(MessageText(3476));
    GBResultType->setGeometry(8, 146, 344, 62);
    SetPropertyTag(GBResultType, TKClass_KQQuery::PropQueryResultType);
    RBObjects = MakeFrameRadioButton(GBResultType, "RBObjects", MessageText(2330), 8, 18, 320);
    RBMesPoints = MakeFrameRadioButton(GBResultType, "RBMesPoints", MessageText(6593), 8, 38, 320);
    MakeFrameButtonGroup(this, {RBObjects, RBMesPoints});
    for (const auto& [button, type] : {std::pair{RBObjects, kqqrt_loc}, std::pair{RBMesPoints, kqqrt_mes}}) {
        const TKQ_QueryResultType value = type;
        connect(button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            auto* query = PropertyObjectAs<TKClass_KQQuery>();
            if (FInSetup || !query || !checked)
                return;
            query->SetQueryResultType(value);
            PropertyChange(kChangeQuery);
        });
    }

    CBAllowForeign = MakeFrameCheckBox(FramePanel(), "CBAllowForeign", MessageText(1663), 8, 214, 344);
    BindBoolean(CBAllowForeign, TKClass_KQQuery::PropAllowForeignObjects, kChangeQuery);
    CBReplaceDefault = MakeFrameCheckBox(FramePanel(), "CBReplaceDefault", MessageText(4237), 8, 236, 344);
    SetPropertyTag(CBReplaceDefault, TKClass_KQQuery::PropReplaceDefaultKolvexQuery);
    connect(CBReplaceDefault, &QAbstractButton::toggled, this, [this](bool checked) {
        auto* query = PropertyObjectAs<TKClass_KQQuery>();
        if (FInSetup || !query)
            return;
        query->SetReplaceDefaultKolvexQuery(checked);
        // Reads back the flag just stored, so that the default name can be edited as soon as the
        // box is checked. Clearing the box disables the edit but leaves its text.
        UpdateEnabled();
        PropertyChange(kChangeQuery);
    });
    LBDefaultName = MakeFrameLabel(FramePanel(), "LBDefaultName", FrameCaptionWithColon(4238), 8, 264);
    EDDefaultName = MakeFrameEdit(FramePanel(), "EDDefaultName", 8, 280, 344);
    SetPropertyTag(EDDefaultName, TKClass_KQQuery::PropDefaultKolvexQueryName);
    connect(EDDefaultName, &QLineEdit::textChanged, this, [this] {
        auto* query = PropertyObjectAs<TKClass_KQQuery>();
        if (FInSetup || !query)
            return;
        query->SetDefaultKolvexQueryName(TrimText(EDDefaultName->Text()));
        PropertyChange(kChangeQuery);
    });
    // The last edit begins at 280, so a height of 308 leaves 28 pixels for it and the lower
    // margin.
    SetDesignSize(kDesignWidth, 308);
}

void TKFRM_KQQuery::UpdateEnabled()
{
    const auto* query = PropertyObjectAs<TKClass_KQQuery>();
    // Without a query both flags are false and the controls below are disabled. For a template
    // query that replaces the default one, in an enabled frame, executable is false and replacing
    // is true: the name is locked while the default name stays editable.
    const bool executable = query && query->GetQueryType() == kqkqt_SysExecute && ShowEnabled();
    EDName->setEnabled(executable);
    LBName->setEnabled(executable);
    CBExecuteSequence->setEnabled(executable);
    const bool replacing = query && query->ReplaceDefaultKolvexQuery() && ShowEnabled();
    LBDefaultName->setEnabled(replacing);
    EDDefaultName->setEnabled(replacing);
}

void TKFRM_KQQuery::SetupEdits()
{
    // Has to stand before the first control is filled and lasts to the end of the method, because
    // filling a control emits the same signals as an edit by the user.
    TKFrameSetup setup(this);
    const auto* query = PropertyObjectAs<TKClass_KQQuery>();
    if (!query)
        return;
    EDName->SetText(query->QueryName());
    RBSysExecute->setChecked(query->GetQueryType() == kqkqt_SysExecute);
    RBSysTemplate->setChecked(query->GetQueryType() == kqkqt_SysTemplate);
    const TKClass_KQQueries* queries = query->GetQueries();
    // A query without a list shows the box unchecked.
    CBExecuteSequence->setChecked(queries && queries->ExecuteSequence());
    RBObjects->setChecked(query->GetQueryResultType() == kqqrt_loc);
    RBMesPoints->setChecked(query->GetQueryResultType() == kqqrt_mes);
    CBAllowForeign->setChecked(query->AllowForeignObjects());
    CBReplaceDefault->setChecked(query->ReplaceDefaultKolvexQuery());
    EDDefaultName->SetText(query->DefaultKolvexQueryName());
    UpdateEnabled();
    // The cast gives null when there is nothing to compare or the object is of another class, and
    // no difference is drawn then. The sequence box has no property tag from the constructor, so
    // its difference is worked out here from the two lists.
    const auto* compared = dynamic_cast<const TKClass_KQQuery*>(ComparedObject(query));
    const TKClass_KQQueries* comparedQueries = compared ? compared->GetQueries() : nullptr;
    if (queries && comparedQueries && queries->ExecuteSequence() != comparedQueries->ExecuteSequence())
        DrawCompareDifference({CBExecuteSequence});
}

void TKFRM_KQQuery::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace FRM_KQQuery_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Multiplying first keeps the integer division exact for the usual width: 360 * 3 / 2 is 540,
    // whereas 3 / 2 alone would be 1.
    FramePanel()->resize(DesignWidth() * 3 / 2, FramePanel()->height());
    RBSysExecute->setChecked(true);
    RBObjects->setChecked(true);
    EDName->SetText(MessageText(5488) + QStringLiteral(" 1"));
}
