#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexEdit;
class TKolvexLabel;

// The parameter frames of the Schoeller diagram, the single charts and the rose chart: a name
// field for the title (property 2; the node caption refreshed, 202) and a formula field for the
// formula (property 1; through the macro-field dialog, 203 when confirmed) with a hint below it.
class TKChartNamedFormulaFrame : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKChartNamedFormulaFrame, TKElementPropertyFrame)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropTitle = 2;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBFormula = nullptr;
    TKolvexBtnEdit* EDFormula = nullptr;
    TKolvexLabel* LBHint = nullptr;

    void EditFormula();

protected:
    // The name label's message, the hint's, the text between "Parameter" and the display name
    // in the dialog's prompt, and whether help mode shows the sample parameter.
    TKChartNamedFormulaFrame(QWidget* owner, quint16 NameLabel, quint16 Hint, const QString& PromptSeparator,
                             bool HelpSamples);
    void FillEdits() override;
    void FillHelpValues() override;
    // Runs after the formula dialog, confirmed or not.
    virtual void AfterFormulaDialog() = 0;

private:
    QString FPromptSeparator;
    bool FHelpSamples = false;
};
