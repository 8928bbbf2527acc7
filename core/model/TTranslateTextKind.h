#pragma once

#include <QtCore/QtGlobal>

// The kind of text a coded text is translated into; stored as a byte (0 to 3) in the current and
// the previous version's streams.
enum class TTranslateTextKind : quint8 { DIN, SEP, Klartext, UserDef };
