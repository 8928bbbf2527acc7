// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_MeasurementDescription.h"

#include "core/collections/TStringList.h"

namespace KL3_MeasurementDescription_impl {
namespace {

// Reads the old measurement description: inventory types first, then data types with their groups,
// parameters and shortcut. The two halves are linked by the process-wide list of Cyrillic data
// types. TIVO_INV::Load fills it from the inventory types whose language is Cyrillic, and each
// data type then looks itself up there to choose the text mode for its own texts. The list must
// therefore be created before the load; without it no data type switches to the Cyrillic mode.
// Parts that older versions lack get empty defaults.
IKolvexInvTypeLanguages& defaultLanguages()
{
    static IKolvexInvTypeLanguages instance;
    return instance;
}

IKolvexInvTypeLanguages* gInstalled = nullptr;
std::unique_ptr<TStringList> gCyrillicDataTypes;

quint8 descriptionVersion()
{
    return OldStreamLVLo(osf_MeasurementDescription);
}

} // namespace
} // namespace KL3_MeasurementDescription_impl

bool IKolvexInvTypeLanguages::ObjectTypeDefinitionsLoaded() const
{
    return false;
}

int IKolvexInvTypeLanguages::FindInvTypeLanguage(const QString&) const
{
    return -1;
}

IKolvexInvTypeLanguages& KolvexInvTypeLanguages()
{
    using namespace KL3_MeasurementDescription_impl;
    return gInstalled ? *gInstalled : defaultLanguages();
}

void InstallKolvexInvTypeLanguages(IKolvexInvTypeLanguages* service)
{
    KL3_MeasurementDescription_impl::gInstalled = service;
}

TStringList* CyrillicDataTypes()
{
    return KL3_MeasurementDescription_impl::gCyrillicDataTypes.get();
}

void CreateCyrillicDataTypes()
{
    // The list is set up completely before it replaces a held one, which is freed by the
    // assignment; pointers from an earlier CyrillicDataTypes() call are then invalid. With
    // dupIgnore, a data type shared by several inventory types is entered once.
    auto list = std::make_unique<TStringList>();
    list->SetSorted(true);
    list->SetDuplicates(TStringList::dupIgnore);
    KL3_MeasurementDescription_impl::gCyrillicDataTypes = std::move(list);
}

void FreeCyrillicDataTypes()
{
    KL3_MeasurementDescription_impl::gCyrillicDataTypes.reset();
}

bool IsCyrillicDataType(const QString& descriptor)
{
    // Find needs a variable for the position; only its yes or no is used here.
    qsizetype index = 0;
    const TStringList* list = CyrillicDataTypes();
    return list && list->Find(descriptor, index);
}

// ---------------------------------------------------------------------------------------------

TKOwned<TBAO_ShortCut> TBAO_ShortCut::Create(bool shift, const QString& letter, bool alt, bool ctrl)
{
    TKOwned<TBAO_ShortCut> shortCut(new TBAO_ShortCut());
    shortCut->Shift = shift;
    shortCut->Letter = letter;
    shortCut->Alt = alt;
    shortCut->Ctrl = ctrl;
    return shortCut;
}

void TBAO_ShortCut::Load(TSReader& reader)
{
    // The stored order is Shift, Ctrl, Alt, Letter and differs from the parameter order of Create,
    // which takes the letter second and Ctrl last.
    Shift = reader.ReadBoolean();
    Ctrl = reader.ReadBoolean();
    Alt = reader.ReadBoolean();
    Letter = reader.ReadString();
}

void TIVO_GenericDes::LoadGenericPart(TSReader& reader)
{
    IV_Desc = reader.ReadShortDescriptor();
    IV_Name = reader.ReadString();
    IV_Options = reader.ReadInt32();
}

void TIVO_GenericDes::Load(TSReader& reader)
{
    LoadGenericPart(reader);
}

TIVO_INVTYP::TIVO_INVTYP() = default;
TIVO_INVTYP::~TIVO_INVTYP() = default;

void TIVO_INVTYP::Load(TSReader& reader)
{
    LoadGenericPart(reader);
    DatTypes = ReadOldStrList69(reader);
}

TIVO_ExtField::TIVO_ExtField()
    : Properties(std::make_unique<TStringList>())
{
}

TIVO_ExtField::~TIVO_ExtField() = default;

TKOwned<TIVO_ExtField> TIVO_ExtField::Create()
{
    TKOwned<TIVO_ExtField> field(new TIVO_ExtField());
    field->FieldObj.reset(new TLTO_TblFldEntry());
    return field;
}

void TIVO_ExtField::Load(TSReader& reader)
{
    OrgName = reader.ReadString();
    OrgUnit = reader.ReadString();
    ExtTabField.clear();
    // Version 1 has only the original name and unit before the field object. The other members are
    // reset, so loading into a used object leaves no old values.
    if (KL3_MeasurementDescription_impl::descriptionVersion() > 1) {
        ExtTabName = reader.ReadString();
        ExtTabUnit = reader.ReadString();
        Properties = ReadOldStrList70(reader);
        Param_ID = reader.ReadInt32();
    } else {
        ExtTabName.clear();
        ExtTabUnit.clear();
        Properties = std::make_unique<TStringList>();
        Param_ID = 0;
    }
    FieldObj = GetOld<TLTO_TblFldEntry>(reader);
}

void TIVO_STFGRP::Load(TSReader& reader)
{
    LoadGenericPart(reader);
    STF_Tab = reader.ReadDescriptor();
    STF_CNT = reader.ReadInt16();
    if (KL3_MeasurementDescription_impl::descriptionVersion() > 0) {
        STF_Fields = GetOldColl(reader, ClassOf<TIVO_ExtField>());
        return;
    }
    // Plain field definitions: each becomes a parameter whose field object is a copy.
    const TKOwned<TColl> fields = GetOldColl(reader, ClassOf<TLTO_TblFldEntry>());
    STF_Fields = NewOldColl();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        // Create supplies the field object that Assign writes into. A copy is needed because the
        // collection just read is freed at the end of this method; release() hands the new
        // parameter to STF_Fields.
        TKOwned<TIVO_ExtField> field = TIVO_ExtField::Create();
        field->FieldObj->Assign(fields->At(i));
        STF_Fields->Insert(field.release());
    }
}

void TIVO_DATTYP::Load(TSReader& reader)
{
    // LoadGenericPart is not used here, because the text mode depends on the descriptor and must
    // be set before the name is read.
    IV_Desc = reader.ReadShortDescriptor();
    const bool cyrillic = IsCyrillicDataType(IV_Desc);
    // The guard lives to the end of the method, so groups, parameters and the shortcut are read in
    // the same mode as the name. A data type not in the list keeps the current mode.
    TStreamTextModeGuard mode(cyrillic ? 1 : StreamTextMode());
    IV_Name = reader.ReadString();
    IV_Options = reader.ReadInt32();
    STF_GRPS = GetOldColl(reader, ClassOf<TIVO_STFGRP>());
    if (KL3_MeasurementDescription_impl::descriptionVersion() > 2)
        ShortCut = GetOld<TBAO_ShortCut>(reader);
    else
        ShortCut = TBAO_ShortCut::Create(false, QString(), false, false);
}

void TIVO_INV::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_MeasurementDescription);
    {
        // The inner block limits mode 2 to the inventory types; the data types below choose their
        // own mode.
        TStreamTextModeGuard mode(2);
        INV_InvTypes = GetOldColl(reader, ClassOf<TIVO_INVTYP>());
    }
    TStringList* cyrillic = CyrillicDataTypes();
    const IKolvexInvTypeLanguages& languages = KolvexInvTypeLanguages();
    // This must run between the two collections: it needs the loaded inventory types, and
    // TIVO_DATTYP::Load queries the list while INV_DatTypes is read.
    if (cyrillic && languages.ObjectTypeDefinitionsLoaded()) {
        for (qsizetype i = 0; i < InvTypeCount(); ++i) {
            const TIVO_INVTYP* invType = InvType(i);
            if (invType->DatTypes && languages.FindInvTypeLanguage(invType->IV_Desc) == CyrillicLanguage)
                cyrillic->AddStrings(*invType->DatTypes);
        }
    }
    INV_DatTypes = GetOldColl(reader, ClassOf<TIVO_DATTYP>());
}

// ---------------------------------------------------------------------------------------------

void RegisterOldInputViewClasses()
{
    RegisterStreamClass<TIVO_GenericDes>(2100);
    RegisterStreamClass<TIVO_STFGRP>(2101);
    RegisterStreamClass<TIVO_DATTYP>(2102);
    RegisterStreamClass<TIVO_INVTYP>(2103);
    RegisterStreamClass<TIVO_INV>(2104);
    RegisterStreamClass<TIVO_ExtField>(2118);
    RegisterStreamClass<TBAO_ShortCut>(2150);
}
