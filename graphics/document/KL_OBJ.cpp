#include "graphics/document/KL_OBJ.h"

#include "config/TK_KolvexConfig.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <exception>
#include <limits>

namespace KL_OBJ_impl {
namespace {

constexpr qsizetype kRecentFileCount = 10;
const QString kGraphicsKey = QStringLiteral("ChildWindows\\GRFMAIN");

// The connection modes of the section tool; any other value draws the contour.
constexpr quint8 kBorderInner = 1;
constexpr quint8 kBorderCentre = 2;
constexpr quint8 kBorderOuter = 3;

// number × numerator / denominator in 64 bits, rounded half away from zero and limited to the
// 32-bit range; the denominator must not be 0.
qint32 MulDivHalfAwayFromZero(qint64 number, qint64 numerator, qint64 denominator)
{
    qint64 product = number * numerator;
    if (denominator < 0) {
        product = -product;
        denominator = -denominator;
    }
    qint64 quotient = product / denominator;
    const qint64 remainder = product % denominator;
    // A remainder of at least half the denominator rounds the magnitude up.
    if (2 * (remainder < 0 ? -remainder : remainder) >= denominator)
        quotient += product < 0 ? -1 : 1;
    return qint32(std::clamp<qint64>(quotient, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

void AddPagePoint(const TKClass_GraphicPage& page, TKClass_PolyPoints& points, qint32 x, qint32 y)
{
    points.AddPoint(x, y, page.GetWX(x), page.GetWY(y), false);
}

} // namespace
} // namespace KL_OBJ_impl

// ---------------------------------------------------------------------------------------------
// Undo memory

TKLO_BackStep::TKLO_BackStep(const QString& stepName, std::unique_ptr<TKolvexStream> stream)
    : StepName(stepName)
    , FStream(std::move(stream))
{
    if (!FStream)
        FStream = std::make_unique<TKolvexStream>();
}

TKLO_BackStep::~TKLO_BackStep() = default;

TKLO_BackSteps::TKLO_BackSteps() = default;
TKLO_BackSteps::~TKLO_BackSteps() = default;

TKLO_BackStep* TKLO_BackSteps::Step(qsizetype index) const
{
    return index >= 0 && index < Count() ? FSteps[size_t(index)].get() : nullptr;
}

qint32 TKLO_BackSteps::MaxStepCount()
{
    return DXFExportOptions().UndoStepCount() + 1;
}

qint64 TKLO_BackSteps::MaxMemory()
{
    return qint64(DXFExportOptions().UndoStepMemory()) * 1024;
}

qint64 TKLO_BackSteps::Memory(bool withLast) const
{
    const qsizetype counted = withLast ? Count() : Count() - 1;
    qint64 bytes = 0;
    for (qsizetype i = 0; i < counted; ++i)
        bytes += FSteps[size_t(i)]->TheStream()->Size();
    return bytes;
}

void TKLO_BackSteps::FreeOldest()
{
    FSteps.erase(FSteps.begin());
    --ActStep;
}

void TKLO_BackSteps::Freeze(bool withLast)
{
    const qint32 limit = withLast ? MaxStepCount() : MaxStepCount() + 1;
    while (!FSteps.empty() && Count() >= limit)
        FreeOldest();
    const qint64 memory = MaxMemory();
    while (!FSteps.empty() && Memory(true) > memory)
        FreeOldest();
    if (ActStep <= 0)
        ActStep = 1;
}

TKLO_BackStep* TKLO_BackSteps::StoreStep(const QString& stepName, std::unique_ptr<TKolvexStream> stream)
{
    Truncate(std::max<qsizetype>(ActStep, 0));
    Freeze(true);
    FSteps.push_back(std::make_unique<TKLO_BackStep>(stepName, std::move(stream)));
    ActStep = qint32(Count());
    return FSteps.back().get();
}

void TKLO_BackSteps::Truncate(qsizetype count)
{
    if (count >= 0 && count < Count())
        FSteps.resize(size_t(count));
}

void TKLO_BackSteps::Clear()
{
    FSteps.clear();
    ActStep = 0;
}

// ---------------------------------------------------------------------------------------------
// Flexible pages

void TFlexPages::Clear()
{
    PagePictures.clear();
    PageDepths.clear();
    PageCount = 1;
}

qint32 TFlexPages::BeginPic(qint32 page) const
{
    return page >= 1 && page <= PagePictures.size() ? PagePictures.at(page - 1).BeginPic : 0;
}

qint32 TFlexPages::EndPic(qint32 page) const
{
    return page >= 1 && page <= PagePictures.size() ? PagePictures.at(page - 1).EndPic : 0;
}

double TFlexPages::BeginDepth(qint32 page) const
{
    return page >= 1 && page <= PageDepths.size() ? PageDepths.at(page - 1).BeginDepth : 0.0;
}

double TFlexPages::EndDepth(qint32 page) const
{
    return page >= 1 && page <= PageDepths.size() ? PageDepths.at(page - 1).EndDepth : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Section tool

TKO_SectionToolItems::TKO_SectionToolItems()
    : TSortedColl(true)
{
}

TKO_SectionToolItem* TKO_SectionToolItems::Item(qsizetype index) const
{
    return static_cast<TKO_SectionToolItem*>(At(index));
}

int TKO_SectionToolItems::Compare(TSortKey key1, TSortKey key2) const
{
    const qint32 left1 = *static_cast<const qint32*>(key1);
    const qint32 left2 = *static_cast<const qint32*>(key2);
    return left1 < left2 ? -1 : left1 > left2 ? 1 : 0;
}

TSortKey TKO_SectionToolItems::KeyOf(TKBaseObject* item) const
{
    return &static_cast<TKO_SectionToolItem*>(item)->RightInfo.RightRect.Left;
}

TKO_SectionTool::TKO_SectionTool()
    : FItems(new TKO_SectionToolItems())
{
}

TKO_SectionTool::~TKO_SectionTool() = default;

void TKO_SectionTool::Reset()
{
    FItems->FreeAll();
    ToolStarted = false;
}

void TKO_SectionTool::ElementDeleted(const TK_Kolvex* element)
{
    for (qsizetype i = FItems->Count() - 1; i >= 0; --i) {
        if (FItems->Item(i)->GraphicElement == element)
            FItems->AtFree(i);
    }
}

void TKO_SectionTool::FillPolyPoints(const TKClass_GraphicPage& page, TKClass_PolyPoints& points) const
{
    using namespace KL_OBJ_impl;
    const quint8 mode = DXFExportOptions().ConnectionBorder();
    const qsizetype count = FItems->Count();
    const auto add = [&](qint32 x, qint32 y) { AddPagePoint(page, points, x, y); };
    // Along the tops from left to right.
    for (qsizetype i = 0; i < count; ++i) {
        const TKRect& r = FItems->Item(i)->RightInfo.RightRect;
        const qint32 centre = r.Left + (r.Right - r.Left) / 2;
        if (i == 0) {
            switch (mode) {
            case kBorderInner: add(r.Right, r.Top); break;
            case kBorderCentre: add(centre, r.Top); break;
            case kBorderOuter: add(r.Left, r.Top); break;
            default: add(r.Left, r.Top); add(r.Right, r.Top); break;
            }
        } else if (i == count - 1) {
            switch (mode) {
            case kBorderInner: add(r.Left, r.Top); add(r.Left, r.Bottom); break;
            case kBorderCentre: add(centre, r.Top); add(centre, r.Bottom); break;
            case kBorderOuter: add(r.Right, r.Top); add(r.Right, r.Bottom); break;
            default:
                add(r.Left, r.Top);
                add(r.Right, r.Top);
                add(r.Right, r.Bottom);
                add(r.Left, r.Bottom);
                break;
            }
        } else if (mode == kBorderCentre || mode == kBorderOuter) {
            add(centre, r.Top);
        } else {
            add(r.Left, r.Top);
            add(r.Right, r.Top);
        }
    }
    // Back along the bottoms from right to left, closing where it started.
    for (qsizetype i = count - 2; i >= 0; --i) {
        const TKRect& r = FItems->Item(i)->RightInfo.RightRect;
        const qint32 centre = r.Left + (r.Right - r.Left) / 2;
        if (i > 0) {
            if (mode == kBorderCentre || mode == kBorderOuter) {
                add(centre, r.Bottom);
            } else {
                add(r.Right, r.Bottom);
                add(r.Left, r.Bottom);
            }
            continue;
        }
        switch (mode) {
        case kBorderInner: add(r.Right, r.Bottom); add(r.Right, r.Top); break;
        case kBorderCentre: add(centre, r.Bottom); add(centre, r.Top); break;
        case kBorderOuter: add(r.Left, r.Bottom); add(r.Left, r.Top); break;
        default:
            add(r.Right, r.Bottom);
            add(r.Left, r.Bottom);
            add(r.Left, r.Top);
            break;
        }
    }
}

bool TKO_SectionTool::CheckAutoConnect2() const
{
    return DXFExportOptions().AutoConnect2() && FItems->Count() == 2;
}

bool TKO_SectionTool::PrepareConnection(TKClass_SignOutLine& signOutLine)
{
    AutoFillOK = false;
    if (FItems->Count() < 2)
        return false;
    try {
        const TKO_SectionToolItem* first = FItems->Item(0);
        const TKO_SectionToolItem* last = FItems->Item(FItems->Count() - 1);
        TDrawSign firstSign;
        TDrawSign lastSign;
        DINSignToDrawSign(first->DINSign, 0, firstSign);
        DINSignToDrawSign(last->DINSign, 0, lastSign);
        TKClass_GraphicSign* sign = signOutLine.Sign();
        TKClass_MergedSign* defs = sign->SignDefs();
        defs->SetSignType(FTGL_Vector);
        defs->SetSignTab(first->SignTab);
        sign->CONV3TO5(firstSign);
        if (first->SignTab.compare(last->SignTab, Qt::CaseInsensitive) == 0) {
            if (SameDrawSign(firstSign, lastSign)) {
                AutoFillOK = DXFExportOptions().AutoFillSign();
            } else if (firstSign.MainSignC == 1 && lastSign.MainSignC == 1) {
                defs->MainSign(1)->SetSign(quint16(firstSign.MainSignAt(1).SIdx), 3);
                defs->MainSign(2)->SetSign(quint16(lastSign.MainSignAt(1).SIdx), 3);
                defs->MainSign(3)->SetNumber(0);
                defs->MainSign(4)->SetNumber(0);
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Link-jump history

TKO_LinkJumpHistory::TKO_LinkJumpHistory() = default;
TKO_LinkJumpHistory::~TKO_LinkJumpHistory() = default;

TKO_LinkJumpItem* TKO_LinkJumpHistory::Jump(qsizetype index) const
{
    return index >= 0 && index < Count() ? FJumps[size_t(index)].get() : nullptr;
}

void TKO_LinkJumpHistory::AddJump(const TKO_LinkJumpItem& item)
{
    const qsizetype keep = std::clamp<qsizetype>(qsizetype(ActJump) + 1, 0, Count());
    FJumps.resize(size_t(keep));
    FJumps.push_back(std::make_unique<TKO_LinkJumpItem>(item));
    ActJump = qint32(Count() - 1);
}

bool TKO_LinkJumpHistory::CanGoPrev(QString& hint) const
{
    const bool can = ActJump > 0 && ActJump < Count();
    hint = can ? FJumps[size_t(ActJump - 1)]->Hint : QString();
    return can;
}

bool TKO_LinkJumpHistory::CanGoNext(QString& hint) const
{
    const bool can = ActJump >= 0 && ActJump < Count() - 1;
    hint = can ? FJumps[size_t(ActJump + 1)]->Hint : QString();
    return can;
}

TKO_LinkJumpItem* TKO_LinkJumpHistory::GoPrev()
{
    QString hint;
    if (!CanGoPrev(hint))
        return nullptr;
    --ActJump;
    return Jump(ActJump);
}

TKO_LinkJumpItem* TKO_LinkJumpHistory::GoNext()
{
    QString hint;
    if (!CanGoNext(hint))
        return nullptr;
    ++ActJump;
    return Jump(ActJump);
}

void TKO_LinkJumpHistory::Clear()
{
    FJumps.clear();
    ActJump = -1;
}

// ---------------------------------------------------------------------------------------------
// Portal request

TKO_PortalData::TKO_PortalData() = default;

TKO_PortalData::~TKO_PortalData()
{
    ClearPassword();
}

void TKO_PortalData::ClearPassword()
{
    // Overwrite the characters in place before the text is released.
    if (!Password.isEmpty())
        Password.fill(QChar(u'\0'));
    Password.clear();
}

TKO_PortalQuery* TKO_PortalData::PortalQuery(qsizetype index) const
{
    return index >= 0 && index < QueryCount() ? FQueries[size_t(index)].get() : nullptr;
}

TKO_PortalQuery* TKO_PortalData::AddPortalQuery(const QString& queryName)
{
    FQueries.push_back(std::make_unique<TKO_PortalQuery>());
    FQueries.back()->QueryName = queryName;
    return FQueries.back().get();
}

void TKO_PortalData::InitFromRequestString(const QString& request)
{
    TExtMemIniFile params;
    params.SetStringsFromString(request);
    InitFromParams(params);
}

void TKO_PortalData::InitFromParams(TExtMemIniFile& params)
{
    const QString database = QStringLiteral("Database");
    DataBase = params.ReadString(database, QStringLiteral("Name"), QString());
    UserName = params.ReadString(database, QStringLiteral("Username"), QString());
    ClearPassword();
    Password = params.ReadString(database, QStringLiteral("Password"), QString());

    params.CheckSectionParams(QStringLiteral("Objects"), QStringLiteral("ObjectID"), ObjectIDs);

    FQueries.clear();
    TStringList queries;
    params.CheckSectionParams(QStringLiteral("QueryParams"), QStringLiteral("Query"), queries);
    for (qsizetype i = 0; i < queries.Count(); ++i) {
        QStringList parts;
        for (const QString& part : queries.Strings(i).split(u'+')) {
            const QString trimmed = TrimText(part);
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        if (parts.isEmpty())
            continue;
        TKO_PortalQuery* query = AddPortalQuery(parts.takeFirst());
        query->QueryParams.AddStrings(parts);
    }

    params.CheckSectionParams(QStringLiteral("QLConfigs"), QStringLiteral("QLConfig"), QLConfigs);

    VersionName = params.ReadString(QStringLiteral("Params"), QStringLiteral("VersionName"), QString());
    Scale = params.ReadInteger(QStringLiteral("Params"), QStringLiteral("Scale"), 0);
    DocumentName = params.ReadString(QStringLiteral("DOCUMENT"), QStringLiteral("Name"), QString());
}

bool TKO_PortalData::ObjectIsSelectedKOMObject(const QString& request)
{
    InitFromRequestString(request);
    return ObjectIDs.Count() > 0
        && ObjectIDs.Strings(0).compare(QStringLiteral("SelectedKOMObject"), Qt::CaseInsensitive) == 0;
}

void TKO_PortalData::AssignPortalData(const TKO_PortalData& source)
{
    if (&source == this)
        return;
    DataBase = source.DataBase;
    UserName = source.UserName;
    ClearPassword();
    Password = source.Password;
    VersionName = source.VersionName;
    Scale = source.Scale;
    FQueries.clear();
    for (const auto& query : source.FQueries)
        FQueries.push_back(std::make_unique<TKO_PortalQuery>(*query));
    ObjectIDs.AddStrings(source.ObjectIDs);
    QLConfigs.AddStrings(source.QLConfigs);
}

// ---------------------------------------------------------------------------------------------
// Recent files, default layout list, pixels

void AddToRecentFiles(const QString& fileName)
{
    if (TKClass_KolvexConfig* config = ProgramConfig())
        AddToRecentFiles(config->GraphicHistoryList, fileName);
}

void AddToRecentFiles(TStringList& list, const QString& fileName)
{
    using namespace KL_OBJ_impl;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (list.Strings(i) == fileName) {
            list.Move(i, 0);
            return;
        }
    }
    while (list.Count() > kRecentFileCount - 1)
        list.Delete(list.Count() - 1);
    list.Insert(0, fileName);
}

QString GetDefaultLayoutListName()
{
    return ReadSystemRegistryString(KL_OBJ_impl::kGraphicsKey, QStringLiteral("LayoutList"), QStringLiteral("Default"),
                                    QString());
}

bool IsDefaultLayoutList(const QString& fileName)
{
    const auto identity = [](const QString& name) {
        const QFileInfo info(name);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    const QString defaultName = GetDefaultLayoutListName();
    return !fileName.isEmpty() && !defaultName.isEmpty() && identity(fileName) == identity(defaultName);
}

qint32 PixelsToMM10(qint32 resolution, qint32 pixels)
{
    if (resolution == 0)
        return -1;
    return KL_OBJ_impl::MulDivHalfAwayFromZero(pixels, 254, resolution);
}

qint32 MM10ToPixels(qint32 resolution, qint32 length)
{
    return KL_OBJ_impl::MulDivHalfAwayFromZero(length, resolution, 254);
}
