/*
 * Provides the shared page of a single query and its variant with an SQL preview. The base
 * constructor builds the controls for both uses, and InGraphic decides how the name is edited and
 * which change code the combination reports. SetupEdits loads the controls under a TKFrameSetup,
 * and the handlers store nothing while FInSetup is set. UpdateEnabled is virtual, so the base
 * class's loading and type change also reach the preview button of the derived frame. The preview
 * collects its text in a protocol and shows it only when complete.
 */
#include "queries/frames/FRM_KQSingleQuery.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "db/bas/KDO_BASE.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QPushButton>

#include <utility>

namespace FRM_KQSingleQuery_impl {
namespace {

constexpr quint16 kChangeName = 302;
constexpr quint16 kChangeQuery = 303;
constexpr quint16 kChangePart = 304;
constexpr quint16 kMsgPreview = 1951;
constexpr quint16 kMsgSubQuery = 3467;

} // namespace
} // namespace FRM_KQSingleQuery_impl

// Builds the controls from top to bottom at fixed positions. Derived constructors place their own
// controls below BottomOfControls and set the design size again, so the height of 260 set here is
// provisional.
TKQSingleQueryFrame::TKQSingleQueryFrame(QWidget* owner, bool InGraphic)
    : TK3PropertyFrame(owner)
    , FInGraphic(InGraphic)
{
    using namespace FRM_KQSingleQuery_impl;
    SetDesignSize(360, 260);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    // In a graphic the edit is read-only and gets no textChanged handler: setting its text never
    // stores a name. The derived frame relies on the edit being a TKolvexBtnEdit in this case.
    if (InGraphic) {
        auto* edit = new TKolvexBtnEdit(FramePanel());
        edit->setObjectName(QStringLiteral("EDName"));
        edit->setGeometry(100, 8, 252, 21);
        edit->SetBtnType(bt_3Dots);
        edit->setReadOnly(true);
        EDName = edit;
    } else {
        EDName = MakeFrameEdit(FramePanel(), "EDName", 100, 8, 252);
        connect(EDName, &QLineEdit::textChanged, this, [this] {
            auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
            if (FInSetup || !query)
                return;
            query->SetQueryName(TrimRightText(EDName->Text()));
            // The name is stored first, so that the renamed node shows it.
            RefreshClassName();
            PropertyChange(kChangeName);
        });
    }
    SetPropertyTag(EDName, TKClass_KQSingleQuery::PropQueryName);

    GBQueryType = new TKolvexGroupBox(FramePanel());
    GBQueryType->setObjectName(QStringLiteral("GBQueryType"));
    GBQueryType->setTitle(MessageText(5909));
    GBQueryType->setGeometry(8, 36, 344, 62);
    SetPropertyTag(GBQueryType, TKClass_KQSingleQuery::PropQueryType);
    RBTemplate = MakeFrameRadioButton(GBQueryType, "RBTemplate", MessageText(5910), 8, 18, 320);
    RBUserSQL = MakeFrameRadioButton(GBQueryType, "RBUserSQL", MessageText(1949), 8, 38, 320);
    MakeFrameButtonGroup(this, {RBTemplate, RBUserSQL});
    for (const auto& [button, type] :
         {std::pair{RBTemplate, kqsqt_UserTemplate}, std::pair{RBUserSQL, kqsqt_UserSQL}}) {
        // Copied because a lambda cannot capture a structured binding before C++20.
        const TKQ_SingleQueryType value = type;
        connect(button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
            if (FInSetup || !query || !checked)
                return;
            query->SetQueryType(value);
            query->TreeViewUI_RefreshChildNodes(true);
            // Virtual: in the frame with the preview this also switches the button. It has to
            // follow SetQueryType, since it asks the query for its type.
            UpdateEnabled();
            PropertyChange(kChangePart);
        });
    }

    LBDescription = MakeFrameLabel(FramePanel(), "LBDescription",
                                   FrameCaptionWithColon(InGraphic ? 1825 : 3491), 8, 104);
    MEDescription = new TKolvexMemo(FramePanel());
    MEDescription->setObjectName(QStringLiteral("MEDescription"));
    MEDescription->setGeometry(8, 122, 344, 60);
    SetPropertyTag(MEDescription, TKClass_KQSingleQuery::PropQueryDescription);
    connect(MEDescription, &QPlainTextEdit::textChanged, this, [this] {
        auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
        if (FInSetup || !query)
            return;
        // Trims what is stored, not the memo, so that a blank or line break at the end stays while
        // the user goes on typing.
        query->SetQueryDescription(TrimRightText(MEDescription->toPlainText()));
        PropertyChange(kChangeQuery);
    });

    GBCombine = new TKolvexGroupBox(FramePanel());
    GBCombine->setObjectName(QStringLiteral("GBCombine"));
    GBCombine->setTitle(MessageText(1406));
    GBCombine->setGeometry(8, 188, 344, 62);
    SetPropertyTag(GBCombine, TKClass_KQSingleQuery::PropAndTree);
    RBOr = MakeFrameRadioButton(GBCombine, "RBOr", MessageText(2401), 8, 18, 320);
    RBAnd = MakeFrameRadioButton(GBCombine, "RBAnd", MessageText(2402), 8, 38, 320);
    MakeFrameButtonGroup(this, {RBOr, RBAnd});
    // The pairs translate the two buttons to the one flag of the query: RBOr stands for false,
    // RBAnd for true.
    for (const auto& [button, andTree] : {std::pair{RBOr, false}, std::pair{RBAnd, true}}) {
        const bool value = andTree;
        connect(button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
            if (FInSetup || !query || !checked)
                return;
            query->SetAndTree(value);
            // A query may have no condition tree; the flag is stored all the same.
            if (TKClass_KQWhere* where = query->GetWhere())
                where->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(FInGraphic ? kChangePart : kChangeQuery);
        });
    }
}

int TKQSingleQueryFrame::BottomOfControls() const
{
    // With the group at 188 and a height of 62 this is 250.
    return GBCombine->y() + GBCombine->height();
}

void TKQSingleQueryFrame::UpdateEnabled()
{
    const auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
    // No query counts as no conditions, so the group is disabled then as well.
    const bool conditions = query && query->GetQueryType() != kqsqt_UserSQL;
    GBCombine->setEnabled(conditions);
}

void TKQSingleQueryFrame::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
    if (!query)
        return;
    EDName->SetText(query->QueryName());
    RBTemplate->setChecked(query->GetQueryType() == kqsqt_UserTemplate);
    RBUserSQL->setChecked(query->GetQueryType() == kqsqt_UserSQL);
    MEDescription->setPlainText(query->QueryDescription());
    // The two buttons are set from opposite values of one flag, so exactly one of them is to be
    // checked.
    RBOr->setChecked(!query->AndTree());
    RBAnd->setChecked(query->AndTree());
    UpdateEnabled();
}

// ---- TKFRM_KQSingleQuery

TKFRM_KQSingleQuery::TKFRM_KQSingleQuery(QWidget* owner)
    : TKQSingleQueryFrame(owner, false)
{
    using namespace FRM_KQSingleQuery_impl;
    // The button starts 8 pixels below the group, at 258, and ends at 283. The design height of
    // 250 + 41 = 291 leaves the same 8 pixels below it.
    BTPreview = new QPushButton(MessageText(kMsgPreview), FramePanel());
    BTPreview->setObjectName(QStringLiteral("BTPreview"));
    BTPreview->setGeometry(8, BottomOfControls() + 8, 140, 25);
    SetDesignSize(360, BottomOfControls() + 41);
    connect(BTPreview, &QPushButton::clicked, this, &TKFRM_KQSingleQuery::PreviewClick);
}

void TKFRM_KQSingleQuery::UpdateEnabled()
{
    TKQSingleQueryFrame::UpdateEnabled();
    const auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
    // Uses the same test as PreviewClick, so the button is enabled only when a click can lead to a
    // preview.
    BTPreview->setEnabled(query && query->GetQueryType() != kqsqt_UserSQL);
}

void TKFRM_KQSingleQuery::BuildSQLPreview(TPTO_Protokoll& Protocol)
{
    auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
    if (!query)
        return;
    // The texts only: no statement is sent, so an unopened database serves.
    const TKDOBASDatabase database(ADO_DataBase, QString());
    // Writes one part of the preview: heading, underline, empty line, then the SQL for the given
    // level. It captures by reference and is called only within this method, while the database
    // object and the protocol exist.
    const auto section = [&](quint16 Level, TKQ_QueryDestNodeLevel Dest) {
        Protocol.Add(MessageText(3479) + u' ' + MessageText(Level) + u':');
        Protocol.AddUnderline(u'-');
        Protocol.AddEmptyLine();
        Protocol.Add(query->GetUserTemplateSQL(database, Dest, true, true, true, nullptr));
    };
    section(2084, kqqnl_project);
    Protocol.AddEmptyLines(2);
    section(2324, kqqnl_database);
}

void TKFRM_KQSingleQuery::PreviewClick()
{
    using namespace FRM_KQSingleQuery_impl;
    const auto* query = PropertyObjectAs<TKClass_KQSingleQuery>();
    // Repeats the condition of the button because the method is public and can be called without a
    // click.
    if (FInSetup || !query || query->GetQueryType() == kqsqt_UserSQL)
        return;
    TPTO_Protokoll protocol;
    // An EKolvexError while building is reported under the preview's title. The protocol is then
    // dropped, so a preview with only its first part is never shown.
    try {
        BuildSQLPreview(protocol);
    } catch (const EKolvexError& error) {
        KolvexInteraction().Inform(error.Message(), MessageText(kMsgPreview), mtError);
        return;
    }
    protocol.Show(MessageText(kMsgPreview), MessageText(kMsgSubQuery) + QStringLiteral(": ") + query->QueryName(),
                  false);
}

void TKFRM_KQSingleQuery::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace FRM_KQSingleQuery_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample name and choice are set under a setup, so that the handlers do not store them in
    // an object.
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(kMsgSubQuery) + QStringLiteral(" 1"));
    RBOr->setChecked(true);
}
