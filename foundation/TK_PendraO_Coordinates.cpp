/*
 * Supplies the node's caption from the message texts and resets its clipboard description to the
 * default.
 */
#include "foundation/TK_PendraO_Coordinates.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"

QString TKClass_PendraO_Coordinates::UserClassName() const
{
    return MessageText(2753);
}

void TKClass_PendraO_Coordinates::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}
