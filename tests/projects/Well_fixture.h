#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "tables/TK_Record.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <utility>

class TKClass_KolvexObject;
class TKClass_ObjectTypeDefinitions;
class TKClass_Table;
class TKClass_TableStructure;

namespace WellFixture {

// A structure of the type's prototype fields, then the extra fields (C 20); the element-code
// field of types 6 and 29 uses the dictionary "ASBEL".
TKClass_TableStructure* addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, const QString& investigationType, const QStringList& extraFields);

// The well type TESTASB: borehole BORE (4, BLVERF 5, BLWERK 6), backfill FILL (5, with VFTYP when
// withTexts), borehole layout SPUL (15),
// elements PIPE (6, wall thickness 8, ELTYP and ELMAT when withTexts), special elements SPEC (7),
// filters FILT (8); elements and filters share the investigation type "FIL". With versions:
// master WVTI (26), elements WVRT (29), filters WVFI (31). Project AB1234, object 5.
TKOwned<TKClass_KolvexObject> newWell(bool withTexts, bool withVersions = false,
                                      const QString& typeName = QStringLiteral("TESTASB"));

TKClass_Record* addRecord(TKClass_Table& table, const QList<std::pair<qint32, QString>>& values);

// The table, created when missing.
TKClass_Table& table(TKClass_KolvexObject& object, const QString& descriptor);

// An element: INVID, pipe string, code, top, bottom, diameter.
TKClass_Record* addElement(TKClass_Table& pipes, const QString& invID, const QString& string, const QString& code,
                           const QString& top, const QString& bottom,
                           const QString& diameter = QStringLiteral("100"));

} // namespace WellFixture
