/*
 * Builds and runs the property page for a five-row table: a cell width, a header switch and one
 * caption per row. The constructor creates the controls and connects their signals to setters run
 * through Edit; FillEdits carries values the other way, from the object to the controls. Captions,
 * property ids and edits share one row index, so their orders must agree.
 */
#include "reports/frames/FRM_ReportGrainConfigF.h"

#include "core/messages/MessageText.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

using namespace Qt::StringLiterals;

namespace FRM_ReportGrainConfigF_impl {
namespace {

constexpr quint16 kChangePicture = 203;
// Indexed by row in both the constructor and FillEdits, so it needs one entry for each caption
// from rowCaptions, in the same order.
constexpr quint8 kRowProps[] = {TKClass_ReportGrainConfigF::PropRow1, TKClass_ReportGrainConfigF::PropRow2,
                                TKClass_ReportGrainConfigF::PropRow3, TKClass_ReportGrainConfigF::PropRow4,
                                TKClass_ReportGrainConfigF::PropRow5};

QStringList rowCaptions()
{
    return {CaptionColon(5433) + u' ' + CaptionColon(5303), CaptionColon(4831), CaptionColon(5311), CaptionColon(5312),
            CaptionColon(4829)};
}

} // namespace
} // namespace FRM_ReportGrainConfigF_impl

TKFRM_ReportGrainConfigF::TKFRM_ReportGrainConfigF(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportGrainConfigF_impl;
    LBBasicWide = MakeFrameLabel(FramePanel(), "LBBasicWide", CaptionColon(3499), 8, 11);
    EDBasicWide = MakeMillimetreSpin(FramePanel(), "EDBasicWide", 200, 8, 72, 2, 50);
    cbx_DrawHeader = MakeFrameCheckBox(FramePanel(), "cbx_DrawHeader", CaptionColon(5474), 8, 35, 304);
    SetPropertyTag(EDBasicWide, TKClass_ReportGrainConfigF::PropBasicCellWide);
    SetPropertyTag(cbx_DrawHeader, TKClass_ReportGrainConfigF::PropDrawHeader);
    const QStringList captions = rowCaptions();
    // Rows sit 27 apart from 60, so the five begin at 60, 87, 114, 141 and 168 and leave top at
    // 195; the design height then becomes 199.
    int top = 60;
    for (qsizetype i = 0; i < captions.size(); ++i, top += 27) {
        const QByteArray name = "tbx_Row" + QByteArray::number(i + 1);
        RowLabels.push_back(MakeFrameLabel(FramePanel(), "", captions[i], 8, top + 3));
        TKolvexEdit* edit = MakeFrameEdit(FramePanel(), name.constData(), 170, top, 142);
        Rows.push_back(edit);
        const quint8 prop = kRowProps[i];
        SetPropertyTag(edit, prop);
        // prop is captured by value because it is a local of one loop pass, while the handler runs
        // after the loop has ended.
        connect(edit, &QLineEdit::textChanged, this, [this, prop](const QString& text) {
            Edit<TKClass_ReportGrainConfigF>(kChangePicture,
                                             [&](TKClass_ReportGrainConfigF& config) { config.SetPVString(prop, text); });
        });
    }
    SetDesignSize(320, top + 4);
    connect(EDBasicWide, &QLineEdit::textChanged, this, [this] {
        Edit<TKClass_ReportGrainConfigF>(kChangePicture, [&](TKClass_ReportGrainConfigF& config) {
            config.SetBasicCellWide(quint16(StoredTenths(EDBasicWide)));
        });
    });
    connect(cbx_DrawHeader, &QAbstractButton::toggled, this, [this](bool on) {
        UpdateHeaderControls();
        Edit<TKClass_ReportGrainConfigF>(kChangePicture,
                                         [&](TKClass_ReportGrainConfigF& config) { config.SetDrawHeader(on ? 1 : 0); });
    });
}

void TKFRM_ReportGrainConfigF::UpdateHeaderControls()
{
    // Both vectors grow together in the constructor, so one index serves both.
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        Rows[i]->setEnabled(cbx_DrawHeader->isChecked());
        RowLabels[i]->setEnabled(cbx_DrawHeader->isChecked());
    }
}

void TKFRM_ReportGrainConfigF::FillEdits()
{
    using namespace FRM_ReportGrainConfigF_impl;
    const auto* config = PropertyObjectAs<TKClass_ReportGrainConfigF>();
    if (!config)
        return;
    ShowTenths(EDBasicWide, config->BasicCellWide());
    cbx_DrawHeader->setChecked(config->DrawHeader() != 0);
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Rows[i]->setText(config->GetPVString(kRowProps[i]));
    // Needed even after setChecked: Qt emits toggled only when the state changes, so a box that is
    // already unchecked and receives 0 would leave the rows enabled, as they were created.
    UpdateHeaderControls();
}

// 150 tenths stand for 15.0 mm, inside the 2 to 50 range of the control.
void TKFRM_ReportGrainConfigF::FillHelpValues() { ShowTenths(EDBasicWide, 150); }
