/*
 * Declares the stored properties of a key combination and fills them from an older shortcut
 * object.
 */
#include "measurements/TK_ShortCut.h"

#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/model/TK_Property.h"

void TKClass_ShortCut::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropShift);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCtrl);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAlt);
    InitProperty(ClassOf<TK_PropertyString>(), PropLetter);
}

void TKClass_ShortCut::SetToGC(const TBAO_ShortCut* Old)
{
    // Without an old object the modifiers become false and the letter empty, so nothing set
    // earlier remains.
    SetShift(Old && Old->Shift);
    SetCtrl(Old && Old->Ctrl);
    SetAlt(Old && Old->Alt);
    SetLetter(Old ? Old->Letter : QString());
}
