#pragma once

// STORED FORMAT: PAPERSIZES.SYS ("Kolvex-SystemPaperSizes" 1.0). A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

class TKClass_PaperSizes;

// The paper formats users added, shared by all graphics (class id 1053), kept in PAPERSIZES.SYS
// of the system library folder. The standard formats are not stored here.
class TKClass_SystemPaperSizes : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_SystemPaperSizes, TK_Kolvex)
public:
    static constexpr quint8 ObjPaperSizes = 1;

    TKClass_PaperSizes* PaperSizes() const;

    // Appends a copy of every size of the list that exists only in a graphic (IsGraphicOnly),
    // duplicates included, then saves the whole object to PAPERSIZES.SYS, also when nothing
    // was appended.
    void AddGraphicToUser(const TKClass_PaperSizes* paperSizes);
    // Loads the object from PAPERSIZES.SYS when the file exists (the header checked); a missing
    // file leaves the object as it is. Whether the file was loaded.
    bool LoadFromSystemFolder();
    // Writes the object to PAPERSIZES.SYS through a temporary file.
    void SaveToSystemFolder();

    // PAPERSIZES.SYS in the system library folder, found regardless of letter case; empty
    // without a configuration.
    static QString SystemFileName();

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

protected:
    TKClass_SystemPaperSizes() = default;
    void InitProperties() override;
};
