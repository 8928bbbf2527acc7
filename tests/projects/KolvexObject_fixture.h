#pragma once

#include "tests/support/MessagesFixture.h"

#include "core/model/TK_ClassDescriptor.h"
#include "tables/KolvexTableServices.h"   // IKolvexDictionaryRegistration

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_Dictionary;
class TKClass_KolvexObject;
class TKClass_ObjectTypeDefinitions;
class TKClass_Table;
class TKClass_TableStructure;

// The message tables, the persistent classes (with the project object, the previous version's
// object records and stand-ins for the class-data classes 539, 804, 810, 811 and 897) and the
// system structures.
class KolvexObjectFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;
};

// The object type TESTBOR ("Test borehole") built in code, every table checked against its
// prototype:
//   GD_MAIN   1, main, "BOR": SHORTNAME, LONGNAME, XCOORD, YCOORD, ZCOORDB, NUMF (N 10.2),
//             DATEF (D), TK25, ARNUM, KIND, DEFF (default "DEF")
//   GD_EXTRA  1, "BOR":       LONGNAME, EXTRA
//   LAYERS    2               LAYERS2 2
//   FILTERS   8, "FIL"        (INVID 2, top 3, bottom 4, name 5)
//   SAMPLES   9, "PRB"        (as filters, then KIND, the first sign field)
//   SVLAYERS  19              LINKS 12, "LNK"
//   K1GRDYDA  37, class data  GISDATA 34 (GIS class data)
void BuildTestObjectType(TKClass_ObjectTypeDefinitions& definitions);
// A new object of TESTBOR in project AB1234 with number 7.
TKOwned<TKClass_KolvexObject> NewTestObject();
// Appends a filter or sample record: INVID, top, bottom, name (and kind for samples).
void AddInterval(TKClass_Table& table, const QString& invid, const QString& top, const QString& bottom,
                 const QString& name, const QString& kind = QString());
// Renames a table structure of the object's own definition and its entry in the type's list.
void RenameTable(TKClass_KolvexObject& object, const QString& descriptor, const QString& newDescriptor);

// A registration holding one small dictionary (delimiters "," and ";"; the codes with their
// lower-case texts as long texts), installed while it lives.
class SingleDictionaryRegistration : public IKolvexDictionaryRegistration {
public:
    SingleDictionaryRegistration(const QString& descriptor, const QStringList& codes, quint32 options = 0);
    ~SingleDictionaryRegistration();
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override;

    TKOwned<TKClass_Dictionary> Dictionary;

private:
    QString FDescriptor;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};
