#pragma once

#include "layers/sep3/SepKolvexTreeConverter.h"

#include <functional>
#include <memory>

class TKClass_ObjectConvertOptions;
class TKClass_Record;
class TKClass_SvzCodeTransformer;
class TKolvexTreeSEP3;
class TLayerStatistic;

// The converter of one layer as the conversion of layer tables into SEP3 uses it: the calls it
// makes on the SEP3 tree converter, in one interface, so that tests can answer them with fixed
// results. The installed factory makes one converter per layer; by default it is the SEP3 tree
// converter over the parse tree the call shares.
class IKolvexSEP3LayerConverter {
public:
    virtual ~IKolvexSEP3LayerConverter() = default;
    virtual void SetOriginal(const TKClass_Record& ARecord) = 0;
    virtual void GetOriginal(TKClass_Record& ARecord) const = 0;
    virtual bool ExtractPetroFromGenese(QString& APetro, QString& AGenese) = 0;
    virtual void CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) = 0;
    virtual void CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) = 0;
    // The main layer; never none.
    virtual TSchicht& Hauptschicht() = 0;
    virtual TOriginalLayer& Original() = 0;
    virtual TStringList& KlarList() = 0;
    virtual TStringList& ActList() = 0;
    virtual TStringList& ErrList() = 0;
    virtual QString OrgSchichtText() const = 0;
    virtual QString GetMessageText(const QString& AErrorMessage) = 0;
    virtual void MakeSublayers(double AOK, double AUK) = 0;
    virtual qsizetype SubLayerCount() const = 0;
    virtual TSubSchicht* GetSubLayer(qsizetype AIndex) const = 0;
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
