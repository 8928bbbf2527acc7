#pragma once

// The conversion of graphic documents of the previous major version: which new element class an
// old element kind becomes, and the conversions that the libraries owning those classes install.

#include "core/legacy/KL3_ElementKinds.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class TKClass_GraphicElementar;
class TKLO_EBasis;

// The class id of the new element an old element kind becomes; 0 for the kinds the conversion
// does not know (they are dropped silently).
quint16 OldElementNewClassID(TKL_OType kind);

// Converts the old element's own parameters into the new element, which the walker made by class
// id and whose placement it has taken over already. The simple elements of this library convert
// themselves; logs, charts, data sequences, depth scales, reports and the like install theirs at
// the start of their library.
using TKOldElementConversion = std::function<void(TKClass_GraphicElementar& element, const TKLO_EBasis& old)>;
// Installs (replaces) the conversion of the kind; an empty function removes it.
void InstallOldElementConversion(TKL_OType kind, TKOldElementConversion conversion);
// Whether a conversion is installed for the kind.
bool HasOldElementConversion(TKL_OType kind);

// The connection of an object frame from the old frame's JoinTyp: 1 data, 2 link, else empty.
quint8 OldFrameConnectionType(quint8 JoinTyp);

// The user-visible name of an old element kind in the message about kinds left out.
QString OldElementKindName(TKL_OType kind);
