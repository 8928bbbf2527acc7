#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_UnitSystem;
class TStringList;

// The unit systems of the link (class id 995).
class TKClass_Pendra_UnitSystems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_UnitSystems, TK_Kolvex)
public:
    TKClass_Pendra_UnitSystem* UnitSystem(qsizetype index) const;
    TKClass_Pendra_UnitSystem* AddUnitSystem();
    // The first unit system whose GUID equals the text exactly; none.
    TKClass_Pendra_UnitSystem* FindUnitSystem(const QString& unitSystemGUID) const;
    // The first unit system whose Name equals the text ignoring letter case; none.
    TKClass_Pendra_UnitSystem* FindUnitSystemByName(const QString& name) const;

    // Appends, in one update bracket and without clearing the list, the display name and the
    // object of every unit system valid for the purpose (1 ground models, 2 foundations, 3
    // analysis runs), in collection order; another purpose adds nothing.
    void GetValidUnitSystems(TStringList& list, qint32 purpose) const;
    // The items of a drop-down list: the list is emptied and filled by GetValidUnitSystems; the
    // result is the index of the entry to select, the one whose text is the display name of the
    // unit system with the GUID, or -1 (nothing selected, never the first entry as a fall-back)
    // when no unit system has the GUID or its name is not listed.
    qsizetype SetupSelectionCB(TStringList& items, const QString& unitSystemGUID, qint32 purpose) const;

    // Message 4587 "Measurement unit systems".
    QString UserClassName() const override;
    // Unit systems, all buttons but the work button, the GUID unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_UnitSystems() = default;
    void InitProperties() override;
};
