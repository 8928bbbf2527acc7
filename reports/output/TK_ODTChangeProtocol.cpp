/*
 * Sets up the four stored properties of a protocol entry and supplies its sort key.
 */
#include "reports/output/TK_ODTChangeProtocol.h"

#include "core/model/TK_Property.h"

#include <QtCore/QVariant>

void TKClass_ODTChangeProtocol::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropMakroText);
    InitProperty(ClassOf<TK_PropertyString>(), PropProtocolText);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMakroType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMessageType);
}

QVariant TKClass_ODTChangeProtocol::GetSortValue() const
{
    // Widened to a 32-bit integer, so entries compare as success 0, warning 1, error 2.
    return QVariant(qint32(MessageType()));
}
