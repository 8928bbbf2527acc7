// STORED FORMAT: a quick-view setting of layouts. A change needs a round-trip test.
#include "graphics/charts/TK_QVC_DataSeqRangeSelElement.h"

#include "core/messages/MessageText.h"

// Sets up a quick-view setting that names an element and holds the two ends of an interval, with
// 100 as the default upper end.
void TKClass_QVC_DataSeqRangeSelElement::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropElementName);
    InitProperty(ClassOf<TK_PropertyReal>(), PropUserFrom);
    // The default is set only when InitProperty returns true.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropUserTo))
        SetUserTo(100);
}

void TKClass_QVC_DataSeqRangeSelElement::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    // The pointer is run-time state and is not owned, so it starts empty here.
    Elementar = nullptr;
    StateIndex = 0;
}

void TKClass_QVC_DataSeqRangeSelElement::InitHelpClassID()
{
    FHelpClassID = 3674;
}

QString TKClass_QVC_DataSeqRangeSelElement::UserClassName() const
{
    return MessageText(1066) + QStringLiteral(" - ") + MessageText(1148);
}
