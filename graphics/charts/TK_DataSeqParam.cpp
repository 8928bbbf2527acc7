// STORED FORMAT: the parameter of a data-sequence series. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqParam.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "measurements/TK_DataSeqImportFilter.h"   // DataSeqImportSeriesClassID

#include <algorithm>
#include <iterator>

namespace TK_DataSeqParam_impl {
namespace {

// Finds out where a series parameter takes its values from and derives its icon, its measurement
// flag and its names and help numbers for the user. The source is not stored as such: a query name
// decides first, then the prefix of the parameter name, and what is left counts as a data-sequence
// table. The rows below tie each source to its prefix, image and measurement flag. The blanks in a
// prefix are part of the match, and no prefix begins another, so row order does not affect the
// result.
constexpr TDataSequenceSourceKind kSourceKinds[] = {
    {dsqsource_Samples, u"-> ", 77, false},
    {dsqsource_Layers, u"-|  ", 28, false},
    {dsqsource_GeneralData, u"-+  ", 34, false},
    {dsqsource_MESSamples, u"-}  ", 98, true},
    {dsqsource_MESFilters, u"-;  ", 98, true},
    {dsqsource_MESObject, u"-:  ", 98, true},
    {dsqsource_DataSequence, {}, 9, false},
    {dsqsource_Query, {}, 90, false},
};

} // namespace
} // namespace TK_DataSeqParam_impl

std::span<const TDataSequenceSourceKind> DataSequenceSourceKinds()
{
    return TK_DataSeqParam_impl::kSourceKinds;
}

const TDataSequenceSourceKind& DataSequenceSourceKind(TSV_DataSequenceSource source)
{
    using TK_DataSeqParam_impl::kSourceKinds;
    // The result refers into the constant table and stays valid for the whole run. The fallback
    // below calls this function again, so the dsqsource_DataSequence row must stay: without it the
    // recursion would not end.
    const auto* found = std::find_if(std::begin(kSourceKinds), std::end(kSourceKinds),
                                     [source](const TDataSequenceSourceKind& kind) { return kind.Source == source; });
    // Every source has its row; an ordinal outside the enumeration reads as a data-sequence table.
    if (found == std::end(kSourceKinds))
        return DataSequenceSourceKind(dsqsource_DataSequence);
    return *found;
}

TSV_DataSequenceSource TKClass_DataSeqParam::DataSequenceSource(const QString& FinalParamName) const
{
    // A query name outranks any prefix: with one set, even a name starting with "-> " yields
    // dsqsource_Query.
    if (!QueryName().isEmpty())
        return dsqsource_Query;
    // Rows without a prefix must be passed over, since every string starts with an empty one. For
    // example, "-}  " followed by a name gives dsqsource_MESSamples, with image 98 and the
    // measurement flag set; a name without a known prefix falls through to the table source.
    for (const TDataSequenceSourceKind& kind : DataSequenceSourceKinds()) {
        if (!kind.Prefix.isEmpty() && FinalParamName.startsWith(kind.Prefix))
            return kind.Source;
    }
    return dsqsource_DataSequence;
}

bool TKClass_DataSeqParam::ParamFromMeasurement() const
{
    return DataSequenceSourceKind(DataSequenceSource()).FromMeasurement;
}

bool TKClass_DataSeqParam::ParamFromQuery() const
{
    return DataSequenceSource() == dsqsource_Query;
}

qint32 TKClass_DataSeqParam::DataSequenceSourceImage() const
{
    return DataSequenceSourceKind(DataSequenceSource()).Image;
}

void TKClass_DataSeqParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParamName);
    InitProperty(ClassOf<TK_PropertyString>(), PropProbenarten);
    InitProperty(ClassOf<TK_PropertyByte>(), PropProbenartenExl);
    InitProperty(ClassOf<TK_PropertyByte>(), PropPunktDarstellung);
    InitProperty(ClassOf<TK_PropertyString>(), PropProbenartenField);
    InitKolvexClassByID(PreSelectionClassID, ObjPreSelection, 1);
    // A newly made index starts at 1; one that already exists is left alone.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty(ClassOf<TK_PropertyString>(), PropFormel);
    InitProperty(ClassOf<TK_PropertyString>(), PropQueryName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDepthFieldName);
}

QString TKClass_DataSeqParam::UserClassName() const
{
    // Below an import series the parameter shows its own name, but an empty name would leave a
    // blank label, so message 3050 steps in.
    if (HasAsParent(DataSeqImportSeriesClassID) && !ParamName().isEmpty())
        return ParamName();
    return MessageText(3050);
}

// The same class serves as a series' parameter and as a link's second parameter, so the direct
// parent picks the help number: 1426 or 4130. Under any other parent the inherited number applies.
qint32 TKClass_DataSeqParam::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    if (ObjectAs<TKClass_DataSeqSerie>(ParentKolvex))
        return 1426;
    if (ObjectAs<TKClass_DataSeqLink>(ParentKolvex))
        return 4130;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TK_Kolvex* TKClass_DataSeqParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
