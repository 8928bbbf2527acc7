/*
 * Edits the caption of a chart series and its legend flag. The flag uses the plain boolean
 * binding, while the caption has its own handler because it is trimmed and the node's shown name
 * must follow it.
 */
#include "graphics/charts/frames/FRM_KDChartSerie.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KDChartSerie::TKFRM_KDChartSerie(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    LBName = MakeFrameLabel(FramePanel(), "LBName", GetResMessageColon(7761), 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 130, 8, 190);
    CBLegend = MakeFrameCheckBox(FramePanel(), "CBLegend", MessageText(1811), 8, 36, 312);
    SetDesignSize(330, 62);
    SetPropertyTag(EDName, TKClass_KDChartSerie::PropUserCaption);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_KDChartSerie>(202, [&](TKClass_KDChartSerie& serie) {
            // Trimming affects the stored caption, not the field, so a name with a space can be
            // typed: "Na " stores "Na", then "Na K" stores "Na K".
            serie.SetUserCaption(TrimRightText(text));
            // Comes after the setter so that the new caption is there to be shown.
            RefreshClassName();
        });
    });
    BindBoolean(CBLegend, TKClass_KDChartSerie::PropShowInLegend, 203);
}

void TKFRM_KDChartSerie::FillEdits()
{
    const auto* serie = PropertyObjectAs<TKClass_KDChartSerie>();
    if (!serie)
        return;
    EDName->SetText(serie->UserCaption());
    CBLegend->setChecked(serie->ShowInLegend());
}
