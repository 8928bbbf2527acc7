#pragma once

// STORED FORMAT: the import formats of the document import ("Kolvex-DocumentImportRegExStandards"
// 1.0, kept as "CoreRegEx.cfg"). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

// One import format: a named expression with the groups OBJECTNAME, DEPTHFROM and DEPTHTO, an
// example file name and the default flag (class id 1259).
class TKClass_DocumentImportRegExStandard : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DocumentImportRegExStandard, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropRegEx = 2;
    static constexpr quint8 PropExample = 3;
    static constexpr quint8 PropIsDefault = 4;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString RegEx() const { return GetPVString(PropRegEx); }
    void SetRegEx(const QString& value) { SetPVString(PropRegEx, value); }
    QString Example() const { return GetPVString(PropExample); }
    void SetExample(const QString& value) { SetPVString(PropExample, value); }
    bool IsDefault() const { return GetPVBoolean(PropIsDefault); }
    void SetIsDefault(bool value) { SetPVBoolean(PropIsDefault, value); }

    // The name, "Import format" (8960) without one.
    QString UserClassName() const override;
    QVariant GetSortValue() const override { return UserClassName(); }
    qint32 ClassImageIndex() const override { return 50; }
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The expression names the three groups (any letter case); else 5567.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_DocumentImportRegExStandard() = default;
    void InitProperties() override;
};

// The import formats (class id 1260).
class TKClass_DocumentImportRegExStandards : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_DocumentImportRegExStandards, TK_Kolvex)
public:
    TKClass_DocumentImportRegExStandard* Format(qsizetype Index) const
    {
        return ObjectAs<TKClass_DocumentImportRegExStandard>(CollectionItemClass(Index));
    }
    TKClass_DocumentImportRegExStandard* AddFormat();
    // The default flag of the first format that carries it cleared.
    void RemoveDefault();
    // Sorts the formats by name (letter case counting); always valid.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 45; }
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

protected:
    TKClass_DocumentImportRegExStandards() = default;
    void InitProperties() override;
};

// Registers 1257 to 1260.
void RegisterDocumentImportClasses();
