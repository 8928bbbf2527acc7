/*
 * Runs a data-sequence calculation on an object and looks up configured calculations by their
 * value. The calculation type decides whether that value is read as a formula or as the name of a
 * layout file. The lookup returns an entry that can be passed on to the run, but it may be null,
 * while the run takes a reference.
 */
#include "layers/editor/BaseEdit_DataseqCalc.h"

#include "config/KolvexDataseqCalculations.h"
#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "measurements/TK_DataseqCalculation.h"
#include "projects/TK_KolvexObject.h"

namespace BaseEdit_DataseqCalc_impl {
namespace {

constexpr quint16 kMsgGraphicsNotAvailable = 10417;

} // namespace
} // namespace BaseEdit_DataseqCalc_impl

void DataSeq_RunCalculation(const TKClass_DataseqCalculation& Calculation, TKClass_DatabaseProject* Project,
                            TKClass_KolvexObject& Object)
{
    using namespace BaseEdit_DataseqCalc_impl;
    if (Calculation.GetCalculationType()) {
        Object.DATASEQ_CalculateFormula(Calculation.Calculation());
        return;
    }
    const QString fileName = Calculation.Calculation();
    // The document belongs to this call and is destroyed on return, also when loading or
    // calculating throws.
    std::unique_ptr<IKolvexLayerPreviewDocument> document = CreateKolvexLayerPreviewDocument();
    if (!document)
        throw EKolvexError::CreateResFmt(kMsgGraphicsNotAvailable, {fileName});
    document->LoadFromFileExt(fileName);
    document->DataSeq_CalculateSeries(Project, &Object);
}

TKClass_DataseqCalculation* ConfiguredDataseqCalculation(const QString& Value)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    // A missing configuration gives the same null as an unknown value, so callers cannot tell the
    // two apart.
    if (!config || !config->DataseqCalculations)
        return nullptr;
    const IKolvexDataseqCalculations& calculations = *config->DataseqCalculations;
    for (qsizetype i = 0; i < calculations.CalculationCount(); ++i) {
        TKClass_DataseqCalculation* calculation = calculations.CalculationAt(i);
        // The comparison is exact and case-sensitive, and the first of several equal entries wins.
        if (calculation && calculation->Calculation() == Value)
            return calculation;
    }
    return nullptr;
}
