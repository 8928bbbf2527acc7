// STORED FORMAT: the parameter of a data-sequence series. A change needs a round-trip test.
#include "graphics/charts/TK_DataSeqParam.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "measurements/TK_DataSeqImportFilter.h"   // DataSeqImportSeriesClassID

void TKClass_DataSeqParam::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropParamName);
    InitProperty(ClassOf<TK_PropertyString>(), PropProbenarten);
    InitProperty(ClassOf<TK_PropertyByte>(), PropProbenartenExl);
    InitProperty(ClassOf<TK_PropertyByte>(), PropPunktDarstellung);
    InitProperty(ClassOf<TK_PropertyString>(), PropProbenartenField);
    InitKolvexClassByID(PreSelectionClassID, ObjPreSelection, 1);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty(ClassOf<TK_PropertyString>(), PropFormel);
    InitProperty(ClassOf<TK_PropertyString>(), PropQueryName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDepthFieldName);
}

QString TKClass_DataSeqParam::UserClassName() const
{
    if (HasAsParent(DataSeqImportSeriesClassID) && !ParamName().isEmpty())
        return ParamName();
    return MessageText(3050);
}

TK_Kolvex* TKClass_DataSeqParam::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
