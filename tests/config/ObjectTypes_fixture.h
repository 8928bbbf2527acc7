#pragma once

#include "tests/support/MessagesFixture.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_ObjectType;
class TKClass_ObjectTypeDefinitions;
class TKClass_TableStructure;

// The message tables, every persistent class and the previous version's object-type records
// registered and the built-in system structures (the prototypes of the table types) created;
// English as the user language.
class ObjectTypesFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;
};

// Builders of small definitions in memory.
//
// A table whose fields are a copy of the prototype of its table type (so it passes the prototype
// check), followed by extraFields fields EXTRA1, EXTRA2 ... of type C 20.
TKClass_TableStructure* AddTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, quint32 flags = 0, const QString& investigationType = QString(),
                                 int extraFields = 0);
TKClass_ObjectType* AddType(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                            const QStringList& tables, quint32 flags = 0);
// Three object types over shared tables:
//   BOHRUNG (can create): BH_HEAD (1, main, "BO"), LAYERS (2), BH_SMP (9, "PR"), BH_FIL (8, "GWM"),
//                         BH_LNK (12, "LK")
//   SONDE:                SO_HEAD (1, main, "SON"), LAYERS, SO_DATA (11), SO_HIDDEN (2, hidden)
//   PEGEL (needs a link): PE_HEAD (1, not main), PE_HEAD2 (1, main), PE_WELL (3), BH_LNK, PE_LV (19)
// The tables are checked against their prototypes afterwards.
void BuildSampleDefinitions(TKClass_ObjectTypeDefinitions& definitions);
// The fields of a table as "NAME" entries, in order.
QStringList FieldNames(const TKClass_TableStructure& structure);
// The descriptors of all structures, in order.
QStringList StructureDescriptors(const TKClass_ObjectTypeDefinitions& definitions);
