#pragma once

#include "core/model/TK_ClassDescriptor.h"

#include <QtCore/QString>

class TKClass_KolvexObject;
class TKClass_ObjectTypeDefinitions;
class TKClass_TableStructure;

// Appends a table structure of the type with the system fields of its table type (the main
// table flag for general data), named after the descriptor.
TKClass_TableStructure* AddFixtureTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                        quint16 tableType, const QString& investigationType = QString());

// The object type TESTWEL: general data WGD (1); pipe strings PIPES (6, pipe number in field 3);
// data-sequence register SNDREG (10, id 2, name 3) and values SNDVAL (11, id 2, depth 3, value
// 4); layer-version titles S3SCHTIT (18, version 2, fields up to 13, INTGRUPPE 14) and layers SVLAY (19,
// version 2, depth 3, code 4); pumping-test titles PTTIT (22) and values PTVAL (23, test 2,
// time 3, value 4). Needs the system structures.
void BuildSplitObjectType(TKClass_ObjectTypeDefinitions& definitions);
// The object type TESTWVR with well versions: WGD (1), master WVTI (26: version 2, name 3),
// borehole WVBL (27: version 2, top 3, bottom 4, width 5), construction elements WVRT (29) and
// filters WVFI (31: version 2, INVID 3, top 4, bottom 5, name 6).
void BuildWellVersionObjectType(TKClass_ObjectTypeDefinitions& definitions);
// New objects of these types in project AB1234, numbers 3 and 4.
TKOwned<TKClass_KolvexObject> newSplitObject();
TKOwned<TKClass_KolvexObject> newWellVersionObject();
