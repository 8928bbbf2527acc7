// STORED FORMAT: input masks. A change needs a round-trip test.
#include "config/TK_Mask.h"

#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_Masks.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"

#include <algorithm>
#include <cmath>

namespace TK_Mask_impl {
namespace {

// Holds the input mask model: a mask has pages, and a page has items such as labels, edit fields
// and radio buttons. CreateEditInfo ties the edit items of a page to the fields of a table
// structure and decides which can be used. The enumerator, HasEditField and PrepareGeneralDataGrid
// build on that result, so it has to run before them; PrepareGeneralDataGrid calls it itself.
// Loading goes through LoadKolvexClassFromStream, which reads either the class stream or an old
// mask that ConvertFromObject turns into pages and items. SetMaskDimension scales the bounds of a
// mask by this factor, once.
constexpr double kEnlargeFactor = 1.25;

// A field whose default value is exactly this text, letter case included, has its edit items
// disabled by CreateEditInfo.
const QString kReadOnlyAfterCreate = QStringLiteral("$%ReadOnlyAfterCreate");

// These two fields are never bound to an edit item, so the enumerator passes over items that carry
// their names.
bool isKeyField(const QString& fieldName)
{
    return fieldName.compare(QLatin1String("LOCID"), Qt::CaseInsensitive) == 0
           || fieldName.compare(QLatin1String("RECID"), Qt::CaseInsensitive) == 0;
}

// Clamped to 16 bits: a coordinate near the limit would otherwise wrap around.
qint16 enlarged(qint16 value)
{
    // Halves are rounded away from zero: 10 gives 12.5 and so 13, -10 gives -13. A value of 30000
    // would give 37500 and is held at 32767.
    return static_cast<qint16>(std::clamp<long>(std::lround(value * kEnlargeFactor), -32768, 32767));
}

} // namespace
} // namespace TK_Mask_impl

// ---------------------------------------------------------------------------------------------
// TMaskItem_Edit_Enumerator

bool TMaskItem_Edit_Enumerator::MoveNext()
{
    // Without a page or items the enumeration is simply empty.
    const TKClass_MaskItems* items = FPage ? FPage->GetMaskItems() : nullptr;
    if (!items)
        return false;
    while (++FIndex < items->Count()) {
        // Stops only at edit items with a bound field, so callers may use GetCurrent and its
        // EditFieldDef without a null test after a true result.
        const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(FIndex));
        if (edit && edit->EditFieldDef)
            return true;
    }
    // Parks the index at the end. GetCurrent then returns null, and a further MoveNext returns
    // false again.
    FIndex = items->Count();
    return false;
}

TKClass_MaskItem_Edit* TMaskItem_Edit_Enumerator::GetCurrent() const
{
    const TKClass_MaskItems* items = FPage ? FPage->GetMaskItems() : nullptr;
    // Covers the positions before the first and after the last item.
    if (!items || FIndex < 0 || FIndex >= items->Count())
        return nullptr;
    return ObjectAs<TKClass_MaskItem_Edit>(items->Item(FIndex));
}

// ---------------------------------------------------------------------------------------------
// TKClass_MaskPage

void TKClass_MaskPage::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_MaskItems>(), ObjMaskItems);
}

void TKClass_MaskPage::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // A page counts as not available until CreateEditInfo has found a usable edit item.
    MaskPageAvail = false;
}

TKClass_MaskItems* TKClass_MaskPage::GetMaskItems() const
{
    return GetObjectAs<TKClass_MaskItems>(ObjMaskItems);
}

// Can be called again for another structure, because the bindings are rebuilt each time. The items
// refer to field definitions found in currentStructure, which therefore has to outlive their use.
// Enabled is only ever switched off here, so an item disabled for one structure stays disabled for
// the next.
void TKClass_MaskPage::CreateEditInfo(TKClass_FieldDefs* currentStructure)
{
    using namespace TK_Mask_impl;
    MaskPageAvail = false;
    TKClass_MaskItems* items = GetMaskItems();
    if (!items)
        return;
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i));
        if (!edit)
            continue;
        // Cleared before the early exits below, so that an item without a matching field keeps
        // nothing from an earlier structure.
        edit->EditFieldDef = nullptr;
        edit->DictionaryError.clear();
        edit->SEPDictionary = false;
        // 1.
        if (isKeyField(edit->FieldName()))
            continue;
        // 2.
        TKClass_FieldDef* field = currentStructure ? currentStructure->FindFieldDef(edit->FieldName()) : nullptr;
        // Assigned before the null test: an unknown field leaves the item unbound, and it then
        // counts neither for the enumerator nor for MaskPageAvail.
        edit->EditFieldDef = field;
        if (!field)
            continue;
        const QString dictionary = field->Field_Dic();
        // 3.
        if (edit->Enabled()) {
            if (!dictionary.isEmpty() && !CanUseDictionary(dictionary)) {
                // With an unusable dictionary, a VDictV item stays enabled and carries the load
                // error as text, which is empty without a registration. An item of any other
                // validation type is disabled instead.
                if (edit->ValidationType() == VDictV)
                    edit->DictionaryError = registration ? registration->DatabaseLoadError(dictionary) : QString();
                else
                    edit->SetEnabled(false);
            }
            if (field->Field_Def() == kReadOnlyAfterCreate)
                edit->SetEnabled(false);
        }
        // 4.
        edit->SEPDictionary = registration && !dictionary.isEmpty() && registration->IsSEP3Dictionary(dictionary);
    }
    // 5.
    for (qsizetype i = 0; i < items->Count() && !MaskPageAvail; ++i) {
        // Runs as a second pass because the first one may still disable items. One bound and
        // enabled edit item is enough, and the loop ends there.
        const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i));
        MaskPageAvail = edit && edit->EditFieldDef && edit->Enabled();
    }
}

bool TKClass_MaskPage::HasEditField(const QString& fieldName) const
{
    // Only bound items are seen: a name that stands in the mask but not in the structure gives
    // false, as do the key fields. FindItem_Edit, in contrast, looks at every edit item.
    TMaskItem_Edit_Enumerator items = GetEnumerator();
    while (items.MoveNext()) {
        if (items.GetCurrent()->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// TKClass_MaskPages

void TKClass_MaskPages::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MaskPage>());
}

TKClass_MaskPage* TKClass_MaskPages::Page(qsizetype index) const
{
    return ObjectAs<TKClass_MaskPage>(CollectionItemClass(index));
}

TKClass_MaskPage* TKClass_MaskPages::AddPage()
{
    return ObjectAs<TKClass_MaskPage>(AddClassToCollection(ClassOf<TKClass_MaskPage>()));
}

// ---------------------------------------------------------------------------------------------
// TKClass_Mask

void TKClass_Mask::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The property numbers belong to the stored format; the order and types must match the masks
    // already written.
    InitProperty(ClassOf<TK_PropertyString>(), PropDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropFlags);
    InitProperty(ClassOf<TK_PropertyString>(), PropTableDescriptor);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropWidth);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropHeight);
    InitKolvexClass(ClassOf<TKClass_MaskPages>(), ObjMaskPages);
}

void TKClass_Mask::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    Dimension = DimensionNormal;
}

void TKClass_Mask::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The copy takes over the scaling state too. Otherwise a copy with enlarged bounds would count
    // as normal, and SetMaskDimension would enlarge it a second time.
    if (const auto* mask = ObjectAs<TKClass_Mask>(const_cast<TK_Kolvex*>(source)))
        Dimension = mask->Dimension;
}

TKClass_MaskPages* TKClass_Mask::GetMaskPages() const
{
    return GetObjectAs<TKClass_MaskPages>(ObjMaskPages);
}

// Searches page by page and returns the first match without regard to case, whether or not the
// item is bound to a field. Null when no page has one.
TKClass_MaskItem_Edit* TKClass_Mask::FindItem_Edit(const QString& fieldName) const
{
    const TKClass_MaskPages* pages = GetMaskPages();
    for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
        const TKClass_MaskItems* items = pages->Page(p)->GetMaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i));
            if (edit && edit->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
                return edit;
        }
    }
    return nullptr;
}

// When several radio items share the number, the first in page and item order is returned.
TKClass_MaskItem_Radio* TKClass_Mask::FindItem_Radio(quint8 radioID) const
{
    const TKClass_MaskPages* pages = GetMaskPages();
    for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
        const TKClass_MaskItems* items = pages->Page(p)->GetMaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            auto* radio = ObjectAs<TKClass_MaskItem_Radio>(items->Item(i));
            if (radio && radio->RadioID() == radioID)
                return radio;
        }
    }
    return nullptr;
}

void TKClass_Mask::SetMaskDimension(quint8 dimension)
{
    using TK_Mask_impl::enlarged;
    // Scaling again would enlarge an enlarged mask once more.
    if (dimension != DimensionEnlarged || Dimension == DimensionEnlarged)
        return;
    // Set before the scaling and not reset in this method: there is no way back to the normal
    // size, and every other dimension value is ignored above.
    Dimension = DimensionEnlarged;
    const TKClass_MaskPages* pages = GetMaskPages();
    for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
        const TKClass_MaskItems* items = pages->Page(p)->GetMaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            TKClass_MaskItem_Basic* item = items->Item(i);
            if (!item)
                continue;
            // Position and size are scaled alike, so the layout keeps its proportions: an item at
            // 8, 16 with size 100 by 20 moves to 10, 20 with size 125 by 25.
            item->SetBounds(enlarged(item->Left()), enlarged(item->Top()), enlarged(item->Width()),
                            enlarged(item->Height()));
        }
    }
    // The mask itself grows by the same factor, so the enlarged items still fit: a width of 400
    // becomes 500.
    SetWidth(enlarged(Width()));
    SetHeight(enlarged(Height()));
}

// Collects in fldIndexes the fields that the mask can edit and sets up their definitions. The
// read-only flag is written to the field definition itself, so everyone using this structure sees
// it.
void TKClass_Mask::PrepareGeneralDataGrid(TKClass_FieldDefs* structure, TUnitType unitType, TKClass_IDList* fldIndexes)
{
    const TKClass_MaskPages* pages = GetMaskPages();
    if (!structure || !fldIndexes || !pages)
        return;
    for (qsizetype p = 0; p < pages->Count(); ++p) {
        TKClass_MaskPage* page = pages->Page(p);
        // Has to come before the enumeration, which skips unbound items, and before Enabled is
        // read below, since it may disable items.
        page->CreateEditInfo(structure);
        TMaskItem_Edit_Enumerator items = page->GetEnumerator();
        while (items.MoveNext()) {
            TKClass_MaskItem_Edit* edit = items.GetCurrent();
            const qint32 index = structure->FindFieldIndex(edit->FieldName());
            // The first item of a field decides. If a field stands on pages 0 and 1, the item on
            // page 1 changes neither the read-only flag nor the list; the same holds for fields
            // whose index the caller had already entered.
            if (index < 0 || fldIndexes->HasID(static_cast<quint32>(index)))
                continue;
            edit->EditFieldDef->SetIsReadOnly(!edit->Enabled());
            edit->PrepareValidationOptions(unitType);
            fldIndexes->AddID(static_cast<quint32>(index));
        }
    }
}

void TKClass_Mask::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_InputMask;
    identifier = STMIdf_InputMask;
}

void TKClass_Mask::LoadKolvexClassFromStream(QIODevice* stream)
{
    // The old texts are read in the mode of the mask's registered language; its descriptor is
    // the one the caller set before loading.
    const quint8 oldTextMode = OldMaskTextMode(Descriptor());
    // The text mode is worked out beforehand and captured by value, because converting an old mask
    // overwrites the descriptor. Of the two functions passed on, the first converts an old object
    // tree and the second reads the class stream.
    LoadFromStreamStart(stream, [this, oldTextMode](TKolvexStream& memory) {
        LoadOldOrClassStream(
            memory, osf_Mask, ClassOf<TMasken>(), oldTextMode, [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

namespace TK_Mask_impl {
namespace {

// Maps the old alignment to the value stored in the item's font: 0 stays 0, 1 becomes 6, and
// everything else becomes 2.
quint16 convertedAlignment(quint8 oldAlign)
{
    switch (oldAlign) {
    case 0: return 0;
    case 1: return 6;
    default: return 2;
    }
}

TMaskItem_Edit_CharCase convertedCharCase(quint8 oldCharCase)
{
    switch (oldCharCase) {
    case 1: return miechc_Lowercase;
    case 2: return miechc_Uppercase;
    // Unknown old values fall back to no case conversion.
    default: return miechc_Normal;
    }
}

// Copies the field settings, then the limits belonging to the validation type. The type is set in
// any case; when the validation object is absent or of another class, the limits of the new item
// keep their initial values.
void convertEditEntry(const TMEntry& old, TKClass_MaskItem_Edit& edit)
{
    const TMEntryParams& params = old.Params;
    edit.SetFieldName(params.DataFld);
    edit.SetShortHelp(params.ShortHlp);
    edit.SetLongHelp(params.LongHlp);
    edit.SetEnabled(!params.Disabled);
    edit.SetRequired(params.Pflicht);
    edit.SetMultiline(params.AsMemo);
    edit.SetJoinFields(params.JoinFields);
    edit.SetCharCase(convertedCharCase(params.CharCase));
    edit.SetValidationType(params.VType);
    TSObject* validation = params.VObj.get();
    switch (params.VType) {
    case VPxPV:
        if (const auto* picture = ObjectAs<TVAL_PictureValid>(validation))
            edit.EditValidFormat()->SetFormat(picture->Picture);
        break;
    case VRangeV:
        if (const auto* range = ObjectAs<TVAL_RangeValid>(validation)) {
            edit.EditValidRange()->SetMin(range->Min);
            edit.EditValidRange()->SetMax(range->Max);
        }
        break;
    case VStrLV:
        // Both the validation object and its string list may be absent; the new list is then left
        // as created.
        if (const auto* lookup = ObjectAs<TVAL_LookUpValid>(validation); lookup && lookup->LookUpStr)
            edit.EditValidLookup()->Strings()->SetItems(*lookup->LookUpStr);
        break;
    case VRealV:
        if (const auto* real = ObjectAs<TVAL_RealValid>(validation)) {
            TKClass_MaskItem_EditValidFloat* limits = edit.EditValidFloat();
            limits->SetMinPreDecimals(real->VorMin);
            limits->SetMaxPreDecimals(real->VorMax);
            limits->SetMinDecimals(real->NachMin);
            limits->SetMaxDecimals(real->NachMax);
            limits->SetSigned(real->Signed);
        }
        break;
    case VDictV:
    // Both dictionary types share one kind of validation object and differ only in the validation
    // type set above.
    case VDictComboV:
        if (const auto* dictionary = ObjectAs<TVAL_DictValid>(validation))
            edit.EditValidDictionary()->SetDictionaryInputType(
                static_cast<TVAL_InpFldType>(dictionary->GetDictionaryInputType()));
        break;
    default:
        break;
    }
}

// The new item of an old entry, none for kinds without one.
void convertEntry(const TMEntry& old, TKClass_MaskItems& items)
{
    TKClass_MaskItem_Basic* item = nullptr;
    switch (old.Params.EType) {
    case MEStatic:
    case MEVarText: {
        auto* label = static_cast<TKClass_MaskItem_Label*>(items.AddItem(ClassOf<TKClass_MaskItem_Label>()));
        label->SetText(old.Params.EText);
        // In old entries Color, Align and Border have a meaning that depends on the kind of entry:
        // Border is the border of a label, but the number of a radio item or button.
        label->Font()->SetPVInt32(MaskItemFontPropColor, static_cast<qint32>(old.Color));
        label->Font()->SetPVWord16(MaskItemFontPropTextAlign, convertedAlignment(old.Align));
        label->SetBorder(old.Border);
        label->SetIsMacro(old.Params.EType == MEVarText);
        item = label;
        break;
    }
    case MEFrame:
        item = items.AddItem(ClassOf<TKClass_MaskItem_Bevel>());
        break;
    case MEEdit: {
        auto* edit = static_cast<TKClass_MaskItem_Edit*>(items.AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        convertEditEntry(old, *edit);
        item = edit;
        break;
    }
    case MERadio: {
        auto* radio = static_cast<TKClass_MaskItem_Radio*>(items.AddItem(ClassOf<TKClass_MaskItem_Radio>()));
        radio->SetText(old.Params.EText);
        radio->Font()->SetPVInt32(MaskItemFontPropColor, static_cast<qint32>(old.Color));
        radio->SetRadioID(old.Border);
        // For a radio entry Align holds the state instead of an alignment: 1 is checked, any other
        // value is not.
        radio->SetChecked(old.Align == 1);
        item = radio;
        break;
    }
    case MEButton: {
        auto* button = static_cast<TKClass_MaskItem_Button*>(items.AddItem(ClassOf<TKClass_MaskItem_Button>()));
        button->SetText(old.Params.EText);
        button->Font()->SetPVInt32(MaskItemFontPropColor, static_cast<qint32>(old.Color));
        button->SetButtonID(old.Border);
        item = button;
        break;
    }
    default:
        // Leaves before the bounds are set, because no item was added; entries of other kinds are
        // dropped from the converted mask.
        return;
    }
    // Shared by all kinds, so each case above must have set item.
    item->SetBounds(old.Left, old.Top, old.Width, old.Height);
}

} // namespace
} // namespace TK_Mask_impl

// Replaces the content of this mask with that of an old one; a source of another class changes
// nothing. Pages and items keep their order, apart from the entries that convertEntry drops.
void TKClass_Mask::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TMasken>(source);
    if (!old)
        return;
    SetDescriptor(old->Descriptor);
    SetName(old->DisplayName);
    SetFlags(static_cast<quint32>(old->MaskOptions));
    // The old caption becomes the table descriptor, while the display name becomes the name.
    SetTableDescriptor(old->Caption);
    SetWidth(static_cast<qint16>(old->Width));
    SetHeight(static_cast<qint16>(old->Height));
    TKClass_MaskPages* pages = GetMaskPages();
    // Existing pages go first, so converting into a mask that is already filled does not append to
    // it.
    pages->FreeAll();
    for (qsizetype p = 0; p < old->PageCount(); ++p) {
        const TMaske* oldPage = old->Page(p);
        TKClass_MaskPage* page = pages->AddPage();
        page->SetName(oldPage->Name);
        for (qsizetype i = 0; i < oldPage->ItemCount(); ++i)
            TK_Mask_impl::convertEntry(*oldPage->Item(i), *page->GetMaskItems());
    }
}
