/*
 * Describes coordinate systems and converts points between them with PROJ. A system is a shared,
 * unchanging TData record that holds no PROJ object; each thread builds its own PROJ objects from
 * the definition when first needed and keeps them under the record's id. The To functions first
 * decide whether a conversion is possible or needed, and Transform then does it. They return false
 * when a system does not qualify and leave the point alone, whereas a conversion that PROJ cannot
 * do raises EKolvexError. Points go in with easting or longitude first.
 */
#include "graphics/coordinates/TEGISCoordinateSystem.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMutex>

#include <proj.h>

#include <cmath>

using namespace Qt::StringLiterals;

// What a system is: its definition (an "EPSG:<code>" name of the catalogue or a WKT text),
// identified by a number that is the same for equal definitions in every thread.
struct TEGISCoordinateSystem::TData {
    // Keys the per-thread tables. An "EPSG:4326" name and a WKT text of the same system are
    // different definitions and so have different ids.
    quint32 Id = 0;
    QByteArray Definition;
    bool FromWKT = false;
    // 0 when no EPSG code is known, as can happen for a system read from WKT; ToCS3D refuses such
    // a system.
    qint32 EPSG = 0;
    QString Name;
    bool Geographic = false;
    QString UnitName;
};

namespace TEGISCoordinateSystem_impl {
namespace {

constexpr quint16 kMsgNoTransformation = 12521;
constexpr quint16 kMsgPointNotTransformed = 12522;

// The identifiers of the definitions seen in this run (0 is the unknown system's).
quint32 DefinitionId(const QByteArray& Definition)
{
    static QMutex mutex;
    static QHash<QByteArray, quint32> ids;
    // The table is shared by the threads, so search and insertion have to happen under one lock;
    // otherwise two threads could give the same number to different definitions.
    const QMutexLocker lock(&mutex);
    auto found = ids.constFind(Definition);
    if (found != ids.constEnd())
        return *found;
    // Entries are never removed, so the size plus one is always a fresh number: with two
    // definitions stored, the next gets 3.
    const quint32 id = quint32(ids.size()) + 1;
    ids.insert(Definition, id);
    return id;
}

// PROJ can also create ellipsoids, datums and operations from a text; this check keeps them from
// passing as coordinate systems.
bool IsCRS(const PJ* object)
{
    switch (proj_get_type(object)) {
    case PJ_TYPE_GEOGRAPHIC_2D_CRS:
    case PJ_TYPE_GEOGRAPHIC_3D_CRS:
    case PJ_TYPE_GEODETIC_CRS:
    case PJ_TYPE_GEOCENTRIC_CRS:
    case PJ_TYPE_PROJECTED_CRS:
    case PJ_TYPE_COMPOUND_CRS:
    case PJ_TYPE_BOUND_CRS:
    case PJ_TYPE_OTHER_CRS:
        return true;
    default:
        return false;
    }
}

// The PROJ state of one thread: its context, the systems by definition id and the
// transformations by pair of ids, each created once; the catalogue's answers by code.
class TThreadProj {
public:
    // PROJ's own logging is off; failures show up as null results or as exceptions raised here.
    TThreadProj() : FContext(proj_context_create()) { proj_log_level(FContext, PJ_LOG_NONE); }
    ~TThreadProj()
    {
        // The objects belong to the context, so they go before it. Systems that could not be read
        // are stored as null, which proj_destroy accepts.
        for (PJ* transformation : std::as_const(FTransformations))
            proj_destroy(transformation);
        for (PJ* crs : std::as_const(FSystems))
            proj_destroy(crs);
        proj_context_destroy(FContext);
    }
    TThreadProj(const TThreadProj&) = delete;
    TThreadProj& operator=(const TThreadProj&) = delete;

    PJ_CONTEXT* Context() const { return FContext; }
    QHash<qint32, std::shared_ptr<const TEGISCoordinateSystem::TData>>& Catalogue() { return FCatalogue; }

    // The system of the definition (kept; none when PROJ cannot read it).
    PJ* System(const TEGISCoordinateSystem::TData& Data)
    {
        auto found = FSystems.constFind(Data.Id);
        if (found != FSystems.constEnd())
            return *found;
        PJ* crs = Create(Data.Definition, Data.FromWKT);
        // A null result is stored as well, so an unreadable definition is parsed only once per
        // thread.
        FSystems.insert(Data.Id, crs);
        return crs;
    }
    // A new system object of a definition (owned by the caller), or none.
    PJ* Create(const QByteArray& Definition, bool FromWKT)
    {
        PJ* crs = nullptr;
        if (FromWKT) {
            // Lets PROJ accept WKT that departs from the strict grammar, as texts from other
            // programs often do.
            const char* const options[] = {"STRICT=NO", nullptr};
            PROJ_STRING_LIST warnings = nullptr;
            PROJ_STRING_LIST errors = nullptr;
            crs = proj_create_from_wkt(FContext, Definition.constData(), options, &warnings, &errors);
            proj_string_list_destroy(warnings);
            proj_string_list_destroy(errors);
        } else {
            crs = proj_create(FContext, Definition.constData());
        }
        if (crs && !IsCRS(crs)) {
            proj_destroy(crs);
            crs = nullptr;
        }
        proj_context_errno(FContext);
        return crs;
    }
    // The transformation between two systems, easting or longitude first (kept); raises when
    // PROJ knows none.
    PJ* Transformation(const TEGISCoordinateSystem::TData& Source, const TEGISCoordinateSystem::TData& Target)
    {
        // The source id fills the upper 32 bits and the target id the lower, so each direction has
        // its own entry: 2 to 3 gives 8589934595, 3 to 2 gives 12884901890.
        const quint64 key = (quint64(Source.Id) << 32) | Target.Id;
        auto found = FTransformations.constFind(key);
        if (found != FTransformations.constEnd())
            return *found;
        PJ* source = System(Source);
        PJ* target = System(Target);
        PJ* raw = source && target ? proj_create_crs_to_crs_from_pj(FContext, source, target, nullptr, nullptr)
                                   : nullptr;
        // The authority's axis order may put latitude first, as EPSG:4326 does. Normalizing
        // returns a new object with easting or longitude first, which callers of Transform and
        // Extent rely on; the raw one is no longer needed.
        PJ* normalized = raw ? proj_normalize_for_visualization(FContext, raw) : nullptr;
        proj_destroy(raw);
        proj_context_errno(FContext);
        // Thrown before the insertion, so a missing transformation is not remembered and the next
        // call tries again.
        if (!normalized)
            throw EKolvexError::CreateResFmt(kMsgNoTransformation, {Source.Name, Target.Name});
        FTransformations.insert(key, normalized);
        return normalized;
    }

private:
    PJ_CONTEXT* FContext;
    QHash<quint32, PJ*> FSystems;
    QHash<quint64, PJ*> FTransformations;
    // A null entry marks a code that PROJ could not supply, which differs from a code not yet
    // asked for.
    QHash<qint32, std::shared_ptr<const TEGISCoordinateSystem::TData>> FCatalogue;
};

TThreadProj& ThreadProj()
{
    // A PROJ context must not be used by several threads at once, so each thread has its own,
    // released when the thread ends.
    thread_local TThreadProj state;
    return state;
}

bool IsGeographicCRS(PJ_CONTEXT* Context, const PJ* crs)
{
    PJ_TYPE type = proj_get_type(crs);
    // A bound system wraps another one together with a datum shift; the wrapped system tells
    // whether the coordinates are angles.
    if (type == PJ_TYPE_BOUND_CRS) {
        PJ* source = proj_get_source_crs(Context, crs);
        type = source ? proj_get_type(source) : PJ_TYPE_UNKNOWN;
        proj_destroy(source);
    }
    return type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
}

// The EPSG code of a system: its own identifier, else that of the catalogue's first
// equivalent system (PROJ's confidence of 70 and more means equivalent definitions); 0 when
// none.
qint32 EPSGOf(PJ_CONTEXT* Context, PJ* crs)
{
    const char* authority = proj_get_id_auth_name(crs, 0);
    // A foreign authority's code is a number in another catalogue, so it is passed over and PROJ
    // searches EPSG for an equivalent.
    if (authority && qstricmp(authority, "EPSG") == 0)
        return QByteArray(proj_get_id_code(crs, 0)).toInt();
    int* confidence = nullptr;
    PJ_OBJ_LIST* candidates = proj_identify(Context, crs, "EPSG", nullptr, &confidence);
    qint32 code = 0;
    // Only the first candidate is looked at, and its confidence has to reach the limit: 70 is
    // accepted, 25 leaves the code at 0.
    if (candidates && proj_list_get_count(candidates) > 0 && confidence && confidence[0] >= 70) {
        PJ* best = proj_list_get(Context, candidates, 0);
        code = best ? QByteArray(proj_get_id_code(best, 0)).toInt() : 0;
        proj_destroy(best);
    }
    proj_int_list_destroy(confidence);
    proj_list_destroy(candidates);
    proj_context_errno(Context);
    return code;
}

// The unit of the system's first axis ("metre", "degree", "US survey foot"); empty when PROJ
// tells none.
QString UnitNameOf(PJ_CONTEXT* Context, const PJ* crs)
{
    // Bound and compound systems have no axes of their own to ask for, so the wrapped system or
    // the first component, normally the horizontal one, is asked instead. For other types base
    // stays null and the system itself is used.
    PJ* base = nullptr;
    if (proj_get_type(crs) == PJ_TYPE_BOUND_CRS)
        base = proj_get_source_crs(Context, crs);
    else if (proj_get_type(crs) == PJ_TYPE_COMPOUND_CRS)
        base = proj_crs_get_sub_crs(Context, crs, 0);
    PJ* cs = proj_crs_get_coordinate_system(Context, base ? base : crs);
    const char* unit = nullptr;
    QString name;
    // The unit text belongs to the coordinate system object, so it is copied into the QString
    // before that object is destroyed.
    if (cs && proj_cs_get_axis_count(Context, cs) > 0 &&
        proj_cs_get_axis_info(Context, cs, 0, nullptr, nullptr, nullptr, nullptr, &unit, nullptr, nullptr) && unit)
        name = QString::fromUtf8(unit);
    proj_destroy(cs);
    proj_destroy(base);
    proj_context_errno(Context);
    return name;
}

// The crs is only read here and stays the caller's to destroy. It has to come from this thread's
// context, since the same context is used for the queries.
std::shared_ptr<const TEGISCoordinateSystem::TData> Describe(const QByteArray& Definition, bool FromWKT, PJ* crs,
                                                            qint32 EPSGCode)
{
    PJ_CONTEXT* context = ThreadProj().Context();
    auto data = std::make_shared<TEGISCoordinateSystem::TData>();
    data->Id = DefinitionId(Definition);
    data->Definition = Definition;
    data->FromWKT = FromWKT;
    data->EPSG = EPSGCode;
    data->Name = QString::fromUtf8(proj_get_name(crs));
    data->Geographic = IsGeographicCRS(context, crs);
    data->UnitName = UnitNameOf(context, crs);
    return data;
}

// Fixed notation with six decimals for the error message, so 9.5 reads "9.500000" and large
// eastings do not turn into exponents.
QString PointText(double Value) { return QString::number(Value, 'f', 6); }

} // namespace
} // namespace TEGISCoordinateSystem_impl

using namespace TEGISCoordinateSystem_impl;

TEGISCoordinateSystem::TEGISCoordinateSystem()
{
    // The unknown systems share this one record. Its id keeps the default 0, which is what
    // IsUnknown tests.
    static const std::shared_ptr<const TData> unknown = [] {
        auto data = std::make_shared<TData>();
        data->Name = u"Unknown"_s;
        return data;
    }();
    FData = unknown;
}

TEGISCoordinateSystem::TEGISCoordinateSystem(std::shared_ptr<const TData> Data) : FData(std::move(Data)) {}

TEGISCoordinateSystem TEGISCoordinateSystem::ByEPSG(qint32 EPSGCode)
{
    if (EPSGCode <= 0)
        return TEGISCoordinateSystem();
    TThreadProj& proj = ThreadProj();
    auto found = proj.Catalogue().constFind(EPSGCode);
    // A hit may be null for a code that failed earlier; it gives the unknown system without asking
    // PROJ again.
    if (found != proj.Catalogue().constEnd())
        return *found ? TEGISCoordinateSystem(*found) : TEGISCoordinateSystem();
    const QByteArray definition = "EPSG:" + QByteArray::number(EPSGCode);
    std::shared_ptr<const TData> data;
    if (PJ* crs = proj.Create(definition, false)) {
        data = Describe(definition, false, crs, EPSGCode);
        // The record keeps only the description. The PROJ object for conversions is made later by
        // System, in whichever thread needs it.
        proj_destroy(crs);
    }
    proj.Catalogue().insert(EPSGCode, data);
    return data ? TEGISCoordinateSystem(data) : TEGISCoordinateSystem();
}

TEGISCoordinateSystem TEGISCoordinateSystem::ByWKT(const QByteArray& WKT)
{
    // The trimmed text is also the key for the id, so blanks or line ends around a WKT do not make
    // a second system of it.
    const QByteArray definition = WKT.trimmed();
    // PROJ reads up to the first NUL, but the id is made from the whole array; with a NUL inside,
    // the two would disagree on what the definition is.
    if (definition.isEmpty() || definition.contains('\0'))
        return TEGISCoordinateSystem();
    TThreadProj& proj = ThreadProj();
    PJ* crs = proj.Create(definition, true);
    if (!crs)
        return TEGISCoordinateSystem();
    // The text is parsed on each call, but equal texts get the same id, so the kept systems and
    // transformations are still reused.
    const std::shared_ptr<const TData> data = Describe(definition, true, crs, EPSGOf(proj.Context(), crs));
    proj_destroy(crs);
    return TEGISCoordinateSystem(data);
}

TEGISCoordinateSystem TEGISCoordinateSystem::ByWKTFile(const QString& FileName)
{
    QFile file(FileName);
    // A WKT text is a line or a few; anything much larger is no coordinate system file.
    constexpr qint64 kMaxWKTSize = 1 << 20;
    // The limit is 1048576 bytes. A file that cannot be opened and one that is too large both give
    // the unknown system, not an error.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxWKTSize)
        return TEGISCoordinateSystem();
    QByteArray wkt = file.read(kMaxWKTSize);
    // A UTF-8 byte order mark is not white space to trimmed and would stand before the WKT
    // keyword, so it is cut off here.
    if (wkt.startsWith("\xEF\xBB\xBF"))
        wkt.remove(0, 3);
    return ByWKT(wkt);
}

TEGISCoordinateSystem TEGISCoordinateSystem::WGS84()
{
    return ByEPSG(4326);
}

qint32 TEGISCoordinateSystem::EPSG() const { return FData->EPSG; }

QString TEGISCoordinateSystem::FriendlyName() const { return FData->Name; }

QList<TEGISCoordinateSystem::TCatalogueEntry> TEGISCoordinateSystem::CatalogueSystems(bool Geographic)
{
    PJ_CONTEXT* context = ThreadProj().Context();
    PROJ_CRS_LIST_PARAMETERS* parameters = proj_get_crs_list_parameters_create();
    // Geographic systems are listed in their two-dimensional form only. The array is a local that
    // parameters merely points to, so it has to live until the query is done.
    PJ_TYPE types[] = {Geographic ? PJ_TYPE_GEOGRAPHIC_2D_CRS : PJ_TYPE_PROJECTED_CRS};
    parameters->types = types;
    parameters->typesCount = 1;
    parameters->allow_deprecated = 0;
    int count = 0;
    PROJ_CRS_INFO** list = proj_get_crs_info_list_from_database(context, "EPSG", parameters, &count);
    proj_get_crs_list_parameters_destroy(parameters);
    QList<TCatalogueEntry> entries;
    for (int i = 0; list && i < count; ++i) {
        bool ok = false;
        // Entries whose code is not a positive number are left out, because ByEPSG could not find
        // them again.
        const qint32 code = QByteArray(list[i]->code).toInt(&ok);
        if (ok && code > 0)
            entries.append({code, QString::fromUtf8(list[i]->name)});
    }
    proj_crs_info_list_destroy(list);
    proj_context_errno(context);
    return entries;
}

bool TEGISCoordinateSystem::IsUnknown() const { return FData->Id == 0; }

bool TEGISCoordinateSystem::IsGeographic() const { return FData->Geographic; }

QString TEGISCoordinateSystem::UnitName() const { return FData->UnitName; }

bool TEGISCoordinateSystem::Extent(double& MinX, double& MinY, double& MaxX, double& MaxY) const
{
    if (IsUnknown())
        return false;
    TThreadProj& proj = ThreadProj();
    PJ_CONTEXT* context = proj.Context();
    // The system kept by this thread is used, so it is not destroyed here, unlike the temporary
    // objects in ByEPSG and ByWKT.
    PJ* crs = proj.System(*FData);
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;
    if (!crs || !proj_get_area_of_use(context, crs, &west, &south, &east, &north, nullptr) || west < -1000) {
        proj_context_errno(context);
        return false;
    }
    // The area of use comes in degrees of longitude and latitude, so for EPSG:4326 it is already
    // the answer.
    if (IsGeographic() && EPSG() == 4326) {
        MinX = west;
        MinY = south;
        MaxX = east;
        MaxY = north;
        return true;
    }
    PJ* transformation = nullptr;
    try {
        transformation = proj.Transformation(*WGS84().FData, *FData);
    } catch (const EKolvexError&) {
        // For an extent, a missing transformation is an ordinary "not known", so the exception
        // ends here as false.
        return false;
    }
    // The edges of the area can become curves in the target system, so its four corners are not
    // enough. PROJ adds 21 points along each edge and takes the bounds over them all.
    const bool found = proj_trans_bounds(context, transformation, PJ_FWD, west, south, east, north, &MinX, &MinY,
                                         &MaxX, &MaxY, 21);
    proj_context_errno(context);
    return found;
}

// Returns true or raises, never false. X, Y and Z are overwritten only after the whole result has
// been checked, so on an exception the caller still has the original point.
bool TEGISCoordinateSystem::Transform(const TEGISCoordinateSystem& Target, double& X, double& Y, double& Z) const
{
    PJ* transformation = ThreadProj().Transformation(*FData, *Target.FData);
    const PJ_COORD result = proj_trans(transformation, PJ_FWD, proj_coord(X, Y, Z, 0));
    // PROJ marks a point it cannot convert with infinite coordinates, so one value that is not
    // finite rejects the point.
    if (!std::isfinite(result.xyz.x) || !std::isfinite(result.xyz.y) || !std::isfinite(result.xyz.z)) {
        // The transformation is kept for later points, so its error state is cleared before
        // raising.
        proj_errno_reset(transformation);
        throw EKolvexError::CreateResFmt(kMsgPointNotTransformed,
                                         {PointText(X), PointText(Y), FData->Name, Target.FData->Name});
    }
    X = result.xyz.x;
    Y = result.xyz.y;
    Z = result.xyz.z;
    return true;
}

bool TEGISCoordinateSystem::ToGeocs(double& X, double& Y) const
{
    // The point is converted as if at height 0, and the resulting height is dropped.
    double z = 0;
    return ToGeocs3D(X, Y, z);
}

bool TEGISCoordinateSystem::ToGeocs3D(double& X, double& Y, double& Z) const
{
    if (IsUnknown())
        return false;
    // Geographic coordinates stay in their own datum without a shift to WGS84; only other systems
    // are transformed. ToWGS3D, in contrast, converts from every system but WGS84 itself.
    if (IsGeographic())
        return true;
    return Transform(WGS84(), X, Y, Z);
}

bool TEGISCoordinateSystem::ToWGS(double& X, double& Y) const
{
    double z = 0;
    return ToWGS3D(X, Y, z);
}

bool TEGISCoordinateSystem::ToWGS3D(double& X, double& Y, double& Z) const
{
    if (IsUnknown())
        return false;
    const TEGISCoordinateSystem wgs84 = WGS84();
    // Compares ids, not EPSG codes: WGS84 given as WKT has another id and goes through a
    // transformation too.
    if (FData->Id != wgs84.FData->Id)
        Transform(wgs84, X, Y, Z);
    // X and Y leave in radians, unlike the degrees of ToGeocs3D: 180 becomes about 3.14159. Z is a
    // height and is not turned into an angle.
    X = proj_torad(X);
    Y = proj_torad(Y);
    return true;
}

bool TEGISCoordinateSystem::ToCS(const TEGISCoordinateSystem& Target, double& X, double& Y) const
{
    double z = 0;
    return ToCS3D(Target, X, Y, z);
}

bool TEGISCoordinateSystem::ToCS3D(const TEGISCoordinateSystem& Target, double& X, double& Y, double& Z) const
{
    // Both systems need an EPSG code. A WKT system without one gives false here, although ToWGS3D
    // would still try to convert it.
    if (IsUnknown() || Target.IsUnknown() || EPSG() == 0 || Target.EPSG() == 0)
        return false;
    // Equal codes mean the same system even when the ids differ, for example one made by code and
    // one by WKT, so the point is left as it is.
    if (EPSG() == Target.EPSG())
        return true;
    return Transform(Target, X, Y, Z);
}
