/*
 * Implements two test doubles and the fixture that places them in graphics. The column returns
 * preset answers and counts or logs selected calls, while the frame writes its data requests as
 * text into Calls and hands back what the test stored. SetUp brings up the system tables, the
 * options and the loaded-object store, and TearDown releases them in the opposite order. The
 * static builders add an element to a collection first and set its placement afterwards.
 */
#include "tests/graphics/document/GraphicGroup_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

// ---- TKClass_KindColumn ----

bool TKClass_KindColumn::IsLinkedTo(const QString& LinkName)
{
    // The empty check matters because two empty strings compare as equal: without it a column with
    // no LinkedTo would claim a link to an empty name. Case is ignored, so "Log" matches "LOG".
    return !LinkedTo.isEmpty() && LinkName.compare(LinkedTo, Qt::CaseInsensitive) == 0;
}

bool TKClass_KindColumn::PageSizeCanChange(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight)
{
    // With RefusePageSize set the base class is not asked at all. With it cleared the base class
    // decides, so the answer can still be false.
    return !RefusePageSize && TKClass_TestElement::PageSizeCanChange(OldWidth, OldHeight, NewWidth, NewHeight);
}

bool TKClass_KindColumn::LOCVARS_AddInfoOK(qint32, TLTO_CalculatedLocTypeVars&)
{
    // Counts before answering, so a refused call is counted too. Variables is left untouched
    // whatever the answer is.
    ++InfoCalls;
    return AddsInfo;
}

void TKClass_KindColumn::MFrameGetUsedObjects(TKClass_IDList& IDs)
{
    // as_const keeps the range loop from detaching the implicitly shared QList.
    for (const quint32 index : std::as_const(UsedObjects))
        IDs.AddNotExistingID(index);
}

void TKClass_KindColumn::DATA_HandleFrameQueryNames(const QString&, const QString&, TStringList* List)
{
    // Both names are ignored, so this only reports sources and renames nothing. With a null List
    // the call has no effect.
    for (const QString& name : std::as_const(UsedDataSources)) {
        if (List)
            List->Add(name);
    }
}

bool TKClass_KindColumn::EGIS_AssignMap(TK_Kolvex*, qint32)
{
    // Assigning and refreshing share this counter: one call of each gives 2, and the count alone
    // does not tell which one ran.
    ++MapCalls;
    return MapAnswer;
}

bool TKClass_KindColumn::EGIS_RefreshMap(TK_Kolvex*, qint32, bool)
{
    ++MapCalls;
    return MapAnswer;
}

bool TKClass_KindColumn::MFrameElevation(double& Value)
{
    // Value is written only when an elevation exists. On false the caller's earlier content stays
    // in it and must not be read as an elevation.
    if (HasElevation)
        Value = Elevation;
    return HasElevation;
}

void TKClass_KindColumn::CalcDraw(TKolvexDC& CalcDC)
{
    // Counted before anything can raise, so a run that ends in the exception below still shows up
    // in Calculations.
    ++Calculations;
    const auto* group = ObjectAs<TKClass_GraphicGroup>(GetParentClass(GraphicGroupClassID));
    // False also when no group is found above the column. Each run overwrites the flag, so it
    // describes the latest calculation only.
    SawParentUpdate = group && group->InParentUpdate();
    // Raises after the notes are taken but before the elementary calculation, so a failed run
    // leaves its count and flag and skips the rest.
    if (Fail)
        throw std::runtime_error("column " + LinkCompareName().toStdString() + " failed");
    ElementarCalcDraw(CalcDC);
}

void TKClass_KindColumn::SetParams()
{
    // Columns that point to the same list append in the order of their calls, which lets a test
    // check the sequence across columns. A null Log switches the note off.
    if (Log)
        Log->append(LinkCompareName());
}

// ---- TKClass_TestFrame ----

void TKClass_TestFrame::InitProperties()
{
    TKClass_GraphicGroup::InitProperties();
    // Index 3 is the one ScaleParams() reads, so the two have to change together.
    InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
}

TKClass_ScaleParams* TKClass_TestFrame::ScaleParams() const
{
    return GetObjectAs<TKClass_ScaleParams>(3);
}

TKClass_ScaleParams* TKClass_TestFrame::GetGroupScaleProperties()
{
    return ScaleParams();
}

TKClass_KQSingleQuery* TKClass_TestFrame::GetGroupSourceQuery(const QString& SourceName)
{
    // The name is only noted. Every source name gets the same SourceQuery, which is null until the
    // test sets it.
    Calls << u"GetGroupSourceQuery "_s + SourceName;
    return SourceQuery;
}

void TKClass_TestFrame::GetGroupObjectIDs(TStringList& Items)
{
    Items.Add(INVID);
}

bool TKClass_TestFrame::GetGroupINVIDList(quint16 INVIDType, TStringList& INVIDList, const QString& INVArten,
                                          const QString& INVArtenField, bool INVArtenExcl, qint32& ActFrameObjectType,
                                          QString& ActFrameObjectID)
{
    // The flag is formatted as a number: type 5 with "A", "B" and true gives "GetGroupINVIDList 5
    // A B 1". Tests compare such text, so its wording and argument order are part of the double's
    // contract.
    Calls << u"GetGroupINVIDList %1 %2 %3 %4"_s.arg(INVIDType).arg(INVArten, INVArtenField).arg(INVArtenExcl);
    // Appends without clearing, so entries already in the caller's list remain.
    INVIDList.Add(ObjectINVID);
    ActFrameObjectType = 7;
    ActFrameObjectID = INVID;
    return true;
}

void TKClass_TestFrame::GetFrameQueryDataSources(TStringList& List)
{
    List.Add(u"[Q1]"_s);
}

void TKClass_TestFrame::LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList)
{
    // Notes only the sizes of the lists, not their content. Nothing is loaded, so GetGroupMessData
    // keeps answering the preset MessData.
    Calls << u"LoadGroupMessData %1 %2"_s.arg(AInvidList.Count()).arg(ADatTypList.Count());
}

TKClass_MesdataInvidList* TKClass_TestFrame::GetGroupMessData()
{
    Calls << u"GetGroupMessData"_s;
    return MessData;
}

QString TKClass_TestFrame::GetInvObjectNameHint(qint32 DataSourceType, qint32 MFrameObjectIndex, qint32 ObjectIndex)
{
    // Puts the arguments into the text in the order received: 1, 2 and 3 give "hint 1 2 3", so
    // swapped arguments become visible. The call is not noted in Calls.
    return u"hint %1 %2 %3"_s.arg(DataSourceType).arg(MFrameObjectIndex).arg(ObjectIndex);
}

TKClass_LoadedKolvexObject* TKClass_TestFrame::GetObjectFromMFrame(qint32 ObjectIndex, QString& MPointINVID,
                                                                  qint32& ActFrameObjectType,
                                                                  QString& ActFrameObjectID)
{
    Calls << u"GetObjectFromMFrame %1"_s.arg(ObjectIndex);
    MPointINVID = ObjectINVID;
    ActFrameObjectType = 7;
    ActFrameObjectID = INVID;
    // The index counts from 0, and value() gives null outside the list: with two objects, index 2
    // yields null. The output parameters are filled even then, so they do not show whether an
    // object was found.
    return MFrameObjects.value(ObjectIndex);
}

QString TKClass_TestFrame::GetMFrameObjectName(qint32 ObjectIndex)
{
    return u"object %1"_s.arg(ObjectIndex);
}

QString TKClass_TestFrame::GetMFrameObjectNameHint(qint32 ObjectIndex)
{
    return u"object hint %1"_s.arg(ObjectIndex);
}

void TKClass_TestFrame::RefreshData(bool ClearFrameQueryParams)
{
    Calls << u"RefreshData %1"_s.arg(ClearFrameQueryParams);
}

// ---- GraphicGroupFixture ----

void GraphicGroupFixture::RegisterClasses()
{
    // This override replaces the base version, so the base has to be called explicitly or its
    // registrations would be missing.
    ElementGeometryFixture::RegisterClasses();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
    RegisterOldListClasses();
    RegisterKolvexObjectClasses();
    RegisterTestClassDataClasses();
    RegisterModelClass<TKClass_KindColumn>(KindColumnClassID);
    RegisterModelClass<TKClass_TestFrame>(TestFrameClassID);
}

void GraphicGroupFixture::SetUp()
{
    ElementGeometryFixture::SetUp();
    CreateSystemStructures();
    CreateSystemDictionaryRegistration();
    // Hands out the address of a fixture member, so TearDown has to withdraw it before the fixture
    // is destroyed.
    InstallDXFExportOptions(&Options);
    LoadedObjects = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
}

void GraphicGroupFixture::TearDown()
{
    // The document goes before the loaded objects because frames can hold unowned pointers to
    // them, and both go before the system tables are freed.
    Document.reset();
    LoadedObjects.reset();
    InstallDXFExportOptions(nullptr);
    FreeSystemDictionaryRegistration();
    FreeSystemStructures();
    ElementGeometryFixture::TearDown();
}

TKClass_GraphicGroup* GraphicGroupFixture::AddPlainGroup(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y,
                                                         qint32 Width, qint32 Height, quint8 Layer)
{
    auto* group = ObjectAs<TKClass_GraphicGroup>(Objects.AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    group->Basic()->SetLayer(Layer);
    group->SetElementRectangle(QRect(X, Y, Width, Height));
    // Comes after SetElementRectangle so that it works with the final placement.
    group->CalculateScreenRefreshRectangle();
    return group;
}

TKClass_TestFrame* GraphicGroupFixture::AddFrame(TKClass_GraphicObjects& Objects, quint16 Kind, qint32 X, qint32 Y,
                                                 qint32 Width, qint32 Height)
{
    auto* frame = ObjectAs<TKClass_TestFrame>(Objects.AddClassToCollection(ClassOf<TKClass_TestFrame>()));
    // The kind is stored as the placement's Ident; the layer is fixed at 1, unlike in
    // AddPlainGroup, where the caller chooses it.
    frame->Basic()->SetIdent(Kind);
    frame->Basic()->SetLayer(1);
    frame->SetElementRectangle(QRect(X, Y, Width, Height));
    frame->CalculateScreenRefreshRectangle();
    return frame;
}

TKClass_KindColumn* GraphicGroupFixture::AddColumn(TKClass_GraphicGroup& Group, quint16 Kind, qint32 X, qint32 Y,
                                                   qint32 Width, qint32 Height, double Depth, const QString& Name)
{
    auto* column =
        ObjectAs<TKClass_KindColumn>(Group.GroupObjects()->AddClassToCollection(ClassOf<TKClass_KindColumn>()));
    column->Basic()->SetIdent(Kind);
    column->Basic()->SetLayer(1);
    column->Basic()->SetElementName(Name);
    column->SetElementRectangle(QRect(X, Y, Width, Height));
    column->CalculateScreenRefreshRectangle();
    // Sets only the final depth. MinDepth and MaxDepthParams stay 0 and PageCount stays 1 until
    // the test changes them.
    column->MaxDepth = Depth;
    return column;
}

TKClass_LoadedKolvexObject* GraphicGroupFixture::Loaded(TKOwned<TKClass_KolvexObject> Object)
{
    // Ownership moves into the call, so the caller's TKOwned is given up. LoadedObjects has to
    // exist, which is the case between SetUp and TearDown.
    return LoadedObjects->AddLoadedKolvexObject(std::move(Object), false);
}

TKOwned<TKClass_KolvexObject> GraphicGroupFixture::NewFrameObject(const QString& Scale, const QString& Angle)
{
    // The suffix in "ZCOORDB:N" belongs to the declaration only; the content is set below under
    // the plain name "ZCOORDB". Scale and Angle are passed on as text without any check, so a test
    // can also supply content that is not a number.
    TKOwned<TKClass_KolvexObject> object =
        NewCustomerObject(u"TESTFRM"_s, {u"SHORTNAME"_s, u"MASSTAB"_s, u"WINKEL"_s, u"ZCOORDB:N"_s},
                          {{u"LAYERS"_s, 2, {u"SOIL"_s}, 0}});
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 7"_s, true, false);
    object->GENDATA_SetFieldContent(u"MASSTAB"_s, Scale, true, false);
    object->GENDATA_SetFieldContent(u"WINKEL"_s, Angle, true, false);
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"112.5"_s, true, false);
    return object;
}

TKOwned<TKClass_Graphic> GraphicGroupFixture::NewGraphic(bool Layout)
{
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->SetIsLayout(Layout);
    return graphic;
}

TKClass_SObjectFrame* GraphicGroupFixture::AddSFrame(TKClass_Graphic& Graphic)
{
    auto* frame = ObjectAs<TKClass_SObjectFrame>(
        Graphic.GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    frame->SetElementRectangle(QRect(100, 100, 1000, 1500));
    // Column() reads child 0, so this column has to be the first one added to the frame.
    AddColumn(*frame, KLOT_EDinCol, 150, 150, 300, 1000, 10.0, QStringLiteral("Log"));
    return frame;
}

TKClass_SObjectFrame* GraphicGroupFixture::FirstFrame(const TKClass_Graphic& Graphic)
{
    // Takes element 0, so it finds the frame of AddSFrame only if nothing was added to the graphic
    // before it.
    return ObjectAs<TKClass_SObjectFrame>(Graphic.GetGraphicObjects()->Element(0));
}

TKClass_KindColumn* GraphicGroupFixture::Column(const TKClass_SObjectFrame& Frame)
{
    return ObjectAs<TKClass_KindColumn>(Frame.GroupObjects()->Element(0));
}
