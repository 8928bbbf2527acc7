#pragma once

#include "layers/sep3/SepKolvexTreeConverter.h"

#include <functional>
#include <memory>

class TKClass_ObjectConvertOptions;
class TKClass_Record;
class TKClass_SvzCodeTransformer;
class TKolvexTreeSEP3;
class TLayerStatistic;

// The calls the object conversions make on the SEP3 tree converter, in one interface, so that
// tests can answer them with fixed results: the layer-table conversion into SEP3 makes one
// converter per layer, the conversion into the FUMI borehole database one per call. The calls
// only one of them makes do nothing by default. The installed factory makes the converters; by
// default it is the SEP3 tree converter over the parse tree the call shares.
class IKolvexSEP3LayerConverter {
public:
    virtual ~IKolvexSEP3LayerConverter() = default;

    // The entry points.
    virtual void CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK)
    {
    }
    virtual void CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK)
    {
    }
    virtual void CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) {}
    // Parses a SEP3 code string into the converter's tree (not as a sub-layer).
    virtual void CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) {}
    // The main layer; never none.
    virtual TSchicht& Hauptschicht() = 0;
    virtual TStringList& ErrList() = 0;

    // Sub-layers.
    virtual void MakeSublayers(double AOK, double AUK) = 0;
    virtual qsizetype SubLayerCount() const = 0;
    virtual TSubSchicht* GetSubLayer(qsizetype AIndex) const = 0;
    virtual void ClearSubLayers() {}

    // The source layer and the note of the converted layer.
    virtual void SetOriginal(const TKClass_Record& ARecord) {}
    virtual void GetOriginal(TKClass_Record& ARecord) const {}
    virtual bool ExtractPetroFromGenese(QString& APetro, QString& AGenese) { return false; }
    virtual TOriginalLayer& Original() = 0;
    virtual TStringList& KlarList() = 0;
    virtual TStringList& ActList() = 0;
    virtual QString OrgSchichtText() const { return {}; }
    virtual QString GetMessageText(const QString& AErrorMessage) { return {}; }

    // The conversion-table entries of the tree's codes.
    virtual void GetFUMIText(TStringList& ASVList, QList<TFUMIGroup>& ASubSVList, qint32 AModus,
                             const TStringList& AConvertList)
    {
    }
};

using TKolvexSEP3ConverterFactory = std::function<std::unique_ptr<IKolvexSEP3LayerConverter>(
    TKolvexTreeSEP3* ATree, TLayerStatistic* AStatisticObj, TKClass_ObjectConvertOptions* AObjectConvertOptions,
    TKClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation)>;

// Installs the factory of the layer converters; an empty one restores the SEP3 tree converter.
void InstallKolvexSEP3ConverterFactory(TKolvexSEP3ConverterFactory AFactory);
// A converter of the installed factory.
std::unique_ptr<IKolvexSEP3LayerConverter> CreateKolvexSEP3LayerConverter(
    TKolvexTreeSEP3* ATree, TLayerStatistic* AStatisticObj, TKClass_ObjectConvertOptions* AObjectConvertOptions,
    TKClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation);

// --- Helpers of the conversion into SEP3.
// A ground-water date: a four-digit year above 1900 and not after the current year is 1 January
// of that year; other texts by the date reader of the format settings. False for no date.
bool CONVERT_ReadGroundWaterDate(const QString& AText, double& ADate);
// The SEP3 code of a pipe material of the built-in table (exact comparison); other texts as
// they are.
QString CONVERT_SEP3PipeMaterialCode(const QString& AMaterial);
// The error block of an object: an empty line, "<long name>/<short name>: " (without "/" and
// short name when there is none), a line of "=" as long, an empty line, the error lines.
void CONVERT_SEP3AddErrorBlock(const QString& ALongName, const QString& AShortName, const TStringList& AnErrorLines,
                               TStringList& AnErrList);
