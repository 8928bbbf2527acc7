// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_ObjectConvertOptions.h"

#include "config/KolvexObjectConversionModel.h"
#include "core/messages/KolvexMessages.h"

// Holds the switches of a layer-description conversion and gives them their starting values.
// InitProperties sets up each property and then writes its default through the same setters that
// callers use. The assertion ties the four switch idents to those of the options frame; PropText5
// is not part of it.
static_assert(TKClass_ObjectConvertOptions::PropAllowIncompleteConversion
                  == KolvexObjectConvertOptionsProps::AllowIncompleteConversion
              && TKClass_ObjectConvertOptions::PropCorrectMainRock == KolvexObjectConvertOptionsProps::CorrectMainRock
              && TKClass_ObjectConvertOptions::PropExtractForeignEntries
                     == KolvexObjectConvertOptionsProps::ExtractForeignEntries
              && TKClass_ObjectConvertOptions::PropExtractSublayers == KolvexObjectConvertOptionsProps::SplitOffSubLayers,
              "the options frame edits these idents");

void TKClass_ObjectConvertOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when InitProperty returns true; on false the present value
    // stays. The first two switches start off, the other two on.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAllowIncompleteConversion))
        SetAllowIncompleteConversion(false);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCorrectMainRock))
        SetCorrectMainRock(false);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropExtractForeignEntries))
        SetExtractForeignEntries(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropExtractSublayers))
        SetExtractSublayers(true);
    InitProperty(ClassOf<TK_PropertyString>(), PropText5);
}

QString TKClass_ObjectConvertOptions::UserClassName() const
{
    return GetResMessage(6611);
}

qint32 TKClass_ObjectConvertOptions::ClassImageIndex() const
{
    return 33;
}
