// STORED FORMAT: the parameters of hydrochemical diagrams. A change needs a round-trip test.
#include "graphics/charts/TK_DiagParam.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DiagParams.h"

// Sets up one parameter of a hydrochemical diagram and derives its display name, help number and
// frame handler from its ID and its enclosing objects.
void TKClass_DiagParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt16>(), PropID);
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterName);
}

void TKClass_DiagParam::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ParamValue = 0;
}

QString TKClass_DiagParam::UserClassName() const
{
    const qint16 id = ID();
    // The ID indexes kChartParams directly, so a stored number outside the table has to be caught
    // first.
    if (id < 0 || id >= kHydroChemSlotCount)
        return QString();
    const TChartParam& row = kChartParams[id];
    // ID 0 has no message number and shows "Ca" from the table; ID 15 shows message 3380.
    return row.SI_Res != 0 ? MessageText(row.SI_Res) : QString::fromUtf8(row.SI_Name);
}

qint32 TKClass_DiagParam::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    if (HasAsParent(KDChartPiperClassID))
        return 641;
    if (HasAsParent(KDChartDurovClassID))
        return 624;
    if (HasAsParent(KDChartGeneseClassID))
        return 627;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TK_Kolvex* TKClass_DiagParam::GetFrameInfoHandler()
{
    // Outside a graphic element the base class decides.
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}
