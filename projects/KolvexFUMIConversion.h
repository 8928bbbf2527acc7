#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <span>

class TKClass_Record;

// --- The built-in tables of the conversion, in their order.
// A position of a conversion entry and the "FUMISCHV" slots it fills (unused slots are 0).
struct TFumiSlotRule {
    qint32 Position;
    qint32 SlotCount;
    qint32 Slots[5];
};
// A key and its code; several keys of one rule are consecutive rows with the same code.
struct TFumiKeyRule {
    QStringView Key;
    QStringView Code;
};
// A row of the pipe-element translation.
struct TFumiTrans {
    QStringView SourceKey;
    QStringView DestKey;
};

std::span<const TFumiSlotRule> FumiSlotRules();
std::span<const TFumiKeyRule> FumiDrillingMethodRules();
std::span<const TFumiKeyRule> FumiToolRules();
std::span<const TFumiKeyRule> FumiMaterialRules();
std::span<const TFumiKeyRule> FumiBackfillRules();
std::span<const TFumiTrans> FumiPipeElementRules();

// The code of the first rule whose key occurs in the text, the letters a-z of both compared as
// capitals (other letters as they are); false without a match.
bool FumiContainedKeyCode(std::span<const TFumiKeyRule> ARules, const QString& AText, QString& ACode);
// The code of the first row whose key equals the whole text; false without one.
bool FumiExactKeyCode(std::span<const TFumiKeyRule> ARules, const QString& AText, QString& ACode);
bool FumiPipeElementCode(const QString& AText, QString& ACode);

// Places the positions of a conversion entry ("|"-separated, from 0) into the slots of the
// record. All or nothing: false, with the record as it was, when a position does not fit. A
// five-slot text with more than four ";" writes nothing and is returned in AIgnoredParts.
bool FumiPlaceEntry(TKClass_Record& ARecord, const QString& AEntry, QStringList& AIgnoredParts);
