/*
 * Lays out a name field and a formula field and ties them to two string properties of the bound
 * object. A typed name is written at once with each text change, whereas a formula gets in only
 * through the macro dialog that EditFormula opens. Derived frames supply the label, hint and
 * prompt separator, and react in AfterFormulaDialog.
 */
#include "graphics/charts/frames/ChartNamedFormulaFrame.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace ChartNamedFormulaFrame_impl {
namespace {

constexpr quint16 kChangeRecalculate = 202;
constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace ChartNamedFormulaFrame_impl

TKChartNamedFormulaFrame::TKChartNamedFormulaFrame(QWidget* owner, quint16 NameLabel, quint16 Hint,
                                                   const QString& PromptSeparator, bool HelpSamples)
    : TKElementPropertyFrame(owner)
    , FPromptSeparator(PromptSeparator)
    , FHelpSamples(HelpSamples)
{
    using namespace ChartNamedFormulaFrame_impl;
    LBName = MakeFrameLabel(FramePanel(), "LBName", GetResMessageColon(NameLabel), 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 110, 8, 210);
    LBFormula = MakeFrameLabel(FramePanel(), "LBFormula", GetResMessageColon(3050), 8, 38);
    EDFormula = MakeChartFormulaField(FramePanel(), "EDFormula", 110, 35, 210, [this] { EditFormula(); });
    LBHint = MakeFrameLabel(FramePanel(), "LBHint", MessageText(Hint), 8, 62);
    // Automatic sizing is switched off before the geometry is set, so that a long hint wraps
    // within the fixed 312 by 30 area.
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 62, 312, 30);
    SetDesignSize(330, 96);
    SetPropertyTag(EDName, PropTitle);
    SetPropertyTag(EDFormula, PropFormula);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        // FillEdits changes the text as well, so without the FInSetup test loading an object would
        // write its name back and report a change.
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVString(PropTitle, text);
        RefreshClassName();
        PropertyChange(kChangeRecalculate);
    });
}

void TKChartNamedFormulaFrame::FillEdits()
{
    if (!FPropKolvex)
        return;
    EDName->SetText(FPropKolvex->GetPVString(PropTitle));
    EDFormula->SetText(FPropKolvex->GetPVString(PropFormula));
}

void TKChartNamedFormulaFrame::FillHelpValues()
{
    if (!FHelpSamples)
        return;
    EDFormula->SetText(QStringLiteral("$WAS:NO3$"));
    EDName->SetText(QStringLiteral("Nitrat"));
}

void TKChartNamedFormulaFrame::EditFormula()
{
    using namespace ChartNamedFormulaFrame_impl;
    // The prompt below dereferences FPropKolvex, so the null test has to come first. An early
    // return here skips AfterFormulaDialog too.
    if (FInSetup || !FPropKolvex)
        return;
    EditChartFormulaField(this, EDFormula, PropFormula, ChartParameterPrompt(*FPropKolvex, FPromptSeparator),
                          tedmt_formel, kChangePicture);
    AfterFormulaDialog();
}
