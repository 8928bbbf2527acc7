// STORED FORMAT: the sources of a time-line regression. A change needs a round-trip test.
#include "graphics/charts/regression/TK_RegressionSource.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"

// Sets up the stored properties of a regression source and of the collection that holds the
// influencing sources. Defaults are written only where InitProperty returns true: days as shift
// unit, a linear fit, degree 3 and a highest degree of 5. A source's place in the tree decides its
// role, and the role picks the fallback name when no series name is stored.
void TKClass_RegressionSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceSeriesName);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropTimeShift);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTimeShiftType))
        SetTimeShiftType(tiaxrt_days);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCurveFitType))
        SetCurveFitType(rf_LinearFit);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAutoCurveFit);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPolynomGrad))
        SetPolynomGrad(3);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMaxPolynomGrad))
        SetMaxPolynomGrad(5);
}

bool TKClass_RegressionSource::IsMasterSource() const
{
    // A source without a parent counts as master too: the null test fails first, so the class
    // check is not reached.
    return !(ParentKolvex && ParentKolvex->IsClassType(RegressionSourcesClassID));
}

QString TKClass_RegressionSource::UserClassName() const
{
    const QString name = SourceSeriesName();
    if (!name.isEmpty())
        return name;
    return MessageText(IsMasterSource() ? 8535 : 3730);
}

void TKClass_RegressionSources::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_RegressionSource>());
}

TKClass_RegressionSource* TKClass_RegressionSources::Item(qsizetype index) const
{
    return ObjectAs<TKClass_RegressionSource>(CollectionItemClass(index));
}

QString TKClass_RegressionSources::UserClassName() const
{
    return MessageText(8540);
}

void TKClass_RegressionSources::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, so the values set below win.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_RegressionSource>();
    options.PropsMsg = 203;
    options.MinItemCount = 0;
    options.MaxItemCount = MaxSourceCount;
}
