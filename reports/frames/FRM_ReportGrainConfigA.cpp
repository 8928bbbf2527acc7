/*
 * Edits a TKClass_ReportGrainConfigA: a basic cell width, a header switch, eight row texts and the
 * decimals, each written through Edit with code 203. The row controls are made in a loop, and one
 * index links caption, label, edit box and property number. The header switch enables all rows
 * together, through UpdateHeaderControls.
 */
#include "reports/frames/FRM_ReportGrainConfigA.h"

#include "core/messages/MessageText.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

using namespace Qt::StringLiterals;

namespace FRM_ReportGrainConfigA_impl {
namespace {

constexpr quint16 kChangePicture = 203;
// Property number of each row, in the order of the captions. The assertion below checks only the
// first number and the row count, so the numbers between must be kept in step by hand.
constexpr quint8 kRowProps[] = {5, 6, 7, 8, 9, 10, 11, 12};
static_assert(TKClass_ReportGrainConfigA::PropRow1 == 5 && TKClass_ReportGrainConfigA::RowCount == 8);

// Must return exactly as many captions as kRowProps has entries, because the constructor runs over
// the captions and uses the same index for the property numbers.
QStringList rowCaptions()
{
    return {CaptionColon(5475),
            u"R':"_s,
            u"R=R'+Cm:"_s,
            CaptionColon(4833) + u' ' + MessageText(5303),
            CaptionColon(4825),
            u"Ct:"_s,
            u"R+Ct:"_s,
            CaptionColon(5312)};
}

} // namespace
} // namespace FRM_ReportGrainConfigA_impl

TKFRM_ReportGrainConfigA::TKFRM_ReportGrainConfigA(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportGrainConfigA_impl;
    LBBasicWide = MakeFrameLabel(FramePanel(), "LBBasicWide", CaptionColon(3499), 8, 11);
    EDBasicWide = MakeMillimetreSpin(FramePanel(), "EDBasicWide", 200, 8, 72, 2, 50);
    cbx_DrawHeader = MakeFrameCheckBox(FramePanel(), "cbx_DrawHeader", CaptionColon(5474), 8, 35, 304);
    SetPropertyTag(EDBasicWide, TKClass_ReportGrainConfigA::PropBasicCellWide);
    SetPropertyTag(cbx_DrawHeader, TKClass_ReportGrainConfigA::PropDrawHeader);
    const QStringList captions = rowCaptions();
    int top = 60;
    // Rows stand 27 apart, from 60 to 249 for the eight captions. The loop leaves top at 276,
    // where the decimals go.
    for (qsizetype i = 0; i < captions.size(); ++i, top += 27) {
        const QByteArray name = "tbx_Row" + QByteArray::number(i + 1);
        RowLabels.push_back(MakeFrameLabel(FramePanel(), "", captions[i], 8, top + 3));
        TKolvexEdit* edit = MakeFrameEdit(FramePanel(), name.constData(), 170, top, 142);
        Rows.push_back(edit);
        // A local copy, captured by value, gives each handler the property of its own row.
        const quint8 prop = kRowProps[i];
        SetPropertyTag(edit, prop);
        connect(edit, &QLineEdit::textChanged, this, [this, prop](const QString& text) {
            Edit<TKClass_ReportGrainConfigA>(kChangePicture,
                                             [&](TKClass_ReportGrainConfigA& config) { config.SetPVString(prop, text); });
        });
    }
    LBDecimals = MakeFrameLabel(FramePanel(), "LBDecimals", CaptionColon(1226), 8, top + 3);
    EDDecimals = new TKolvexSpinEdit(FramePanel());
    EDDecimals->setObjectName(u"EDDecimals"_s);
    EDDecimals->setGeometry(170, top, 60, 21);
    EDDecimals->SetMinValue(0);
    EDDecimals->SetMaxValue(8);
    SetPropertyTag(EDDecimals, TKClass_ReportGrainConfigA::PropDecimals);
    connect(EDDecimals, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportGrainConfigA>(kChangePicture, [&](TKClass_ReportGrainConfigA& config) {
            config.SetDecimals(quint8(EDDecimals->CheckedIntValue()));
        });
    });
    // Called only now because the height depends on the rows: 276 + 31 = 307.
    SetDesignSize(320, top + 31);
    connect(EDBasicWide, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportGrainConfigA>(kChangePicture, [&](TKClass_ReportGrainConfigA& config) {
            // Stored in tenths of a millimetre: the limits 2 and 50 become 20 and 500, well within
            // quint16.
            config.SetBasicCellWide(quint16(StoredTenths(EDBasicWide)));
        });
    });
    connect(cbx_DrawHeader, &QAbstractButton::toggled, this, [this](bool on) {
        UpdateHeaderControls();
        // The flag is stored as a number, 1 or 0; FillEdits takes any value other than 0 as on.
        Edit<TKClass_ReportGrainConfigA>(kChangePicture,
                                         [&](TKClass_ReportGrainConfigA& config) { config.SetDrawHeader(on ? 1 : 0); });
    });
}

// Reads the check box, not the object, so it must run after the box has its new state. Rows and
// RowLabels are filled in pairs, so one index serves both.
void TKFRM_ReportGrainConfigA::UpdateHeaderControls()
{
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        Rows[i]->setEnabled(cbx_DrawHeader->isChecked());
        RowLabels[i]->setEnabled(cbx_DrawHeader->isChecked());
    }
}

void TKFRM_ReportGrainConfigA::FillEdits()
{
    using namespace FRM_ReportGrainConfigA_impl;
    const auto* config = PropertyObjectAs<TKClass_ReportGrainConfigA>();
    if (!config)
        return;
    ShowTenths(EDBasicWide, config->BasicCellWide());
    cbx_DrawHeader->setChecked(config->DrawHeader() != 0);
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Rows[i]->setText(config->GetPVString(kRowProps[i]));
    EDDecimals->SetIntValue(config->Decimals());
    // Called directly, as setChecked emits nothing when the box already has the loaded state.
    UpdateHeaderControls();
}

void TKFRM_ReportGrainConfigA::FillHelpValues()
{
    // 150 tenths show as 15 mm.
    ShowTenths(EDBasicWide, 150);
    EDDecimals->SetIntValue(1);
}
