#pragma once

#include "layers/sep3/SepKolvexTreeConverter.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <functional>
#include <memory>
#include <span>

class TKClass_Record;
class TKolvexTreeSEP3;
class TLayerStatistic;

// The calls the conversion into the FUMI borehole database makes on the SEP3 tree converter, in
// one interface, so that tests can answer them with fixed results. By default the installed
// factory makes the SEP3 tree converter over the parse tree of the call (no options, no
// layer-text transformer, no interpretation).
class IKolvexFUMILayerConverter {
public:
    virtual ~IKolvexFUMILayerConverter() = default;
    virtual void CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) = 0;
    // The converted main-layer text of the last entry point.
    virtual QString MainLayerText() const = 0;
    // Parses a SEP3 code string into the converter's tree (not as a sub-layer).
    virtual void CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) = 0;
    virtual void GetFUMIText(TStringList& ASVList, QList<TFUMIGroup>& ASubSVList, qint32 AModus,
                             const TStringList& AConvertList) = 0;
    virtual void MakeSublayers(double AOK, double AUK) = 0;
    virtual qsizetype SubLayerCount() const = 0;
    virtual QString SubLayerKind(qsizetype AIndex) const = 0;
    virtual QString SubLayerText(qsizetype AIndex) const = 0;
    virtual void ClearSubLayers() = 0;
    virtual TStringList& ErrList() = 0;
};

using TKolvexFUMIConverterFactory =
    std::function<std::unique_ptr<IKolvexFUMILayerConverter>(TKolvexTreeSEP3* ATree, TLayerStatistic* AStatisticObj)>;

// Installs the factory of the converters; an empty one restores the SEP3 tree converter.
void InstallKolvexFUMIConverterFactory(TKolvexFUMIConverterFactory AFactory);
std::unique_ptr<IKolvexFUMILayerConverter> CreateKolvexFUMILayerConverter(TKolvexTreeSEP3* ATree,
                                                                         TLayerStatistic* AStatisticObj);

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
