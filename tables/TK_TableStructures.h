#pragma once

// STORED FORMAT: structure lists are stored in object-type files and class streams. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QString>

class TKDO_DF_TabDef;

// A list of table structures (class id 820). Descriptors and names are compared ignoring case.
class TKClass_TableStructures : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TableStructures, TK_Kolvex)
public:
    // The structure at the index, none outside the list.
    TKClass_TableStructure* GetTableStructure(qsizetype index) const;
    TKClass_TableStructure* TableStructureByDescriptor(const QString& descriptor) const;
    TKClass_TableStructure* TableStructureByName(const QString& name) const;
    // Only when no structure has the descriptor: appends a copy of the structure with the
    // physical types of the database table, the fields the table has beyond the copy's and,
    // when asked, without its PRJ_ID field. Returns the list's structure of that descriptor.
    TKClass_TableStructure* AddDatabaseStructure(const TKClass_TableStructure* structure,
                                                 const TKDO_DF_TabDef& databaseTabDef, bool removeFieldPrjID);
    // The structure exists and its physical table was checked.
    bool StructureChecked(const QString& descriptor) const;
    // Marks the physical table of the structure as checked; false when there is none.
    bool SetStructureFlag(const QString& descriptor);
    void SetLongNameUnits(TUnitType unitType);
    // Removes and frees every structure with the descriptor.
    void DeleteTableStructure(const QString& descriptor);
    // Takes over a list of previous-version table structures (a collection of TLTO_LocStrs):
    // each one whose descriptor the list does not hold yet becomes a new structure (SetToGC).
    void ConvertFromObject(TKBaseObject* source) override;

    // "Tables" (1946).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // No clipboard format.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_TableStructures() = default;
    void InitProperties() override;
};
