#pragma once

// Helpers the source files of the element base and of the element classes share; not for other
// units.

#include "core/messages/KolvexMessages.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <limits>

namespace TK_GraphicElementar_impl {

// Round half to even, limited to the 32-bit range.
inline qint32 RoundToInt(double value)
{
    const qint64 rounded = RoundHalfEven(value);
    return qint32(std::clamp<qint64>(rounded, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The smallest extent of a degenerate element: the world length of two device pixels of the
// most recent world system, at least 2.
inline qint32 MinimumExtension()
{
    return std::max(W2Pix(), 2);
}

// The enclosing group element; none outside a group.
inline const TKClass_GraphicElementar* EnclosingGroupOf(const TKClass_GraphicElementar& element)
{
    return ObjectAs<TKClass_GraphicElementar>(element.GetParentClass(GraphicGroupClassID));
}

// The placement's name, else the message.
inline QString ElementNameOrMessage(const TKClass_GraphicElementar& element, quint16 message)
{
    const TKClass_GraphicBasic* basic = element.Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResMessage(message) : name;
}

} // namespace TK_GraphicElementar_impl
