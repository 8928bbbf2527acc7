// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_LocTypes.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"

// Texts whose code page the reader decides per text (text mode 2).
namespace KL3_LocTypes_impl {
namespace {
constexpr quint8 kDetectTextMode = 2;
} // namespace
} // namespace KL3_LocTypes_impl

void TLTO_TblFldEntry::Load(TSReader& reader)
{
    FldName = reader.ReadString();
    FldType = ReadOldChar8(reader);
    FldUnits1 = reader.ReadByte();
    FldUnits2 = reader.ReadByte();
    FldCnt = reader.ReadByte();
    FldOpt = reader.ReadInt32();
    FldLong = reader.ReadString();
    FldDict = reader.ReadString();
    FldGroup = reader.ReadString();
    FldUnit = reader.ReadString();
    FldFormat = reader.ReadString();
    FldDefault = reader.ReadString();
}

void TLTO_TblFldEntry::Assign(const TKBaseObject* source)
{
    // A source of a derived class passes too, but just the fields declared in TLTO_TblFldEntry are
    // copied.
    const auto* entry = source && source->InheritsFrom(ClassOf<TLTO_TblFldEntry>())
        ? static_cast<const TLTO_TblFldEntry*>(source)
        : nullptr;
    // A null source also ends here; the message then says "nil" instead of asking the source for
    // its class name.
    if (!entry) {
        throw EKolvexError::CreateStr(QStringLiteral("Cannot assign a %1 to a %2.")
                                          .arg(source ? source->ClassName() : QStringLiteral("nil"), ClassName()));
    }
    if (entry == this)
        return;
    FldName = entry->FldName;
    FldType = entry->FldType;
    FldUnits1 = entry->FldUnits1;
    FldUnits2 = entry->FldUnits2;
    FldCnt = entry->FldCnt;
    FldOpt = entry->FldOpt;
    FldLong = entry->FldLong;
    FldDict = entry->FldDict;
    FldGroup = entry->FldGroup;
    FldUnit = entry->FldUnit;
    FldFormat = entry->FldFormat;
    FldDefault = entry->FldDefault;
}

// Restricts the items to one class while the collection is read, which is what the unchecked cast
// in Item() relies on.
TKBaseObject* TLTO_StrEntrys::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TLTO_TblFldEntry>());
}

// The parameter order differs from the stored order, and the first and last parameters are both
// texts, so swapping them would compile unnoticed.
TKOwned<TLTO_GenericDes> TLTO_GenericDes::Create(const QString& descriptor, qint32 options, const QString& displayName)
{
    TKOwned<TLTO_GenericDes> des(new TLTO_GenericDes());
    des->Descriptor = descriptor;
    des->LT_Options = options;
    des->DisplayName = displayName;
    return des;
}

void TLTO_GenericDes::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    LT_Options = reader.ReadInt32();
}

void TLTO_LocTypeVar::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    {
        // The guard's block covers the display name alone; VarValue below is read in the mode that
        // was active before.
        TStreamTextModeGuard mode(KL3_LocTypes_impl::kDetectTextMode);
        DisplayName = reader.ReadString();
    }
    VarOptions = reader.ReadInt32();
    VarValue = reader.ReadString();
}

// Defined here because the header only forward-declares TStringList, and destroying the unique_ptr
// member needs the complete type.
TLTO_LocType::TLTO_LocType() = default;
TLTO_LocType::~TLTO_LocType() = default;

void TLTO_LocType::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    {
        TStreamTextModeGuard mode(KL3_LocTypes_impl::kDetectTextMode);
        DisplayName = reader.ReadString();
    }
    LTypeOptions = reader.ReadInt32();
    LocTables = ReadOldStrList69(reader);
    LocVars = GetOldColl(reader, ClassOf<TLTO_LocTypeVar>());
}

void TLTO_LocStrs::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    // The language that determines the decoding is stored three fields later, so the bytes are
    // kept raw and decoded once LocStrTrc is known.
    const QByteArray displayName = reader.ReadAnsiString();
    LocStrOptions = reader.ReadInt32();
    LocStrTyp = reader.ReadInt32();
    LocStrTrc = reader.ReadByte();
    DisplayName = DecodeLanguageText(displayName, LocStrTrc);
    LocStrInv = reader.ReadShortDescriptor();
    // Lives until the end of the method, so the field entries are read in the mode of this
    // structure's language. Declaring it earlier would change how LocStrInv is read.
    TStreamTextModeGuard mode(CyrillicTextMode(LocStrTrc));
    LocStrDes = GetOld<TLTO_StrEntrys>(reader);
}

void TLTO_LTP::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_ObjectTypes);
    // Object types come before table structures in the stream; either collection can be null,
    // which LocTypeCount() and LocStrsCount() report as 0.
    LTP_LocTypes = GetOldColl(reader, ClassOf<TLTO_LocType>());
    LTP_LocTabTy = GetOldColl(reader, ClassOf<TLTO_LocStrs>());
}

TLTO_LocStrs* TLTO_LTP::LTPTableStructureByType(qint32 kind) const
{
    TLTO_LocStrs* first = nullptr;
    TLTO_LocStrs* lastMain = nullptr;
    for (qsizetype i = 0; i < LocStrsCount(); ++i) {
        TLTO_LocStrs* strs = LocStrs(i);
        if (strs->LocStrTyp != kind)
            continue;
        // Only the first match can end the search early. After a first match that is not a main
        // table the loop runs to the end, so a later main table replaces an earlier one.
        if (!first) {
            if (strs->IsMainTab())
                return strs;
            first = strs;
        }
        if (strs->IsMainTab())
            lastMain = strs;
    }
    // With matches A (not main), B (main) and C (main) the result is C. With A main it would have
    // been A, and with no main table at all it is A.
    return lastMain ? lastMain : first;
}

TLTO_MaskList::TLTO_MaskList() = default;
TLTO_MaskList::~TLTO_MaskList() = default;

void TLTO_MaskList::Load(TSReader& reader)
{
    Gen_Desc = reader.ReadDescriptor();
    Masken = ReadOldStrList69(reader);
}

void TLTO_MaskReg::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_MaskRegistration);
    {
        // Detection applies to the mask types and ends with the block, before the mask lists are
        // read.
        TStreamTextModeGuard mode(KL3_LocTypes_impl::kDetectTextMode);
        LTP_MaskTypes = GetOldColl(reader, ClassOf<TLTO_GenericDes>());
    }
    LTP_MaskList = GetOldColl(reader, ClassOf<TLTO_MaskList>());
}

// ---------------------------------------------------------------------------------------------

QString TPJO_BasicPrjParam::ChooseDBIdent(const QString& a, const QString& c)
{
    // The empty tests come first, so the comparison below deals with two non-empty texts. If both
    // are empty the result is empty.
    if (c.isEmpty())
        return a;
    if (a.isEmpty())
        return c;
    // With A "X_PDB_1" and C "D:\data" the result is C; with C "data" it is A, since C has no
    // backslash.
    if (c.contains(u'\\') && (a.contains(QLatin1StringView("LocDataBase")) || a.contains(QLatin1StringView("_PDB_"))))
        return c;
    return a;
}

void TPJO_BasicPrjParam::Load(TSReader& reader)
{
    // Results that are not kept still have to be read, because each read moves the stream on to
    // the next field.
    reader.ReadByte();
    const QString a = reader.ReadString();
    reader.ReadString();
    const QString c = reader.ReadString();
    reader.ReadByte();
    reader.ReadByte();
    PrjId = reader.ReadString6();
    PrjName = reader.ReadString40();
    PrjAlias = reader.ReadString40();
    PrjType = ReadOldChar8(reader);
    PrjOpt = reader.ReadInt32();
    PrjAutor = reader.ReadString20();
    PrjDate = reader.ReadDouble();
    // The two candidate texts are not stored in the object; just the chosen one survives the load.
    DBIdent = ChooseDBIdent(a, c);
}

// Together with the renewal in Load this keeps ExtPrjInfo non-null, unless a caller resets the
// public member.
TPJO_PrjID::TPJO_PrjID()
    : ExtPrjInfo(std::make_unique<TStringList>())
{
}

TPJO_PrjID::~TPJO_PrjID() = default;

TKOwned<TPJO_PrjID> TPJO_PrjID::Create()
{
    return TKOwned<TPJO_PrjID>(new TPJO_PrjID());
}

void TPJO_PrjID::Load(TSReader& reader)
{
    TPJO_BasicPrjParam::Load(reader);
    // The list is not part of the stored record. Replacing it drops entries added before the load
    // and invalidates pointers to the old list.
    ExtPrjInfo = std::make_unique<TStringList>();
}

// Leaves ExtPrjInfo as it is, so entries already in it remain beside the new project values.
void TPJO_PrjID::FillFromV2PrjParams(const TPJO_BasicPrjParam& record)
{
    PrjId = record.PrjId;
    PrjName = record.PrjName;
    PrjAlias = record.PrjAlias;
    PrjType = record.PrjType;
    PrjOpt = record.PrjOpt;
    PrjAutor = record.PrjAutor;
    PrjDate = record.PrjDate;
    DBIdent = record.DBIdent;
}

// ---------------------------------------------------------------------------------------------

void RegisterOldLocTypeClasses()
{
    // The ids must match the stored ones, and the classes have to be registered before a stream
    // that contains them is read. TPJO_PrjID has its own id although it reads the same fields as
    // its base.
    RegisterStreamClass<TLTO_TblFldEntry>(2070);
    RegisterStreamClass<TLTO_StrEntrys>(2071);
    RegisterStreamClass<TLTO_GenericDes>(2073);
    RegisterStreamClass<TLTO_LocType>(2076);
    RegisterStreamClass<TLTO_LocStrs>(2080);
    RegisterStreamClass<TLTO_LTP>(2081);
    RegisterStreamClass<TLTO_MaskList>(2082);
    RegisterStreamClass<TLTO_MaskReg>(2083);
    RegisterStreamClass<TLTO_LocTypeVar>(2084);
    RegisterStreamClass<TPJO_BasicPrjParam>(2085);
    RegisterStreamClass<TPJO_PrjID>(2086);
}
