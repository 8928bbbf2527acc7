/*
 * Builds the property frame with the single macro memo of a WKT item, fills it from the object
 * under a TKFrameSetup guard and stores edits back through XMLBindText.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_WKTCoords.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_WKTCoords::TKFRM_XML_TransformItem_WKTCoords(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformItem_WKTCoords;
    SetDesignSize(370, 120);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5935), 8, 12);
    Memo1 = new TKolvexMemo(FramePanel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(110, 8, 250, 100);
    SetPropertyTag(Memo1, T::PropMacroText);
    // Unlike xef_MemoLine, xef_MemoText keeps line feeds, so a macro of two lines stays two lines
    // in the object; only carriage returns and the white space at both ends go.
    XMLBindText(this, Memo1, &T::SetMacroText, 308, xef_MemoText);
}

void TKFRM_XML_TransformItem_WKTCoords::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_WKTCoords>())
        Memo1->setPlainText(item->MacroText());
}

void TKFRM_XML_TransformItem_WKTCoords::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    Memo1->setPlainText(QStringLiteral("$LONGNAME$"));
}
