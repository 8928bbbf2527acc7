// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_GraphicDocuments.h"

namespace KL3_GraphicDocuments_impl {
namespace {

// Loads old graphic documents and layout lists, and tells which of their items the conversion does
// not cover. A layout list holds whole documents, and a document holds its elements, then layers,
// projection and section or plan parameters, some of them depending on the version read from the
// stream header. The header must therefore be read first, and the stream classes must be
// registered before objects are loaded by id. CollectOldItemsNotConverted walks a loaded document
// and checks both the stored kind and the actual class.
template <class T>
bool isA(const TKBaseObject& object)
{
    // Derived classes count as well, so a subclass of the expected element passes the conversion
    // tests below.
    return object.InheritsFrom(ClassOf<T>());
}

} // namespace
} // namespace KL3_GraphicDocuments_impl

using KL3_GraphicDocuments_impl::isA;

void TKLO_Layer::Load(TSReader& reader)
{
    Number = reader.ReadByte();
    Name = reader.ReadString();
    Options = reader.ReadInt32();
    ObjCount = reader.ReadWord16();
}

TKBaseObject* TKLO_Layers::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TKLO_Layer>());
}

int TKLO_Layers::Compare(const QString& key1, const QString& key2) const
{
    // Names that differ only in case, such as "Plan" and "plan", are different keys.
    return key1.compare(key2, Qt::CaseSensitive);
}

QString TKLO_Layers::KeyOf(TKBaseObject* item) const
{
    // The cast is unchecked and relies on the list holding TKLO_Layer items, the class GetItem
    // asks for.
    return static_cast<TKLO_Layer*>(item)->Name;
}

void TKLO_Unit::Load(TSReader& reader)
{
    Faktor = reader.ReadReal();
    ProjectionUnitName = reader.ReadString();
}

TKBaseObject* TKLO_Units::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TKLO_Unit>());
}

int TKLO_Units::Compare(TSortKey key1, TSortKey key2) const
{
    const double a = *static_cast<const double*>(key1);
    const double b = *static_cast<const double*>(key2);
    // The order is reversed, so larger factors come first: comparing 1.0 with 10.0 gives 1, which
    // puts 10.0 ahead. Equal factors give 0.
    return a > b ? -1 : (a < b ? 1 : 0);
}

TSortKey TKLO_Units::KeyOf(TKBaseObject* item) const
{
    // The key is the address of the item's own field, not a copy. It is valid as long as the item
    // lives, and Compare depends on it pointing to a double.
    return &static_cast<TKLO_Unit*>(item)->Faktor;
}

void TKLO_PrjSystem::Load(TSReader& reader)
{
    // Fetched once and handed to each ReadGraphInt call, so the four integers of this record are
    // read under the same version.
    const TSTMVersion version = GraphVersion();
    PrjParams.PapX = ReadGraphInt(reader, version);
    PrjParams.PapY = ReadGraphInt(reader, version);
    PrjParams.WldX = reader.ReadExtended();
    PrjParams.WldY = reader.ReadExtended();
    PrjParams.WldXS = reader.ReadExtended();
    PrjParams.WldYS = reader.ReadExtended();
    PrjParams.ToRight = reader.ReadBoolean();
    PrjParams.ToDown = reader.ReadBoolean();
    PrjParams.IsOn = reader.ReadBoolean();
    PageParams.PageFormat = reader.ReadByte();
    PageParams.PageOrient = reader.ReadByte();
    PageParams.PageFX = ReadGraphInt(reader, version);
    PageParams.PageFY = ReadGraphInt(reader, version);
    DefFaktor = reader.ReadReal();
    DefUnit = reader.ReadString();
    // Both lists have the same class, so only their order in the stream tells position units from
    // size units.
    PosUnits = GetOld<TKLO_Units>(reader);
    SizeUnits = GetOld<TKLO_Units>(reader);
}

// ---------------------------------------------------------------------------------------------

TKBaseObject* TKL_Coll::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TKLO_EBasis>());
}

void TKL_Coll::Load(TSReader& reader)
{
    // Must come first: the version tests further down, and those inside the elements, use the
    // graphic record that belongs to this header.
    ReadOldStreamHeader(reader, osf_Graphic);
    IsInserted = false;
    Precision = reader.ReadByte();
    LListID = reader.ReadInt16();
    LayoutType = reader.ReadByte();
    reader.Read(Reserved, ReservedSize);
    PrepareLoad();
    // The count stands directly before the items, and exactly that many are read; a count of 0
    // goes straight on to LongName.
    const qint32 count = ReadItemCount(reader);
    for (qint32 i = 0; i < count; ++i)
        Insert(GetItem(reader));
    LongName = reader.ReadString();
    ActLayer = reader.ReadByte();
    GraphLayer = GetOld<TKLO_Layers>(reader);
    PrjSystem = GetOld<TKLO_PrjSystem>(reader);
    // Parts added by later versions are read only where the stream holds them. A 0.2 graph reads
    // the section parameters, gets default plan parameters and has no AttributeDef.
    if (GraphVersionAbove(0, 1))
        SchnittParams = GetOld<TKLO_Schnitt>(reader);
    else
        SchnittParams.reset(new TKLO_Schnitt());
    if (GraphVersionAbove(0, 3))
        PlanParams = GetOld<TKLO_Plan>(reader);
    else
        PlanParams.reset(new TKLO_Plan());
    // Cleared first because older graphs have no such object, and one from an earlier load must
    // not remain.
    AttributeDef.reset();
    if (GraphVersionAbove(0, 13))
        AttributeDef = GetOld<TSObject>(reader);
}

// ---------------------------------------------------------------------------------------------

void TKL_LayoutGroup::Load(TSReader& reader)
{
    GroupName = reader.ReadString();
    LayoutIDs = GetOldColl(reader, ClassOf<TInt16Obj>());
}

void TKL_LayoutReport::Load(TSReader& reader)
{
    ReportName = reader.ReadString();
    LayoutIDs = GetOldColl(reader, ClassOf<TInt16Obj>());
}

void TKL_LayoutImage::Load(TSReader& reader)
{
    ImageName = reader.ReadString();
    // Version tests inside the picture, such as the one for the JPEG kind byte, look at the
    // graphic record and not at the layout list's version.
    ReadPictParam(reader, Image);
}

void TKL_LayoutList::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_LayoutList);
    CodeWord1 = reader.ReadByte();
    LayoutList = GetOldColl(reader, ClassOf<TKL_Coll>());
    // Stored after the documents in all versions, so it is read before the version test.
    CodeWord2 = reader.ReadByte();
    // True above 0.12: 0.13 and 1.0 read the three lists, 0.12 does not. The test names the layout
    // list's record, as the documents read just before carry graphic headers of their own.
    if (OldStreamLVHi(osf_LayoutList) > 0 || OldStreamLVLo(osf_LayoutList) > 12) {
        LayoutGroups = GetOldColl(reader, ClassOf<TKL_LayoutGroup>());
        LayoutReports = GetOldColl(reader, ClassOf<TKL_LayoutReport>());
        LayoutImages = GetOldColl(reader, ClassOf<TKL_LayoutImage>());
    } else {
        // Older lists get empty collections in place of null, so later code can walk them in the
        // same way.
        LayoutGroups = NewOldColl();
        LayoutReports = NewOldColl();
        LayoutImages = NewOldColl();
    }
}

// ---------------------------------------------------------------------------------------------

bool OldTopLevelItemConverts(const TKLO_EBasis& item)
{
    // The kind alone is not enough, since it is a stored byte: the object must also have the class
    // that the conversion expects for it. Single elements at this level, such as KLOT_ERectangle,
    // fall to the default and do not convert.
    switch (item.Ident) {
    case KLOT_EGroup:
    case KLOT_Rectangle:
    case KLOT_Ellipse:
    case KLOT_Circle:
    case KLOT_Text:
    case KLOT_Line:
    case KLOT_PolyLine:
    case KLOT_Picture:
    case KLOT_Symbol:
        return isA<TKLO_EGroup>(item);
    case KLOT_SObjectFrame:
        return isA<TKLO_Profil>(item);
    default:
        return false;
    }
}

bool OldElementConverts(const TKLO_EBasis& element)
{
    switch (element.Ident) {
    case KLOT_ERectangle: return isA<TKLO_ERectangle>(element);
    case KLOT_EEllipse: return isA<TKLO_EEllipse>(element);
    case KLOT_ECircle: return isA<TKLO_ECircle>(element);
    case KLOT_EText:
    case KLOT_ESCText: return isA<TKLO_EText>(element);
    case KLOT_ELine: return isA<TKLO_ELine>(element);
    case KLOT_EPolyLine: return isA<TKLO_EPolyline>(element);
    case KLOT_EPicture: return isA<TKLO_EPicture>(element);
    case KLOT_ESymbol: return isA<TKLO_ESymbol>(element);
    case KLOT_EVarPict: return isA<TKLO_EVarPict>(element);
    case KLOT_EKGL: return isA<TKLO_EKGL>(element);
    case KLOT_EDinCol: return isA<TKLO_EDinCol>(element);
    case KLOT_EAusbau: return isA<TKLO_EAusbau>(element);
    case KLOT_EProben: return isA<TKLO_EProben>(element);
    case KLOT_EGrundW: return isA<TKLO_EGrundW>(element);
    case KLOT_ESonder: return isA<TKLO_ESonder>(element);
    case KLOT_EMSkala: return isA<TKLO_EMSkala>(element);
    case KLOT_ESondi: return isA<TKLO_ESondi>(element);
    case KLOT_ELTable: return isA<TKLO_ELTable>(element);
    // Group kinds end here too, so a KLOT_EGroup nested inside another group counts as not
    // converted.
    default: return false;
    }
}

QList<TKL_OType> CollectOldItemsNotConverted(const TKL_Coll& document)
{
    QList<TKL_OType> kinds;
    for (qsizetype i = 0; i < document.Count(); ++i) {
        const TKLO_EBasis* item = document.Item(i);
        if (!OldTopLevelItemConverts(*item)) {
            kinds.append(item->Ident);
            // A rejected item is listed once by its own kind and its elements are not examined,
            // since it may not be a group at all.
            continue;
        }
        // This unchecked cast holds only while OldTopLevelItemConverts accepts nothing but
        // TKLO_EGroup and classes derived from it. A new case there must keep to that.
        const auto* group = static_cast<const TKLO_EGroup*>(item);
        for (qsizetype k = 0; k < group->ElementCount(); ++k) {
            if (!OldElementConverts(*group->Element(k)))
                kinds.append(group->Element(k)->Ident);
        }
    }
    // Kinds repeat, one entry per item in document order: three failing texts give three entries.
    // An empty list means that everything converts.
    return kinds;
}

// ---------------------------------------------------------------------------------------------

void RegisterOldGraphicClasses()
{
    // The numbers are the class ids found in the streams, so they must stay as they are. The
    // picture ids 1560 and 1561 are registered separately by RegisterPictureStreamClasses.
    RegisterStreamClass<TSBitmap>(1559);
    RegisterStreamClass<TKL_Coll>(3000);
    RegisterStreamClass<TKLO_Layer>(3001);
    RegisterStreamClass<TKLO_Layers>(3002);
    RegisterStreamClass<TKLO_PrjSystem>(3003);
    RegisterStreamClass<TKLO_Unit>(3004);
    RegisterStreamClass<TKLO_Units>(3005);
    RegisterStreamClass<TKL_LayoutList>(3006);
    RegisterStreamClass<TKL_LayoutGroup>(3007);
    RegisterStreamClass<TKL_LayoutReport>(3008);
    RegisterStreamClass<TKL_LayoutImage>(3009);
    RegisterOldGraphicElementClasses();
    RegisterOldColumnElementClasses();
    RegisterOldSectionClasses();
    RegisterOldChartClasses();
}
