/*
 * Edits a geothermal operation: its name, the operation it is based on and three formulas.
 * SetupEdits loads the object and offers the basis entries of the owning layer query, taken from
 * its classifications or its generalisations. In the other direction the combo box and memos write
 * each change to the object at once, unless FInSetup shows that the frame itself is filling them.
 * The help mode fills the name and formulas with sample texts instead of an object's values.
 */
#include "queries/frames/FRM_SVQ_Geothermic.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QVariantList>

TKFRM_SVQ_Geothermic::TKFRM_SVQ_Geothermic(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 388);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeSVQNameEdit(this, FramePanel(), TKClass_SVQ_Geothermic::PropGeothermicName, 100, 8, 252);
    GBBasis = MakeSVQGroupBox(FramePanel(), "GBBasis", MessageText(2150), 8, 36, 344, 52);
    CBBasis = new TKolvexCBDropDownList(GBBasis);
    CBBasis->setObjectName(QStringLiteral("CBBasis"));
    CBBasis->setGeometry(8, 22, 328, 21);
    SetPropertyTag(CBBasis, TKClass_SVQ_Geothermic::PropBasisID);
    connect(CBBasis, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* geothermic = PropertyObjectAs<TKClass_SVQ_Geothermic>();
        if (FInSetup || !geothermic || index < 0)
            return;
        // The id is read back from the brackets in the entry's text, so the entries must keep that
        // form. The lower bound of 0 matters because of the cast: a result of -1 would otherwise
        // become 65535 as quint16.
        geothermic->SetBasisID(quint16(qMax(BracketedInt(CBBasis->itemText(index), u'[', u']'), 0)));
    });
    // One row of the formula table. Label and Memo point to the frame's member pointers, so the
    // loop can store the controls it creates in them.
    struct TFormula {
        TKolvexLabel** Label;
        TKolvexMemo** Memo;
        const char* LabelName;
        const char* MemoName;
        quint16 Caption;
        quint8 Ident;
    };
    // Each formula takes 80 pixels: a label, then a memo from top + 18 to top + 74. The tops are
    // 96, 176 and 256, which leaves 336 for GBInput; that box ends at 380, within the design
    // height of 388. Another row would need a greater design height.
    int top = 96;
    for (const TFormula& row :
         {TFormula{&LBWithoutWater, &MEWithoutWater, "LBWithoutWater", "MEWithoutWater", 2151,
                   TKClass_SVQ_Geothermic::PropExpressionWithoutWater},
          TFormula{&LBWithWater, &MEWithWater, "LBWithWater", "MEWithWater", 2152,
                   TKClass_SVQ_Geothermic::PropExpressionWithWater},
          TFormula{&LBUnknownWater, &MEUnknownWater, "LBUnknownWater", "MEUnknownWater", 2377,
                   TKClass_SVQ_Geothermic::PropExpressionUnknownWater}}) {
        *row.Label = MakeFrameLabel(FramePanel(), row.LabelName, MessageText(row.Caption), 8, top);
        auto* memo = new TKolvexMemo(FramePanel());
        memo->setObjectName(QString::fromLatin1(row.MemoName));
        memo->setGeometry(8, top + 18, 344, 56);
        SetPropertyTag(memo, row.Ident);
        // The handler outlives the loop and its table, so it captures copies of the identifier and
        // the memo pointer, not the row.
        const quint8 ident = row.Ident;
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, ident] {
            auto* geothermic = PropertyObjectAs<TKClass_SVQ_Geothermic>();
            if (FInSetup || !geothermic)
                return;
            // The identifier selects the property, so one handler body serves all three formulas.
            // Only the stored text is trimmed; the memo keeps the blanks the user is typing.
            geothermic->SetPVString(ident, TrimText(memo->toPlainText()));
        });
        *row.Memo = memo;
        top += 80;
    }
    GBInput = MakeSVQGroupBox(FramePanel(), "GBInput", QString(), 8, top, 344, 44);
    LBInput = MakeFrameLabel(GBInput, "LBInput", FormatMessagePattern(MessageText(2252), {MessageText(2235)}), 8, 14);
    LBInput->setWordWrap(true);
    LBInput->setGeometry(8, 14, 328, 26);
}

void TKFRM_SVQ_Geothermic::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* geothermic = PropertyObjectAs<TKClass_SVQ_Geothermic>();
    if (!geothermic)
        return;
    EDName->SetText(geothermic->GeothermicName());
    const TKClass_SVQ_LayerQuery* query = OwningLayerQuery(geothermic);
    QStringList entries;
    if (query) {
        // The two collections have different pointer types, so one branch is cast to the common
        // base to give the conditional expression a single type. Any basis other than qlc_layer
        // takes the generalisations.
        const TK_Kolvex* operations = geothermic->GeothermicBasis() == qlc_layer
                                          ? static_cast<const TK_Kolvex*>(query->Execute()->Classifications())
                                          : query->Execute()->Generalisations();
        entries = SVQNamedEntries(operations, TKClass_SVQ_Operation::PropOperationName,
                                  TKClass_SVQ_Operation::PropOperationID);
    }
    // Without an owning query the entry list is empty, but the combo box is still refilled, so it
    // does not depend on what an earlier object left there.
    FillSVQEntryCombo(CBBasis, entries, geothermic->BasisID());
    MEWithoutWater->setPlainText(geothermic->ExpressionWithoutWater());
    MEWithWater->setPlainText(geothermic->ExpressionWithWater());
    MEUnknownWater->setPlainText(geothermic->ExpressionUnknownWater());
}

void TKFRM_SVQ_Geothermic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(2153) + QStringLiteral(" 1"));
    MEWithoutWater->setPlainText(QStringLiteral("...$Lf$ * 0.1 + $Par1$ + ..."));
    MEWithWater->setPlainText(QStringLiteral("...$Lf$ * 0.2 + $Par1$ + ..."));
    MEUnknownWater->setPlainText(QStringLiteral("...$Lf$ * 0.15 + $Par1$ + ..."));
}
