// STORED FORMAT: paper sizes. A change needs a round-trip test.
#include "config/TK_PaperSizes.h"

#include "config/KolvexPageParams.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/NumberUtils.h"

#include <algorithm>

namespace TK_PaperSizes_impl {
namespace {

// Text of the name a size gets at creation, and of the name AddGraphicPaperSize gives to a size
// without one.
constexpr quint16 kMsgCustom = 4721;
constexpr quint16 kMsgInvalidSize = 8676;
constexpr qint32 kHelpPaperSizes = 8750;
constexpr qint32 kHelpPagePaperSizes = 8754;
// Shorter identifiers come from degenerate sizes and match nothing.
constexpr qsizetype kMinIdentLength = 9;

// Rounding to thousandths of a centimetre lets sizes match despite tiny floating-point
// differences: 21.0004 cm and 21.0 cm both become "21000".
QString identSide(double side)
{
    return QString::number(RoundHalfEven(side * 1000.0));
}

} // namespace
} // namespace TK_PaperSizes_impl

// The position has no meaning for lookups, which go by Ident. The smallest entry, A10, gives
// "2600+3700", which is exactly the 9 characters GetIndexByIdent requires.
const TKStandardPaperSize kStandardPaperSizes[22] = {
    {u"A0", 84.1, 118.9},
    {u"A1", 59.4, 84.1},
    {u"A2", 42.0, 59.4},
    {u"A3", 29.7, 42.0},
    {u"A4", 21.0, 29.7},
    {u"A5", 14.8, 21.0},
    {u"A6", 10.5, 14.8},
    {u"A7", 7.4, 10.5},
    {u"A8", 5.2, 7.4},
    {u"A9", 3.7, 5.2},
    {u"A10", 2.6, 3.7},
    {u"Extra", 30.48, 47.52},
    {u"Tabloid", 27.94, 43.18},
    {u"Legal", 21.59, 35.56},
    {u"Legal 13", 21.59, 33.02},
    {u"Letter US Standard", 21.59, 27.94},
    {u"Executive", 18.41, 26.67},
    {u"Statement", 13.97, 21.59},
    {u"Commercial #10", 10.48, 24.13},
    {u"Monarch", 9.84, 19.05},
    {u"5 x 7 Card", 12.7, 17.78},
    {u"4 x 6 Card", 10.16, 15.24},
};

// A default is written only where InitProperty returns true. The 5 by 5 cm start size already
// passes ClassIsValid.
void TKClass_PaperSize::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
        SetName(GetResMessage(TK_PaperSizes_impl::kMsgCustom));
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropWidth))
        SetWidth(5.0);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropHeight))
        SetHeight(5.0);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropKUnit))
        SetKUnit(QStringLiteral("cm"));
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsUserDefined);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsInGraphic);
}

// IsInGraphic is a property, yet it is reset here together with the run-time flag. Marks therefore
// have to be set after creation, as the merging methods of the list do.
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

// Ordering the sides first makes the identifier independent of orientation, so a graphic's 29.7 by
// 21 cm sheet is recognised as A4. The name plays no part: two sizes with different names but
// equal sides are the same format to the list.
QString TKClass_PaperSize::Ident() const
{
    using namespace TK_PaperSizes_impl;
    const double shorter = std::min(Width(), Height());
    const double longer = std::max(Width(), Height());
    return identSide(shorter) + u'+' + identSide(longer);
}

bool TKClass_PaperSize::IsLandscape() const
{
    return Width() > Height();
}

// A square counts as portrait, so asking for landscape on 10 by 10 cm exchanges equal values and
// returns true.
bool TKClass_PaperSize::SetPageAlign(bool landscape)
{
    if (landscape == IsLandscape())
        return false;
    // The old width must be kept before SetWidth overwrites it, otherwise both sides would end up
    // as the height.
    const double width = Width();
    SetWidth(Height());
    SetHeight(width);
    return true;
}

// Upper case gives "Legal" and "LEGAL" the same sort key.
QVariant TKClass_PaperSize::GetSortValue() const
{
    return Name().toUpper();
}

// validInfo is filled only on failure; a valid size leaves it as the caller passed it. Zero and
// negative sides both fail.
bool TKClass_PaperSize::ClassIsValid(TTK_ValidInfo& validInfo)
{
    if (Width() > 0 && Height() > 0)
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = TK_PaperSizes_impl::kMsgInvalidSize;
    validInfo.ErrorMessage = GetResMessage(TK_PaperSizes_impl::kMsgInvalidSize);
    return false;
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
    FHelpClassID = TK_PaperSizes_impl::kHelpPaperSizes;
}

// The loops of this class test the result for null before using it.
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

// Nothing checks for formats already present, so a second call appends another 22 entries.
// GetIndexByIdent would then still find the first of each pair.
void TKClass_PaperSizes::AddSystemPaperSizes()
{
    for (const TKStandardPaperSize& size : kStandardPaperSizes)
        AddPaperSize(QString::fromUtf16(size.Name), size.Width, size.Height);
}

qsizetype TKClass_PaperSizes::GetIndexByIdent(const QString& ident) const
{
    if (ident.size() < TK_PaperSizes_impl::kMinIdentLength)
        return -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_PaperSize* size = PaperSize(i); size && size->Ident() == ident)
            return i;
    }
    return -1;
}

// The search runs over the growing list, so two graphic sizes with equal sides lead to one
// appended copy, which the second one only marks again. The graphic's own list is not changed.
void TKClass_PaperSizes::MergeGraphicPaperSizes(const TKClass_PaperSizes* graphicSizes)
{
    if (!graphicSizes)
        return;
    for (qsizetype i = 0; i < graphicSizes->Count(); ++i) {
        const TKClass_PaperSize* size = graphicSizes->PaperSize(i);
        if (!size)
            continue;
        const qsizetype index = GetIndexByIdent(size->Ident());
        if (index >= 0) {
            PaperSize(index)->SetIsInGraphic(true);
            continue;
        }
        auto* copy = ObjectAs<TKClass_PaperSize>(AddClassCopyToCollection(size));
        copy->IsGraphicOnly = true;
        copy->SetIsInGraphic(true);
    }
}

// Unlike MergeGraphicPaperSizes, this also changes the object passed in: when its format is new to
// the list, the caller's size keeps the flags and the name set here.
void TKClass_PaperSizes::AddGraphicPaperSize(TKClass_PaperSize* paperSize)
{
    using namespace TK_PaperSizes_impl;
    if (!paperSize)
        return;
    const QString ident = paperSize->Ident();
    if (ident.size() < kMinIdentLength)
        return;
    const qsizetype index = GetIndexByIdent(ident);
    if (index >= 0) {
        PaperSize(index)->SetIsInGraphic(true);
        return;
    }
    // Flags and name are set before copying so that the copy receives the properties.
    paperSize->IsGraphicOnly = true;
    paperSize->SetIsUserDefined(true);
    if (paperSize->Name().isEmpty())
        paperSize->SetName(GetResMessage(kMsgCustom));
    auto* copy = ObjectAs<TKClass_PaperSize>(AddClassCopyToCollection(paperSize));
    // IsGraphicOnly is a plain member and not a property, so it is set on the copy explicitly.
    copy->IsGraphicOnly = true;
}

// The standard formats must come first, so that a graphic's A4 marks the existing entry instead of
// adding a second one. With A4 and 20 by 20 cm in the graphic and 20 by 20 cm as current size, an
// empty list ends with 23 entries. The list is not cleared beforehand.
void TKClass_PaperSizes::PrepareForQVC(const TKClass_PaperSizes* graphicSizes, TKClass_PaperSize* currentSize)
{
    AddSystemPaperSizes();
    MergeGraphicPaperSizes(graphicSizes);
    AddGraphicPaperSize(currentSize);
    SortUp(false);
}

// The sizes this finds are the ones TKClass_SystemPaperSizes::AddGraphicToUser copies into the
// users' list.
bool TKClass_PaperSizes::HasGraphicOnlyPaperSize() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_PaperSize* size = PaperSize(i); size && size->IsGraphicOnly)
            return true;
    }
    return false;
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

qint32 TKClass_PaperSizes::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    using namespace TK_PaperSizes_impl;
    return FindOwningPageParams(this) ? kHelpPagePaperSizes : TK_Kolvex::GetHelpClassID(referenceObject);
}

// The owner is tested first, so IsQVC has no effect on a list outside page parameters.
TK_KolvexClass TKClass_PaperSizes::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (!FindOwningPageParams(this))
        return TK_Kolvex::GetFrameClass(referenceObject);
    return IsQVC ? TK_KolvexClass::Of<TKFrame_QVC_PaperSizes>() : TK_KolvexClass::Of<TKFrame_Graphic_PaperSizes>();
}
