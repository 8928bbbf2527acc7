#pragma once

// STORED FORMAT: TKClass_MesValueExtension is stored with every record value that carries an
// extension. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <utility>

class TKClass_TableStructure;

// The storage form of time stamps: dd.mm.yyyy hh:nn:ss.
QString DateTimeStorageText(double dateTime);

// How a long-data column of an extension value is read.
enum TMesValueExtensionReadType : quint8 { mvert_float, mvert_integer, mvert_string, mvert_date, mvert_datetime };

// One entry of the fixed column list of the extension values.
struct TMesValueExtensionType {
    const char* MVExt_Type;   // column name
    quint8 MVExt_Value;       // extension value number
    TMesValueExtensionReadType MVExt_Read;
};

// The 27 extension values in their fixed order.
const std::array<TMesValueExtensionType, 27>& MesValueExtensionTypes();

// The extension value numbers.
namespace MesExt {
constexpr quint8 MesChar = 2;
constexpr quint8 MesSensib = 4;
constexpr quint8 MesMethod = 5;
constexpr quint8 MesComment = 7;
constexpr quint8 MesLaboratory = 8;
constexpr quint8 MesLabNr = 9;
constexpr quint8 MesEvidence = 10;
constexpr quint8 MesConfidence = 11;
constexpr quint8 MesMatrix = 12;
constexpr quint8 MesExtraction = 13;
constexpr quint8 MesDate = 14;
constexpr quint8 MesTime = 15;
constexpr quint8 MesPlausibility = 16;
constexpr quint8 MesPreparation = 17;
constexpr quint8 MesResultRelation = 18;
constexpr quint8 MesInterpretation = 19;
constexpr quint8 MesCond = 20;
constexpr quint8 FieldLab = 21;
constexpr quint8 MesMature = 22;
constexpr quint8 CreateDate = 23;
constexpr quint8 CreateUser = 24;
constexpr quint8 EditDate = 25;
constexpr quint8 EditUser = 26;
constexpr quint8 QualiFlag = 27;
constexpr quint8 QualiText = 28;
constexpr quint8 QualiDate = 29;
constexpr quint8 QualiUser = 30;
}  // namespace MesExt

#define TK_MESEXT_TEXT(Name)                                                                       \
    QString Name() const { return GetExtensionValue(MesExt::Name); }                               \
    void Set##Name(const QString& value) { SetExtensionValue(MesExt::Name, value); }
#define TK_MESEXT_INT(Name)                                                                        \
    qint32 Name() const { return GetExtensionValueInt(MesExt::Name); }                             \
    void Set##Name(qint32 value) { SetExtensionValue(MesExt::Name, QString::number(value)); }
#define TK_MESEXT_DATE(Name)                                                                       \
    double Name() const { return GetExtensionValueDate(MesExt::Name); }                            \
    void Set##Name(double value) { SetExtensionDate(MesExt::Name, value); }
#define TK_MESEXT_DATETIME(Name)                                                                   \
    double Name() const { return GetExtensionValueDateTime(MesExt::Name); }                        \
    void Set##Name(double value) { SetExtensionDateTime(MesExt::Name, value); }

// The in-memory extension of one record value: lines "n=value" in the order in which the values
// were first set. Only set values have a line (a line may hold an empty text, see
// SetExtensionValue).
class TMEMClass_MesValueExtension {
public:
    using TLine = std::pair<quint8, QString>;

    // A missing line is appended (also for an empty text); an existing one gets the text, and an
    // empty text removes it.
    void SetExtensionValue(quint8 n, const QString& text);
    QString GetExtensionValue(quint8 n) const;
    bool ExtensionValueEmpty(quint8 n) const { return GetExtensionValue(n).isEmpty(); }
    bool HasExtensionLine(quint8 n) const { return FindLine(n) >= 0; }
    qint32 GetExtensionValueInt(quint8 n) const;
    double GetExtensionValueDate(quint8 n) const;
    double GetExtensionValueDateTime(quint8 n) const;
    void SetExtensionDate(quint8 n, double date);
    void SetExtensionDateTime(quint8 n, double dateTime);

    TK_MESEXT_TEXT(MesChar)
    TK_MESEXT_TEXT(MesSensib)
    TK_MESEXT_INT(MesMethod)
    TK_MESEXT_TEXT(MesComment)
    TK_MESEXT_TEXT(MesLaboratory)
    TK_MESEXT_TEXT(MesLabNr)
    TK_MESEXT_TEXT(MesEvidence)
    TK_MESEXT_TEXT(MesConfidence)
    TK_MESEXT_TEXT(MesMatrix)
    TK_MESEXT_TEXT(MesExtraction)
    TK_MESEXT_DATE(MesDate)
    TK_MESEXT_TEXT(MesTime)
    TK_MESEXT_TEXT(MesPlausibility)
    TK_MESEXT_TEXT(MesPreparation)
    TK_MESEXT_TEXT(MesResultRelation)
    TK_MESEXT_TEXT(MesInterpretation)
    TK_MESEXT_TEXT(MesCond)
    TK_MESEXT_TEXT(FieldLab)
    TK_MESEXT_DATE(MesMature)
    TK_MESEXT_DATETIME(CreateDate)
    TK_MESEXT_TEXT(CreateUser)
    TK_MESEXT_DATETIME(EditDate)
    TK_MESEXT_TEXT(EditUser)
    TK_MESEXT_INT(QualiFlag)
    TK_MESEXT_TEXT(QualiText)
    TK_MESEXT_DATETIME(QualiDate)
    TK_MESEXT_TEXT(QualiUser)

    // The limit character is exactly "<".
    bool HasBelowChar() const { return MesChar() == QLatin1String("<"); }
    // A method above 0, a non-empty text value, a date other than 0 or a quality flag other
    // than 0.
    bool HasData() const;
    // The message of the condition code; empty for other or unreadable codes.
    QString MesCondText() const;
    // "COLUMN: text" per set value in the order of the fixed list, joined by line breaks.
    QString GetExtMesValText() const;

    // The lines as "n=value", in list order.
    QStringList Lines() const;
    qsizetype LineCount() const { return FLines.size(); }
    void Clear() { FLines.clear(); }
    void AssignClass(const TMEMClass_MesValueExtension& source) { FLines = source.FLines; }
    bool operator==(const TMEMClass_MesValueExtension& other) const { return FLines == other.FLines; }

private:
    qsizetype FindLine(quint8 n) const;
    QList<TLine> FLines;
};

#undef TK_MESEXT_TEXT
#undef TK_MESEXT_INT
#undef TK_MESEXT_DATE
#undef TK_MESEXT_DATETIME

// The persistent form of an extension: one property per extension value, the ident being the
// value number (class id 846).
class TKClass_MesValueExtension : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesValueExtension, TK_Kolvex)
public:
    // All 27 properties from the in-memory getters.
    void AssignMEM2ClassItems(const TMEMClass_MesValueExtension& source);
    // All 27 in-memory setters with the property values (empty texts remove lines, zero numbers
    // write "0", zero dates the text of day 0).
    void AssignClass2MEMItems(TMEMClass_MesValueExtension& destination) const;
    // Only the properties that hold a non-empty text, a number other than 0 or a date other
    // than 0 are set in the destination; the way a stored extension is restored.
    void AssignSetClass2MEMItems(TMEMClass_MesValueExtension& destination) const;

protected:
    TKClass_MesValueExtension() = default;
    void InitProperties() override;
};

// One extension column of a long-data structure.
struct TMesValueExtensionItem {
    quint8 MVExt_Value = 0;
    TMesValueExtensionReadType MVExt_Read = mvert_string;
    qint32 MVExt_Index = -1;
};

// The extension columns of a long-data structure and the positions of its key columns (set by
// the caller).
class TMesValueExtensionItems {
public:
    qint32 INVIDIndex = -1;
    qint32 SMPIDIndex = -1;
    qint32 PARAMDESCIndex = -1;
    qint32 VALUEIndex = -1;

    // For every field of the structure whose name matches a column name of the fixed list
    // (ignoring case) an item with that entry's number and read type and the field's position.
    void PrepareExtensionItems(const TKClass_TableStructure* structure);
    qsizetype Count() const { return FItems.size(); }
    const TMesValueExtensionItem& Item(qsizetype index) const { return FItems.at(index); }
    void Add(const TMesValueExtensionItem& item) { FItems.append(item); }
    void Clear() { FItems.clear(); }

private:
    QList<TMesValueExtensionItem> FItems;
};
