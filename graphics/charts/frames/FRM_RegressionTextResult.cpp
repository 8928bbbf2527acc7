/*
 * Edits the position, clipping and kind of a regression's text result. The kinds on offer depend
 * on whether the object lies inside a regression, so FillKinds builds the list anew at each fill
 * and records the kinds in FKinds in the same order. TextTypeChange maps a list position back
 * through FKinds, which is why both have to be filled together. Position and clipping changes
 * carry the redraw code directly, while a new kind first refreshes the tree and reports the redraw
 * last.
 */
#include "graphics/charts/frames/FRM_RegressionTextResult.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_RegressionTextResult_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;

bool insideRegression(const TK_Kolvex* object)
{
    return object && object->HasAsParent(ClassOf<TKClass_KDTimeLineRegression>());
}

} // namespace
} // namespace FRM_RegressionTextResult_impl

TKFRM_RegressionTextResult::TKFRM_RegressionTextResult(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_RegressionTextResult_impl;
    using R = TKClass_RegressionTextResult;
    MakeFrameLabel(FramePanel(), "LBXPos", QStringLiteral("X:"), 8, 11);
    EDXPos = MakeChartFrameSpin(FramePanel(), "EDXPos", 30, 8, 90, 0, 0, 0.01, 4);
    MakeFrameLabel(FramePanel(), "LBYPos", QStringLiteral("Y:"), 140, 11);
    EDYPos = MakeChartFrameSpin(FramePanel(), "EDYPos", 162, 8, 90, 0, 0, 0.01, 4);
    CBClipText = MakeFrameCheckBox(FramePanel(), "CBClipText", MessageText(4642), 8, 36, 300);
    MakeFrameLabel(FramePanel(), "LBTextType", GetResMessageColon(3722), 8, 64);
    CBTextType = MakeChartFrameList(FramePanel(), "CBTextType", 8, 82, 302);

    SetPropertyTag(EDXPos, R::PropRxPos);
    SetPropertyTag(EDYPos, R::PropRyPos);
    SetPropertyTag(CBTextType, R::PropTextType);
    OnSpinValue(this, EDXPos, [this](double value) {
        Edit<R>(kChangeRedraw, [&](R& text) { text.SetRxPos(value); });
    });
    OnSpinValue(this, EDYPos, [this](double value) {
        Edit<R>(kChangeRedraw, [&](R& text) { text.SetRyPos(value); });
    });
    BindBoolean(CBClipText, R::PropClipText, kChangeRedraw);
    connect(CBTextType, &QComboBox::currentIndexChanged, this, &TKFRM_RegressionTextResult::TextTypeChange);
    SetDesignSize(320, 111);
}

QList<qint32> TKFRM_RegressionTextResult::OfferedKinds(bool InsideRegression)
{
    QList<qint32> kinds;
    // Walks the whole enum range, both ends included, and takes an empty name as the sign that a
    // kind is not offered here. Skipped kinds leave no gap: if the second of three kinds has no
    // name, list position 1 stands for the third.
    for (qint32 kind = rrtt_RegressionFormula; kind <= rrtt_FitRSquare; ++kind) {
        if (!RegressionTextTypeName(TRegrResTextType(kind), InsideRegression).isEmpty())
            kinds.append(kind);
    }
    return kinds;
}

void TKFRM_RegressionTextResult::FillKinds(bool InsideRegression)
{
    // FKinds is replaced before the list changes, because clearing and filling a combo box fires
    // TextTypeChange, which looks positions up in it.
    FKinds = OfferedKinds(InsideRegression);
    CBTextType->clear();
    for (const qint32 kind : FKinds)
        CBTextType->addItem(RegressionTextTypeName(TRegrResTextType(kind), InsideRegression));
}

void TKFRM_RegressionTextResult::FillEdits()
{
    using namespace FRM_RegressionTextResult_impl;
    const auto* text = PropertyObjectAs<TKClass_RegressionTextResult>();
    if (!text)
        return;
    EDXPos->SetValue(text->RxPos());
    EDYPos->SetValue(text->RyPos());
    CBClipText->setChecked(text->ClipText());
    FillKinds(insideRegression(text));
    // Needs the list filled just above. A stored kind that is not offered gives -1 and shows no
    // selection, and TextTypeChange ignores that, so the stored kind stays.
    CBTextType->setCurrentIndex(int(FKinds.indexOf(qint32(text->TextType()))));
}

void TKFRM_RegressionTextResult::FillHelpValues()
{
    EDXPos->SetValue(0.05);
    EDYPos->SetValue(0.95);
    CBClipText->setChecked(true);
    FillKinds(true);
    CBTextType->setCurrentIndex(int(rrtt_RSquare));
}

void TKFRM_RegressionTextResult::TextTypeChange()
{
    using namespace FRM_RegressionTextResult_impl;
    using R = TKClass_RegressionTextResult;
    const int index = CBTextType->currentIndex();
    // Position -1 comes from clearing the list; the upper bound protects the lookup in FKinds.
    if (index < 0 || index >= FKinds.size())
        return;
    if (!Edit<R>(0, [&](R& text) { text.SetTextType(TRegrResTextType(FKinds.at(index))); }))
        return;
    RefreshClassName();
    // The test settings node appears or disappears with the kind.
    FPropKolvex->TreeViewUI_RefreshChildNodes(true);
    // Written with code 0 above and reported here, so the node's name and its children already fit
    // the new kind when the redraw is requested.
    PropertyChange(kChangeRedraw);
}
