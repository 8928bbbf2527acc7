#pragma once

// STORED FORMAT (read only): input masks ("Kolvex20-MASK") and their validations of the
// previous major version. A change needs a round-trip test against the legacy fixtures. Version
// tests read the version high byte of the mask record.

#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ValidationKinds.h"

#include <QtCore/QString>

#include <memory>

class TStringList;

// The input-mask registration as the mask loader asks it. Subsystem 7 implements and installs
// the service (TKClass_InputMaskRegistration.FindMaskLanguage); the default knows no mask.
class IKolvexMaskLanguages {
public:
    virtual ~IKolvexMaskLanguages() = default;
    // The language number of the mask; -1 when the mask is not registered.
    virtual int FindMaskLanguage(const QString& maskDescriptor) const;
};
IKolvexMaskLanguages& KolvexMaskLanguages();
// Installs the service (not owned; nullptr restores the default).
void InstallKolvexMaskLanguages(IKolvexMaskLanguages* service);
// The text mode of an old mask file: 1 when the mask's language is 22, else 0.
quint8 OldMaskTextMode(const QString& maskDescriptor);

// Validations (1554 to 1558).
class TVAL_PictureValid : public TSObject {
    TK_DECLARE_CLASS(TVAL_PictureValid, TSObject)
public:
    void Load(TSReader& reader) override;
    QString Picture;  // an input picture
};

class TVAL_RealValid : public TSObject {
    TK_DECLARE_CLASS(TVAL_RealValid, TSObject)
public:
    void Load(TSReader& reader) override;
    quint8 VorMin = 0;  // digits before the decimal point
    quint8 VorMax = 0;
    quint8 NachMin = 0;  // digits after it
    quint8 NachMax = 0;
    bool Signed = false;
};

class TVAL_RangeValid : public TSObject {
    TK_DECLARE_CLASS(TVAL_RangeValid, TSObject)
public:
    void Load(TSReader& reader) override;
    qint32 Min = 0;
    qint32 Max = 0;
};

class TVAL_LookUpValid : public TSObject {
    TK_DECLARE_CLASS(TVAL_LookUpValid, TSObject)
public:
    TVAL_LookUpValid();
    ~TVAL_LookUpValid() override;
    void Load(TSReader& reader) override;
    std::unique_ptr<TStringList> LookUpStr;
};

class TVAL_DictValid : public TSObject {
    TK_DECLARE_CLASS(TVAL_DictValid, TSObject)
public:
    void Load(TSReader& reader) override;
    // The dictionary input type of the current mask model from the option bits: 0 for -1; with
    // bit 1: 6 (bit 2), 8 (bit 0) or 7; else with bit 3: 5 (bit 0), 4 (bit 4) or 3; else 2
    // (bit 0) or 1.
    static int GetDictionaryInputType(qint32 options);
    int GetDictionaryInputType() const { return GetDictionaryInputType(Options); }
    qint32 Options = 0;
};

enum TMaskEType : quint8 { METext, MEStatic, MEFrame, MEEdit, MEVarText, MERadio, MEButton };

struct TMEntryParams {
    TMaskEType EType = METext;  // the stored ordinal, also beyond the names
    QString EText;
    QString DataFld;  // bound field
    TVAL_VType VType = VNoV;
    TKOwned<TSObject> VObj;  // the validation object, or none
    QString ShortHlp;
    QString LongHlp;
    bool Pflicht = false;  // required
    bool Disabled = false;
    quint8 CharCase = 0;
    bool AsMemo = false;
    bool JoinFields = false;
};

// An entry of a mask page (2020).
class TMEntry : public TSObject {
    TK_DECLARE_CLASS(TMEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    // Scales the position and size by the factor (rounded half to even): frames all four,
    // texts, statics, edits, variable texts and radio groups Left, Top and Width; buttons keep
    // theirs.
    void Scale(double factor);

    TMEntryParams Params;
    qint16 Left = 0;
    qint16 Top = 0;
    qint16 Height = 0;
    qint16 Width = 0;
    quint8 Align = 0;
    quint8 Border = 0;
    quint32 Color = 0;
    qint16 MEdReiF = 0;  // not stored
};

// A mask page (2021).
class TMaske : public TSObject {
    TK_DECLARE_CLASS(TMaske, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype ItemCount() const { return MaskItems ? MaskItems->Count() : 0; }
    TMEntry* Item(qsizetype index) const { return static_cast<TMEntry*>(MaskItems->At(index)); }

    QString Name;
    TKOwned<TColl> MaskItems;  // of TMEntry
    qint16 DummyIntB16 = 0;
};

// A mask (2022, root of "Kolvex20-MASK").
class TMasken : public TSObject {
    TK_DECLARE_CLASS(TMasken, TSObject)
public:
    static constexpr qint32 DefaultWidth = 506;
    static constexpr qint32 DefaultHeight = 281;
    static constexpr double OldScale = 0.8;

    void Load(TSReader& reader) override;
    // Scales every entry of every page.
    void ScaleEntries(double factor);
    qsizetype PageCount() const { return MaskPages ? MaskPages->Count() : 0; }
    TMaske* Page(qsizetype index) const { return static_cast<TMaske*>(MaskPages->At(index)); }

    QString Descriptor;
    QString DisplayName;
    qint32 MaskOptions = 0;
    QString Caption;
    TKOwned<TColl> MaskPages;  // of TMaske
    qint32 Width = 0;
    qint32 Height = 0;
    bool IsScaled = false;
    qint32 MaskLanguage = 0;  // not stored
};
