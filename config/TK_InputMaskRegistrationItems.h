#pragma once

// STORED FORMAT: registration items are stored in the input-mask registration (MSKREG.SYS). A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TLTO_GenericDes;
class TStringList;

// The kind of an input mask.
enum TKolvexMaskType : quint8 {
    kmaskt_GeneralData = 0,
    kmaskt_GeneralDataWellDesign = 1,
    kmaskt_GeneralDataLayerData = 2,
    kmaskt_GeneralDataDataSequence = 3,
    kmaskt_GeneralDataPumpTest = 4,
    kmaskt_LayerData = 5,
    kmaskt_SubLayerData = 6,
    kmaskt_FilterData = 7,
    kmaskt_GridData = 8,
    kmaskt_GraphicAttributes = 9,
    kmaskt_Documents = 10,
};
constexpr int KolvexMaskTypeCount = 11;

// Clears the list and adds one text per mask type in the order of TKolvexMaskType, so that a
// line's index is its mask type: general data, well design data, layer data, data sequences,
// pumping values, layer data, sublayer description, filter information, "???", graphic
// attributes and documents.
void GetMaskTypeNamesAsList(TStringList& list);

// The registration of one input mask in the mask registry (class id 934); the mask file is the
// descriptor + ".KBM".
class TKClass_InputMaskRegistrationItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputMaskRegistrationItem, TK_Kolvex)
public:
    static constexpr quint8 PropMaskDescriptor = 1;
    static constexpr quint8 PropMaskName = 2;
    static constexpr quint8 PropMaskType = 3;
    static constexpr quint8 PropSecondaryMask = 4;

    // The secondary-mask bit of the previous version's option word.
    static constexpr qint32 OldSecondaryMaskBit = 0x100;

    QString MaskDescriptor() const { return GetPVString(PropMaskDescriptor); }
    void SetMaskDescriptor(const QString& value) { SetPVString(PropMaskDescriptor, value); }
    QString MaskName() const { return GetPVString(PropMaskName); }
    void SetMaskName(const QString& value) { SetPVString(PropMaskName, value); }
    TKolvexMaskType MaskType() const;
    void SetMaskType(TKolvexMaskType value) { SetPVByte(PropMaskType, value); }
    // A secondary (component) mask.
    bool SecondaryMask() const { return GetPVBoolean(PropSecondaryMask); }
    void SetSecondaryMask(bool value) { SetPVBoolean(PropSecondaryMask, value); }

    // The mask type and the secondary mark of a previous-version option word, and back.
    static void MaskTypeFromOldOptions(qint32 oldOptions, TKolvexMaskType& maskType, bool& secondaryMask);
    static qint32 OldOptionsFromMaskType(TKolvexMaskType maskType, bool secondaryMask);

    // Takes over a previous-version registration (TLTO_GenericDes): descriptor, name, and the
    // mask type and secondary mark of its option word.
    void ConvertFromObject(TKBaseObject* source) override;
    // The previous-version form: descriptor, name and the option word of type and mark.
    TKOwned<TLTO_GenericDes> ConvertToObject() const;

    // The name.
    QString UserClassName() const override;
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override;
    // Nothing is offered to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_InputMaskRegistrationItem() = default;
    void InitProperties() override;
};

// The registration items of the mask registry (class id 935).
class TKClass_InputMaskRegistrationItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputMaskRegistrationItems, TK_Kolvex)
public:
    TKClass_InputMaskRegistrationItem* RegistrationItem(qsizetype index) const;

    // Message 4130 "Input forms".
    QString UserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_InputMaskRegistrationItems() = default;
    void InitProperties() override;
};
