#pragma once

// STORED FORMAT: input masks ("Kolvex20-MASK" 5.5; files of the previous major version carry
// the old stream class id 2022). A change needs a round-trip test.

#include "config/TK_MaskItems.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

class TKClass_IDList;
class TKClass_MaskPage;

// Walks the bound edit items of a page in order; starts before the first item.
class TMaskItem_Edit_Enumerator {
public:
    explicit TMaskItem_Edit_Enumerator(const TKClass_MaskPage* page) : FPage(page) {}
    // Advances to the next edit item with a bound field definition; false at the end.
    bool MoveNext();
    // The item at the current index; none before the first MoveNext or after the end.
    TKClass_MaskItem_Edit* GetCurrent() const;

private:
    const TKClass_MaskPage* FPage;
    qsizetype FIndex = -1;
};

// One page of a mask (class id 643): its name and its items in order.
class TKClass_MaskPage : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskPage, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 ObjMaskItems = 2;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TKClass_MaskItems* GetMaskItems() const;

    TMaskItem_Edit_Enumerator GetEnumerator() const { return TMaskItem_Edit_Enumerator(this); }
    // Binds the edit items to the fields of the structure: "LOCID" and "RECID" stay unbound;
    // an editable item on a field whose dictionary cannot be used keeps editable with the load
    // error for VDictV and becomes not editable otherwise; a field with the default
    // "$%ReadOnlyAfterCreate" makes the item not editable. MaskPageAvail tells afterwards
    // whether a bound item is still editable.
    void CreateEditInfo(TKClass_FieldDefs* currentStructure);
    // A bound edit item of the page has the field name (ignoring case).
    bool HasEditField(const QString& fieldName) const;

    // --- Run time, not stored.
    bool MaskPageAvail = false;

protected:
    TKClass_MaskPage() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The pages of a mask in display order (class id 644).
class TKClass_MaskPages : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskPages, TK_Kolvex)
public:
    TKClass_MaskPage* Page(qsizetype index) const;
    TKClass_MaskPage* AddPage();

protected:
    TKClass_MaskPages() = default;
    void InitProperties() override;
};

// A designed form for entering the data of one table (class id 645).
class TKClass_Mask : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_Mask, TK_Kolvex)
public:
    static constexpr quint8 PropDescriptor = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropFlags = 3;
    static constexpr quint8 PropTableDescriptor = 4;
    static constexpr quint8 PropWidth = 5;
    static constexpr quint8 PropHeight = 6;
    static constexpr quint8 ObjMaskPages = 7;

    // The display dimensions (Dimension).
    static constexpr quint8 DimensionNormal = 0;
    static constexpr quint8 DimensionEnlarged = 1;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropDescriptor, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    quint32 Flags() const { return GetPVWord32(PropFlags); }
    void SetFlags(quint32 value) { SetPVWord32(PropFlags, value); }
    QString TableDescriptor() const { return GetPVString(PropTableDescriptor); }
    void SetTableDescriptor(const QString& value) { SetPVString(PropTableDescriptor, value); }
    qint16 Width() const { return GetPVInt16(PropWidth); }
    void SetWidth(qint16 value) { SetPVInt16(PropWidth, value); }
    qint16 Height() const { return GetPVInt16(PropHeight); }
    void SetHeight(qint16 value) { SetPVInt16(PropHeight, value); }
    TKClass_MaskPages* GetMaskPages() const;

    // The first edit item (pages and items in order) of the field name, ignoring case.
    TKClass_MaskItem_Edit* FindItem_Edit(const QString& fieldName) const;
    // The first radio item of the radio id.
    TKClass_MaskItem_Radio* FindItem_Radio(quint8 radioID) const;
    // With 1 switches to the enlarged dimension: every item's position and size, then the
    // mask's width and height, grow by 1.25 (rounded, kept within -32768..32767, where a
    // coordinate near the limit stops). Only the switch from the normal
    // dimension scales; a mask already enlarged and other values stay as they are.
    void SetMaskDimension(quint8 dimension);
    // 10 in the enlarged dimension, else 8.
    int GetMaskFontSize() const { return Dimension == DimensionEnlarged ? 10 : 8; }
    // Gives the grid of the general data the mask's field order: binds every page to the
    // structure and adds, for each bound edit item in order, its field index unless the field
    // is missing or already listed; that field definition becomes read-only exactly when the
    // item is not editable, and the item prepares its validation options for the unit type.
    void PrepareGeneralDataGrid(TKClass_FieldDefs* structure, TUnitType unitType, TKClass_IDList* fldIndexes);

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the identifier and version ("Kolvex20-MASK", 1633 and 1627 from the header check);
    // a version above 4 is read as a class stream, an older one as the previous major version's
    // mask and converted. Its texts are read in text mode 1 when the mask's registered language
    // (by the descriptor set before loading) is 22, else 0; text mode 3 holds afterwards.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // Takes over a mask of the previous major version (TMasken); other objects are ignored.
    void ConvertFromObject(TKBaseObject* source) override;
    void AssignRuntime(const TK_Kolvex* source) override;

    // --- Run time, not stored.
    quint8 Dimension = DimensionNormal;

protected:
    TKClass_Mask() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
