/*
 * Holds the user palettes as a tree: a root object owns four lists of palettes, for fills, lines,
 * fonts and symbols, and a palette owns its entries. The shared palette base reads the common
 * fields and the entry list, while the derived palettes tell it which entry class to expect and
 * which member receives the list. Load on the root must run first, since the lists are empty
 * pointers until then. The typed accessors cast without a check and depend on the class passed
 * when the list was read.
 */
#pragma once

// STORED FORMAT (read only): the user palettes ("Kolvex-USRPAL") of the previous major version.
// A change needs a round-trip test against the legacy fixtures.

#include "core/legacy/KL3_DrawRecords.h"

#include <QtCore/QString>

// Entries (1608, 1610, 1612, 1614).
class TPALO_UsrFillEntry : public TSObject {
    TK_DECLARE_CLASS(TPALO_UsrFillEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    QString FillName;
    TKLBT_BaseFillParam FillParam;
};

class TPALO_UsrLineEntry : public TSObject {
    TK_DECLARE_CLASS(TPALO_UsrLineEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    QString LineName;
    TKLBT_BaseLineParam LineParam;
};

class TPALO_UsrFontEntry : public TSObject {
    TK_DECLARE_CLASS(TPALO_UsrFontEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    // This entry carries no name, so a palette of fonts can be listed by position or by its text
    // parameters.
    TKLBT_TextParam TextParam;
};

class TPALO_UsrSymbEntry : public TSObject {
    TK_DECLARE_CLASS(TPALO_UsrSymbEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    QString SymbName;
    TKLBT_SymbolParam SymbParam;
};

// The common part of the four palettes: descriptor, name, options and the entries.
class TPALO_UsrPal : public TSObject {
    TK_DECLARE_CLASS(TPALO_UsrPal, TSObject)
public:
    void Load(TSReader& reader) override;
    // The class Load expects for the entries. It must match the type that Entry() of the same
    // palette casts to.
    virtual TKClass EntryClass() const = 0;
    // Gives 0 when there is no entry list, so a loop up to this count needs no null test.
    qsizetype EntryCount() const { return Entries() ? Entries()->Count() : 0; }
    // Needs an existing list and an index from 0 to EntryCount() - 1; unlike the palette getters
    // of TPALO_UserPals it does not test for a missing list.
    TKBaseObject* EntryAt(qsizetype index) const { return Entries()->At(index); }

    QString Descriptor;
    QString DisplayName;
    qint32 Options = 0;

protected:
    // Returns the owning pointer by reference so that Load can put the list it has read straight
    // into the derived member.
    virtual TKOwned<TColl>& EntryList() = 0;
    // Read access to the same member that EntryList() fills; null while no list is held. An
    // override must name the same member in both.
    virtual const TColl* Entries() const = 0;
};

// (1609)
class TPALO_UsrFillPal : public TPALO_UsrPal {
    TK_DECLARE_CLASS(TPALO_UsrFillPal, TPALO_UsrPal)
public:
    TKClass EntryClass() const override { return ClassOf<TPALO_UsrFillEntry>(); }
    // The cast holds because Load requests EntryClass() for this list; the precondition of EntryAt
    // applies.
    TPALO_UsrFillEntry* Entry(qsizetype index) const { return static_cast<TPALO_UsrFillEntry*>(EntryAt(index)); }
    TKOwned<TColl> Signaturen;  // of TPALO_UsrFillEntry

protected:
    // The entries live in a public member whose name differs by palette kind, so the base reaches
    // it through these two overrides.
    TKOwned<TColl>& EntryList() override { return Signaturen; }
    const TColl* Entries() const override { return Signaturen.get(); }
};

// (1611)
class TPALO_UsrLinePal : public TPALO_UsrPal {
    TK_DECLARE_CLASS(TPALO_UsrLinePal, TPALO_UsrPal)
public:
    TKClass EntryClass() const override { return ClassOf<TPALO_UsrLineEntry>(); }
    TPALO_UsrLineEntry* Entry(qsizetype index) const { return static_cast<TPALO_UsrLineEntry*>(EntryAt(index)); }
    TKOwned<TColl> Linien;  // of TPALO_UsrLineEntry

protected:
    TKOwned<TColl>& EntryList() override { return Linien; }
    const TColl* Entries() const override { return Linien.get(); }
};

// (1613)
class TPALO_UsrFontPal : public TPALO_UsrPal {
    TK_DECLARE_CLASS(TPALO_UsrFontPal, TPALO_UsrPal)
public:
    TKClass EntryClass() const override { return ClassOf<TPALO_UsrFontEntry>(); }
    TPALO_UsrFontEntry* Entry(qsizetype index) const { return static_cast<TPALO_UsrFontEntry*>(EntryAt(index)); }
    TKOwned<TColl> Texte;  // of TPALO_UsrFontEntry

protected:
    TKOwned<TColl>& EntryList() override { return Texte; }
    const TColl* Entries() const override { return Texte.get(); }
};

// (1615)
class TPALO_UsrSymbPal : public TPALO_UsrPal {
    TK_DECLARE_CLASS(TPALO_UsrSymbPal, TPALO_UsrPal)
public:
    TKClass EntryClass() const override { return ClassOf<TPALO_UsrSymbEntry>(); }
    TPALO_UsrSymbEntry* Entry(qsizetype index) const { return static_cast<TPALO_UsrSymbEntry*>(EntryAt(index)); }
    TKOwned<TColl> Symbole;  // of TPALO_UsrSymbEntry

protected:
    TKOwned<TColl>& EntryList() override { return Symbole; }
    const TColl* Entries() const override { return Symbole.get(); }
};

// The user palettes (1616, root of "Kolvex-USRPAL").
class TPALO_UserPals : public TSObject {
    TK_DECLARE_CLASS(TPALO_UserPals, TSObject)
public:
    void Load(TSReader& reader) override;
    // The palette at a position counted from 0; none when negative or beyond the last.
    TPALO_UsrFillPal* GetFillPal(qsizetype index) const;
    // These three follow the same position rule as GetFillPal, and the returned palette stays
    // owned by its list.
    TPALO_UsrLinePal* GetLinePal(qsizetype index) const;
    TPALO_UsrFontPal* GetFontPal(qsizetype index) const;
    TPALO_UsrSymbPal* GetSymbPal(qsizetype index) const;

    // The lists are public and may be null; going through the getters above covers both that and a
    // bad position.
    TKOwned<TColl> FillPals;  // of TPALO_UsrFillPal
    TKOwned<TColl> LinePals;  // of TPALO_UsrLinePal
    TKOwned<TColl> TextPals;  // of TPALO_UsrFontPal
    TKOwned<TColl> SymbPals;  // of TPALO_UsrSymbPal
};
