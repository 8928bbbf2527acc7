#pragma once

// STORED FORMAT: the items of every input mask (.KBM). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldValidate.h"

class QObject;
class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_StringList;

// The font of the label, button and radio items: a class of the graphics primitives (class id
// 107), reached through the class registry; a plain model object stands in while none is
// registered. The items set its colour (ident 7, a colour value) and alignment (ident 9).
constexpr quint16 MaskItemFontClassID = 107;
constexpr quint8 MaskItemFontPropColor = 7;
constexpr quint8 MaskItemFontPropTextAlign = 9;

// The base of every item of a mask page (class id 1170): position and size in mask units.
class TKClass_MaskItem_Basic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskItem_Basic, TK_Kolvex)
public:
    static constexpr quint8 PropLeft = 1;
    static constexpr quint8 PropTop = 2;
    static constexpr quint8 PropWidth = 3;
    static constexpr quint8 PropHeight = 4;

    qint16 Left() const { return GetPVInt16(PropLeft); }
    void SetLeft(qint16 value) { SetPVInt16(PropLeft, value); }
    qint16 Top() const { return GetPVInt16(PropTop); }
    void SetTop(qint16 value) { SetPVInt16(PropTop, value); }
    qint16 Width() const { return GetPVInt16(PropWidth); }
    void SetWidth(qint16 value) { SetPVInt16(PropWidth, value); }
    qint16 Height() const { return GetPVInt16(PropHeight); }
    void SetHeight(qint16 value) { SetPVInt16(PropHeight, value); }
    void SetBounds(qint16 left, qint16 top, qint16 width, qint16 height);

protected:
    TKClass_MaskItem_Basic() = default;
    void InitProperties() override;
};

// A plain frame (class id 633).
class TKClass_MaskItem_Bevel : public TKClass_MaskItem_Basic {
    TK_DECLARE_CLASS(TKClass_MaskItem_Bevel, TKClass_MaskItem_Basic)
protected:
    TKClass_MaskItem_Bevel() = default;
};

// A label (class id 634); its text may be a macro.
class TKClass_MaskItem_Label : public TKClass_MaskItem_Basic {
    TK_DECLARE_CLASS(TKClass_MaskItem_Label, TKClass_MaskItem_Basic)
public:
    static constexpr quint8 PropText = 5;
    static constexpr quint8 ObjFont = 6;
    static constexpr quint8 PropBorder = 7;
    static constexpr quint8 PropIsMacro = 8;

    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    TK_Kolvex* Font() const;
    quint8 Border() const { return GetPVByte(PropBorder); }
    void SetBorder(quint8 value) { SetPVByte(PropBorder, value); }
    bool IsMacro() const { return GetPVBoolean(PropIsMacro); }
    void SetIsMacro(bool value) { SetPVBoolean(PropIsMacro, value); }

protected:
    TKClass_MaskItem_Label() = default;
    void InitProperties() override;
};

// A button (class id 636).
class TKClass_MaskItem_Button : public TKClass_MaskItem_Basic {
    TK_DECLARE_CLASS(TKClass_MaskItem_Button, TKClass_MaskItem_Basic)
public:
    static constexpr quint8 PropText = 5;
    static constexpr quint8 ObjFont = 6;
    static constexpr quint8 PropButtonID = 7;

    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    TK_Kolvex* Font() const;
    quint8 ButtonID() const { return GetPVByte(PropButtonID); }
    void SetButtonID(quint8 value) { SetPVByte(PropButtonID, value); }

protected:
    TKClass_MaskItem_Button() = default;
    void InitProperties() override;
};

// A radio button (class id 635).
class TKClass_MaskItem_Radio : public TKClass_MaskItem_Basic {
    TK_DECLARE_CLASS(TKClass_MaskItem_Radio, TKClass_MaskItem_Basic)
public:
    static constexpr quint8 PropText = 5;
    static constexpr quint8 ObjFont = 6;
    static constexpr quint8 PropRadioID = 7;
    static constexpr quint8 PropChecked = 8;

    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    TK_Kolvex* Font() const;
    quint8 RadioID() const { return GetPVByte(PropRadioID); }
    void SetRadioID(quint8 value) { SetPVByte(PropRadioID, value); }
    bool Checked() const { return GetPVBoolean(PropChecked); }
    void SetChecked(bool value) { SetPVBoolean(PropChecked, value); }

protected:
    TKClass_MaskItem_Radio() = default;
    void InitProperties() override;
};

// The integer range of an edit item (class id 638).
class TKClass_MaskItem_EditValidRange : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskItem_EditValidRange, TK_Kolvex)
public:
    static constexpr quint8 PropMin = 1;
    static constexpr quint8 PropMax = 2;

    qint32 Min() const { return GetPVInt32(PropMin); }
    void SetMin(qint32 value) { SetPVInt32(PropMin, value); }
    qint32 Max() const { return GetPVInt32(PropMax); }
    void SetMax(qint32 value) { SetPVInt32(PropMax, value); }

protected:
    TKClass_MaskItem_EditValidRange() = default;
    void InitProperties() override;
};

// The digit limits of a real number entered in an edit item (class id 639).
class TKClass_MaskItem_EditValidFloat : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskItem_EditValidFloat, TK_Kolvex)
public:
    static constexpr quint8 PropMinPreDecimals = 1;
    static constexpr quint8 PropMaxPreDecimals = 2;
    static constexpr quint8 PropMinDecimals = 3;
    static constexpr quint8 PropMaxDecimals = 4;
    static constexpr quint8 PropSigned = 5;

    quint8 MinPreDecimals() const { return GetPVByte(PropMinPreDecimals); }
    void SetMinPreDecimals(quint8 value) { SetPVByte(PropMinPreDecimals, value); }
    quint8 MaxPreDecimals() const { return GetPVByte(PropMaxPreDecimals); }
    void SetMaxPreDecimals(quint8 value) { SetPVByte(PropMaxPreDecimals, value); }
    quint8 MinDecimals() const { return GetPVByte(PropMinDecimals); }
    void SetMinDecimals(quint8 value) { SetPVByte(PropMinDecimals, value); }
    quint8 MaxDecimals() const { return GetPVByte(PropMaxDecimals); }
    void SetMaxDecimals(quint8 value) { SetPVByte(PropMaxDecimals, value); }
    bool Signed() const { return GetPVBoolean(PropSigned); }
    void SetSigned(bool value) { SetPVBoolean(PropSigned, value); }

protected:
    TKClass_MaskItem_EditValidFloat() = default;
    void InitProperties() override;
};

// The edit mask of an edit item (class id 640): the mask proper, without the fields behind it.
class TKClass_MaskItem_EditValidFormat : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskItem_EditValidFormat, TK_Kolvex)
public:
    static constexpr quint8 PropFormat = 1;

    QString Format() const { return GetPVString(PropFormat); }
    void SetFormat(const QString& value) { SetPVString(PropFormat, value); }

protected:
    TKClass_MaskItem_EditValidFormat() = default;
    void InitProperties() override;
};

// The choices of an edit item (class id 641).
class TKClass_MaskItem_EditValidLookup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskItem_EditValidLookup, TK_Kolvex)
public:
    static constexpr quint8 ObjStrings = 1;

    TKClass_StringList* Strings() const;

protected:
    TKClass_MaskItem_EditValidLookup() = default;
    void InitProperties() override;
};

// The dictionary input type of an edit item (class id 570).
class TKClass_MaskItem_EditValidDictionary : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskItem_EditValidDictionary, TK_Kolvex)
public:
    static constexpr quint8 PropDictionaryInputType = 1;

    TVAL_InpFldType DictionaryInputType() const
    {
        return static_cast<TVAL_InpFldType>(GetPVByte(PropDictionaryInputType));
    }
    void SetDictionaryInputType(TVAL_InpFldType value) { SetPVByte(PropDictionaryInputType, value); }

protected:
    TKClass_MaskItem_EditValidDictionary() = default;
    void InitProperties() override;
};

// An edit item bound to a field by name (class id 637). Its validation settings override those
// the bound field definition derives for itself whenever the mask is used for entry.
class TKClass_MaskItem_Edit : public TKClass_MaskItem_Basic {
    TK_DECLARE_CLASS(TKClass_MaskItem_Edit, TKClass_MaskItem_Basic)
public:
    static constexpr quint8 PropFieldName = 5;
    static constexpr quint8 PropValidationType = 6;
    static constexpr quint8 PropShortHelp = 7;
    static constexpr quint8 PropLongHelp = 8;
    static constexpr quint8 PropEnabled = 9;
    static constexpr quint8 PropRequired = 10;
    static constexpr quint8 PropMultiline = 11;
    static constexpr quint8 PropJoinFields = 12;
    static constexpr quint8 PropCharCase = 13;
    static constexpr quint8 ObjEditValidRange = 14;
    static constexpr quint8 ObjEditValidFloat = 15;
    static constexpr quint8 ObjEditValidFormat = 16;
    static constexpr quint8 ObjEditValidLookup = 17;
    static constexpr quint8 ObjEditValidDictionary = 18;

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& value) { SetPVString(PropFieldName, value); }
    TVAL_VType ValidationType() const { return static_cast<TVAL_VType>(GetPVByte(PropValidationType)); }
    void SetValidationType(TVAL_VType value) { SetPVByte(PropValidationType, value); }
    QString ShortHelp() const { return GetPVString(PropShortHelp); }
    void SetShortHelp(const QString& value) { SetPVString(PropShortHelp, value); }
    QString LongHelp() const { return GetPVString(PropLongHelp); }
    void SetLongHelp(const QString& value) { SetPVString(PropLongHelp, value); }
    // The item's own settings apply.
    bool Enabled() const { return GetPVBoolean(PropEnabled); }
    void SetEnabled(bool value) { SetPVBoolean(PropEnabled, value); }
    bool Required() const { return GetPVBoolean(PropRequired); }
    void SetRequired(bool value) { SetPVBoolean(PropRequired, value); }
    bool Multiline() const { return GetPVBoolean(PropMultiline); }
    void SetMultiline(bool value) { SetPVBoolean(PropMultiline, value); }
    // The input is joined over several memo fields.
    bool JoinFields() const { return GetPVBoolean(PropJoinFields); }
    void SetJoinFields(bool value) { SetPVBoolean(PropJoinFields, value); }
    TMaskItem_Edit_CharCase CharCase() const { return static_cast<TMaskItem_Edit_CharCase>(GetPVByte(PropCharCase)); }
    void SetCharCase(TMaskItem_Edit_CharCase value) { SetPVByte(PropCharCase, value); }
    // The five settings objects; always present.
    TKClass_MaskItem_EditValidRange* EditValidRange() const;
    TKClass_MaskItem_EditValidFloat* EditValidFloat() const;
    TKClass_MaskItem_EditValidFormat* EditValidFormat() const;
    TKClass_MaskItem_EditValidLookup* EditValidLookup() const;
    TKClass_MaskItem_EditValidDictionary* EditValidDictionary() const;

    // --- Run time, set by the mask loader; not stored.
    // The bound field definition, not owned: one of the table structure the caller bound the
    // items to (TKClass_MaskItems::BindEditFieldDefs).
    TKClass_FieldDef* EditFieldDef = nullptr;
    // Not empty when the field's dictionary could not be provided.
    QString DictionaryError;
    bool SEPDictionary = false;
    // The control that edits the item, not owned.
    QObject* EditComponent = nullptr;

    // Prepares the bound field's validation settings for entry through this item: the unit
    // system and a settings object always; with Enabled the item's required flag and
    // dictionary input type go into the field definition itself, the field prepares its own
    // settings, and the item's validation kind overrides them. Nothing without a bound field.
    void PrepareValidationOptions(TUnitType inputUnitSystem);

protected:
    TKClass_MaskItem_Edit() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The items of a mask page (class id 642): items of any model class, in their order.
class TKClass_MaskItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MaskItems, TK_Kolvex)
public:
    TKClass_MaskItem_Basic* Item(qsizetype index) const;
    // A new item of the class at the end of the page.
    TKClass_MaskItem_Basic* AddItem(TK_KolvexClass itemClass);

    // Binds every edit item to the field of its FieldName (ignoring case) in the field list;
    // an item whose field is missing, or every item for none, is left unbound. Binding to the
    // per-object copy of a table structure keeps the global definitions untouched by
    // PrepareValidationOptions.
    void BindEditFieldDefs(TKClass_FieldDefs* fieldDefs);

protected:
    TKClass_MaskItems() = default;
    void InitProperties() override;
};
