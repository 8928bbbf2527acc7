// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_DataTypeOptions.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/legacy/KL3_Methods.h"
#include "core/legacy/KL3_Selections.h"

namespace KL3_DataTypeOptions_impl {
namespace {
// Loads the stored data-type options as a tree: the root TDTO_DTOptions reads the stream header,
// then sets of options, their data types, and for each data type the collections of field lists,
// filters, colour schemes, formulas and plausibility rules. TDTO_DatType and TDTO_FieldList take
// the version from the record of osf_DataTypeOptions through this function, so the header must
// come first. Members are read strictly in stored order.
quint8 optionsVersion()
{
    return OldStreamLVLo(osf_DataTypeOptions);
}
} // namespace
} // namespace KL3_DataTypeOptions_impl

TDTO_FieldList::TDTO_FieldList() = default;
TDTO_FieldList::~TDTO_FieldList() = default;

void TDTO_FieldList::Load(TSReader& reader)
{
    FD_Name = reader.ReadString();
    FD_Fields = ReadOldStrList70(reader);
    FD_Options = reader.ReadInt32();
    // The flag is the last member and is stored from version 3 on. Reading it in a version 2
    // stream would consume the first byte of whatever follows the field list.
    FD_Standard = KL3_DataTypeOptions_impl::optionsVersion() > 2 ? reader.ReadBoolean() : false;
}

TDTO_Filter::TDTO_Filter() = default;
TDTO_Filter::~TDTO_Filter() = default;

void TDTO_Filter::Load(TSReader& reader)
{
    FL_Name = reader.ReadString();
    FL_Expressions = ReadOldStrList70(reader);
    FL_Options = reader.ReadInt32();
}

TDTO_ColorSheme::TDTO_ColorSheme() = default;
TDTO_ColorSheme::~TDTO_ColorSheme() = default;

void TDTO_ColorSheme::Load(TSReader& reader)
{
    CS_Name = reader.ReadString();
    CS_Colors = ReadOldStrList70(reader);
    CS_Options = reader.ReadInt32();
}

void TDTO_CalcFormula::Load(TSReader& reader)
{
    CF_Name = reader.ReadString();
    CF_Formula = reader.ReadString();
    CF_Options = reader.ReadInt32();
}

void TDTO_Plausibility::Load(TSReader& reader)
{
    PL_Name = reader.ReadString();
    PL_Expression = reader.ReadString();
    PL_Message = reader.ReadString();
    PL_Options = reader.ReadInt32();
}

void TDTO_DatType::Load(TSReader& reader)
{
    const quint8 version = KL3_DataTypeOptions_impl::optionsVersion();
    IV_Desc = reader.ReadShortDescriptor();
    // The descriptor decides the text mode, so it is read before the guard exists. The guard lives
    // to the end of Load and thus covers the texts of all nested collections; for other data types
    // the current mode stays in force.
    TStreamTextModeGuard mode(IsCyrillicDataType(IV_Desc) ? 1 : StreamTextMode());
    Fields.reset();
    if (version > 0)
        Fields = GetOldColl(reader, ClassOf<TDTO_FieldList>());
    // Covers both version 0, which stores no field lists, and a collection stored as none.
    if (!Fields)
        Fields = NewOldColl();
    // Filters, Colors and Formeln are read in all versions but get no empty substitute, unlike
    // Fields and Plausibs, so users must be prepared for none.
    Filters = GetOldColl(reader, ClassOf<TDTO_Filter>());
    Colors = GetOldColl(reader, ClassOf<TDTO_ColorSheme>());
    Formeln = GetOldColl(reader, ClassOf<TDTO_CalcFormula>());
    // Plausibility rules are stored from version 2 on, behind the formulas.
    if (version > 1)
        Plausibs = GetOldColl(reader, ClassOf<TDTO_Plausibility>());
    if (!Plausibs)
        Plausibs = NewOldColl();
}

void TDTO_SetOfOptions::Load(TSReader& reader)
{
    SO_Name = reader.ReadString();
    SO_DTOptions = GetOldColl(reader, ClassOf<TDTO_DatType>());
    SO_Options = reader.ReadInt32();
}

void TDTO_DTOptions::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_DataTypeOptions);
    SetsOfOptions = GetOldColl(reader, ClassOf<TDTO_SetOfOptions>());
}

// Also registers the TIVO_ and TSVO_ classes declared in the other included headers. The ids are
// part of the stored format and do not follow the nesting of the classes: TDTO_DatType is 2123,
// its field lists 2126 and its plausibility rules 2134.
void RegisterOldDataTypeClasses()
{
    RegisterStreamClass<TDTO_Filter>(2120);
    RegisterStreamClass<TDTO_ColorSheme>(2121);
    RegisterStreamClass<TDTO_CalcFormula>(2122);
    RegisterStreamClass<TDTO_DatType>(2123);
    RegisterStreamClass<TDTO_SetOfOptions>(2124);
    RegisterStreamClass<TDTO_DTOptions>(2125);
    RegisterStreamClass<TDTO_FieldList>(2126);
    RegisterStreamClass<TIVO_Methode>(2127);
    RegisterStreamClass<TIVO_DatTypMethoden>(2128);
    RegisterStreamClass<TIVO_Methoden>(2129);
    RegisterStreamClass<TIVO_Selector>(2130);
    RegisterStreamClass<TIVO_DatSelection>(2131);
    RegisterStreamClass<TIVO_Selections>(2132);
    RegisterStreamClass<TSVO_InvID>(2133);
    RegisterStreamClass<TDTO_Plausibility>(2134);
}
