/*
 * Builds and drives the small group of controls for an element's number inside a multi-object
 * frame. Make has to run first, since the other methods use its pointers unchecked; Fill then
 * loads the element's state, and Value reads the number back for storing.
 */
#include "graphics/logs/frames/KolvexMFrameIndex.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QString>

#include <cmath>

void TKMFrameIndexControls::Make(QWidget* Parent, int Left, int Top, int Width, quint16 LabelMessage, double MinValue)
{
    Group = new TKolvexGroupBox(Parent);
    Group->setObjectName(QStringLiteral("GBMultiFrame"));
    Group->setTitle(MessageText(2998));
    Group->setGeometry(Left, Top, Width, 52);
    Label = MakeFrameLabel(Group, "LBIndex", GetResMessageColon(LabelMessage), 10, 24);
    Spin = new TKolvexSpinEdit(Group);
    Spin->setObjectName(QStringLiteral("EDIndex"));
    Spin->setGeometry(150, 20, 80, 21);
    Spin->SetMinValue(MinValue);
    Spin->SetMaxValue(65000);
}

void TKMFrameIndexControls::Fill(TKClass_GraphicElementar* Element, quint16 Index)
{
    Enable(Element);
    Spin->SetValue(Index);
    UpdateHint(Element, Index);
}

// A null element counts as not being in a frame and disables the controls.
void TKMFrameIndexControls::Enable(const TKClass_GraphicElementar* Element)
{
    SetEnabled(Element && Element->INFO_IsPartOfMFrame());
}

void TKMFrameIndexControls::SetEnabled(bool Enabled)
{
    Group->setEnabled(Enabled);
    Label->setEnabled(Enabled);
    Spin->setEnabled(Enabled);
}

// Without an element the empty text clears a hint left from an earlier one.
void TKMFrameIndexControls::UpdateHint(TKClass_GraphicElementar* Element, qint32 Index)
{
    const QString hint = Element ? Element->MFrameObjectNameHint(Index) : QString();
    Spin->setToolTip(hint);
    Group->setToolTip(hint);
}

quint16 TKMFrameIndexControls::Value() const
{
    const double value = Spin->CheckedValue();
    const long rounded = std::lround(value);
    // Clamping comes before the cast, so the number fits 16 bits: 2.5 gives 3, 0.2 gives 1 and
    // 70000 gives 65000.
    return quint16(rounded < 1 ? 1 : rounded > 65000 ? 65000 : rounded);
}
