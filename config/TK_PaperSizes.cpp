// STORED FORMAT: paper sizes. A change needs a round-trip test.
#include "config/TK_PaperSizes.h"

#include "core/messages/KolvexMessages.h"

void TKClass_PaperSize::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
        SetName(GetResMessage(4721));
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropWidth))
        SetWidth(5.0);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropHeight))
        SetHeight(5.0);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropKUnit))
        SetKUnit(QStringLiteral("cm"));
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsUserDefined);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsInGraphic);
}

void TKClass_PaperSize::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    IsGraphicOnly = false;
    SetIsInGraphic(false);
}

void TKClass_PaperSize::InitHelpClassID()
{
    FHelpClassID = 8814;
}

QString TKClass_PaperSize::UserClassName() const
{
    return TextOrMessage(Name(), 1046);
}

qint32 TKClass_PaperSize::ClassImageIndex() const
{
    return 60;
}

void TKClass_PaperSizes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PaperSize>());
}

void TKClass_PaperSizes::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    IsQVC = false;
}

void TKClass_PaperSizes::InitHelpClassID()
{
    FHelpClassID = 8750;
}

TKClass_PaperSize* TKClass_PaperSizes::PaperSize(qsizetype index) const
{
    return ObjectAs<TKClass_PaperSize>(CollectionItemClass(index));
}

TKClass_PaperSize* TKClass_PaperSizes::AddPaperSize(const QString& name, double width, double height)
{
    auto* size = ObjectAs<TKClass_PaperSize>(AddClassToCollection(ClassOf<TKClass_PaperSize>()));
    size->SetName(name);
    size->SetWidth(width);
    size->SetHeight(height);
    return size;
}

QString TKClass_PaperSizes::UserClassName() const
{
    return GetResMessage(8673);
}

qint32 TKClass_PaperSizes::ClassImageIndex() const
{
    return 443;
}

void TKClass_PaperSizes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PaperSize>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
}

TK_KolvexClass TKClass_PaperSizes::GetFrameClass(TK_Kolvex* referenceObject) const
{
    return IsQVC ? TK_KolvexClass::Of<TKFrame_QVC_PaperSizes>() : TK_Kolvex::GetFrameClass(referenceObject);
}
