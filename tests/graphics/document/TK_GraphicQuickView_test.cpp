// The quick view of a graphic document: the live settings made from the stored entries, their
// handlers in search order, preparing and applying each kind of setting, and the thumbnails.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_QVConfigs.h"
#include "core/model/TK_KolvexStringList.h"
#include "documents/TADCGraphicADCs.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/primitives/World.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "graphics/primitives/KolvexRTF.h"
#include "tables/KolvexTableServices.h"
#include "queries/object/TK_Selector.h"
#include "tests/graphics/document/DocumentOutput_fixture.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_GraphicQuickView_test {
namespace {

// The settings the document, its layers and its site plan handle, by their class ids; where the
// frame-setting library has not registered its classes, these stand-ins take the ids.
class TKStandIn_QVCCoordinates : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKStandIn_QVCCoordinates, TKClass_QVC_Elementar)
protected:
    TKStandIn_QVCCoordinates() = default;
    void InitProperties() override
    {
        TKClass_QVC_Elementar::InitProperties();
        InitProperty(ClassOf<TK_PropertyReal>(), 1);
        InitProperty(ClassOf<TK_PropertyReal>(), 2);
    }
};

// Adds no property of its own, because the tests look only at whether this setting stays live and
// who handles it.
class TKStandIn_QVCLayers : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKStandIn_QVCLayers, TKClass_QVC_Elementar)
protected:
    TKStandIn_QVCLayers() = default;
};

class TKStandIn_QVCSiteplanScale : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKStandIn_QVCSiteplanScale, TKClass_QVC_Elementar)
protected:
    TKStandIn_QVCSiteplanScale() = default;
};

// A setting only elements handle.
class TKTest_QVCElementSetting : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKTest_QVCElementSetting, TKClass_QVC_Elementar)
protected:
    TKTest_QVCElementSetting() = default;
};

// These ids tie the stored entries, the registered classes and the expected lists together.
// RegisterClasses gives a class to each of them except kSelection, which it leaves to the library,
// and kUnknownSetting, which has to stay unregistered so that creating a setting from it has
// nothing to make.
constexpr quint16 kLayers = 1054;
constexpr quint16 kSiteplanScale = 1076;
constexpr quint16 kCoordinates = 1080;
constexpr quint16 kSelection = 500;
constexpr quint16 kElementSetting = 64160;
constexpr quint16 kProbeElement = 64161;
constexpr quint16 kUnknownSetting = 64169;

// An element that handles the settings of one class and notes what it is asked: "Name prepare",
// "Name change 203", "Name selector Depth=2.5".
class TKClass_QVProbe : public TKClass_KindColumn {
    TK_DECLARE_CLASS(TKClass_QVProbe, TKClass_KindColumn)
public:
    // A probe answers for a setting when that setting's class is HandledClass or derives from it.
    // An empty HandledClass, as AddProbe leaves it for id 0, makes the probe handle nothing, and a
    // null setting is refused before it is touched.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* Setting) override
    {
        return Setting && HandledClass && Setting->InheritsFrom(HandledClass) ? this : nullptr;
    }
    // The log entry is written before Fills is returned, so a probe that handles the setting but
    // does not fill it still shows up in the log. The result tells the document whether to go on
    // to the next element.
    bool QView_PrepareConfigClass(TK_Kolvex* Setting) override
    {
        if (!QView_IAmQVClassHandler(Setting))
            return false;
        Log->append(Caption + u" prepare"_s);
        return Fills;
    }
    // Logs without checking the setting's class. An unexpected line in the log therefore means
    // that the caller sent the change to an element that does not handle the setting.
    void QView_DoPropChange(TK_Kolvex*, quint16 Code) override
    {
        Log->append(Caption + u" change "_s + QString::number(Code));
    }
    // Hands out the selectors in the order they were added, duplicates included, so sorting and
    // merging names is left to the caller. The list receives plain pointers; the objects stay
    // owned by Selectors and are valid only as long as the probe keeps them.
    bool QView_HasQVSelectors(TStringList* List) override
    {
        for (const auto& selector : Selectors)
            List->AddObject(selector->SelectorName(), selector.get());
        return !Selectors.empty();
    }
    // Every request is logged, also when the probe then refuses it with TakesSelector false. That
    // lets a test tell "asked but not interested" from "not asked at all".
    bool QView_SelectorParamChange(const QString& Name, const QString& Parameter) override
    {
        Log->append(Caption + u" selector "_s + Name + u'=' + Parameter);
        return TakesSelector;
    }
    void ClearElementPictures() override { Log->append(Caption + u" pictures"_s); }
    QString UserClassName() const override { return Caption; }

    // Empty by default, so a fresh probe handles no setting until a class is assigned.
    TK_KolvexClass HandledClass;
    bool Fills = true;
    bool TakesSelector = false;
    // Owned here. Tests compare the raw pointers handed out by the document with these entries to
    // see which of several selectors was picked.
    std::vector<TKOwned<TKClass_Selector>> Selectors;
    QStringList* Log = nullptr;   // not owned

protected:
    TKClass_QVProbe() = default;
};

// The site plan's answers: it handles the site-plan scale and records what it is asked.
class RecordingSitePlan : public IKolvexSectionSitePlanModel {
public:
    // The setting itself is returned as its handler. A test can thus recognise the site plan's
    // answer by getting back the very pointer it passed in.
    TK_Kolvex* SitePlanQVClassHandler(const TKClass_Graphic&, TK_Kolvex* Setting) const override
    {
        return Setting && Setting->IsClassType(kSiteplanScale) ? Setting : nullptr;
    }
    // Logs first and checks the class afterwards, so the entry proves that the site plan was
    // asked, whatever it answered.
    bool SitePlanQVPrepareConfigClass(const TKClass_Graphic&, TK_Kolvex* Setting) const override
    {
        Log.append(u"site plan prepare"_s);
        return Setting && Setting->IsClassType(kSiteplanScale);
    }
    void SitePlanQVDoPropChange(const TKClass_Graphic&, TK_Kolvex*, quint16 Code) const override
    {
        Log.append(u"site plan change "_s + QString::number(Code));
    }
    // Mutable because the interface methods that write to it are const.
    mutable QStringList Log;
};

// Common base of the tests here and, through ElementServicesTest, of the element service tests. It
// owns one empty document per test, a recording site plan and the log shared by the probes. Probes
// and document refer to Log and SitePlan, so both have to outlive Graphic.
class GraphicQuickViewTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        if (!GetKolvexClass(kCoordinates))
            RegisterModelClass<TKStandIn_QVCCoordinates>(kCoordinates);
        if (!GetKolvexClass(kLayers))
            RegisterModelClass<TKStandIn_QVCLayers>(kLayers);
        if (!GetKolvexClass(kSiteplanScale))
            RegisterModelClass<TKStandIn_QVCSiteplanScale>(kSiteplanScale);
        RegisterModelClass<TKTest_QVCElementSetting>(kElementSetting);
        RegisterModelClass<TKClass_QVProbe>(kProbeElement);
        RegisterModelClass<TKClass_PaintedElement>(PaintedElementClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        // The site plan is in place before the document exists, so whatever the document does from
        // its creation on meets the recording one.
        InstallSectionSitePlanModel(&SitePlan);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    }
    void TearDown() override
    {
        // The document goes first, while the site plan is still installed. Only then is the global
        // pointer cleared, since it points at a member of this fixture and would dangle once the
        // fixture is destroyed.
        Graphic.reset();
        InstallSectionSitePlanModel(nullptr);
        GraphicGroupFixture::TearDown();
    }

    TKClass_GraphicObjects& Objects() { return *Graphic->GetGraphicObjects(); }
    TKClass_QVConfigs& Configs() { return *Graphic->QView_Configs(); }
    // Adds a probe to a collection, which keeps the object; the returned pointer is for access
    // only. Handled is a class id, with 0 meaning that the probe handles no setting. Kind is the
    // element kind by which the handler names are filtered later. Each probe writes to the
    // fixture's one log, so the order of entries shows the order of calls across elements.
    TKClass_QVProbe* AddProbe(TKClass_GraphicObjects& Collection, const QString& Caption, quint16 Handled,
                              quint16 Kind = KLOT_EDinCol)
    {
        auto* probe = ObjectAs<TKClass_QVProbe>(Collection.AddClassToCollection(ClassOf<TKClass_QVProbe>()));
        probe->Basic()->SetIdent(Kind);
        probe->Caption = Caption;
        probe->HandledClass = Handled ? GetKolvexClass(Handled) : TK_KolvexClass();
        probe->Log = &Log;
        return probe;
    }
    // Stored entries of the quick-view configuration, made live.
    void Offer(std::initializer_list<quint16> ClassIDs)
    {
        // Entries are appended to what the configuration already stores, so a second call would
        // add to the first. The live settings are made once, after the last entry.
        TKClass_GraphicQVClasses* classes = Graphic->GetQVConfig()->GraphicQVClasses();
        for (const quint16 id : ClassIDs)
            ObjectAs<TKClass_GraphicQVClass>(classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
                ->SetQVClassID(id);
        Graphic->QView_CreateClasses();
    }
    QList<quint16> LiveClassIDs()
    {
        QList<quint16> ids;
        // The live settings are objects, not ids, so each is traced back to its id through its
        // class name. The result keeps the order of the collection.
        for (qsizetype i = 0; i < Configs().Count(); ++i)
            ids.append(GetKolvexClassGUID(Configs().CollectionItemClass(i)->ClassName()));
        return ids;
    }
    void SetPageSize(qint32 Width, qint32 Height)
    {
        Graphic->GetGraphicPage()->PageParams()->SetPageSizeX(Width);
        Graphic->GetGraphicPage()->PageParams()->SetPageSizeY(Height);
    }
    // A loose setting that belongs to the caller and is not among the live ones. The document's
    // quick-view calls accept it all the same, which lets a test try one kind of setting without
    // storing an entry.
    TKOwned<TK_Kolvex> NewSetting(quint16 ClassID) { return CreateClassByID(ClassID); }

    RecordingSitePlan SitePlan;
    QStringList Log;
    TKOwned<TKClass_Graphic> Graphic;
};

// ---------------------------------------------------------------------------------------------
// Live settings and their handlers

TEST_F(GraphicQuickViewTest, LiveSettingsSkipUnknownClassesAndDropUnhandledOnes)
{
    // The probe has to be there before the settings are made live: a setting without a handler at
    // that moment is dropped, and kElementSetting would be missing from the list below.
    AddProbe(Objects(), u"A"_s, kElementSetting);
    Offer({kUnknownSetting, kElementSetting, kLayers, kSiteplanScale});
    // The unknown id is skipped; the layers setting is dropped (no quick-view layers); the site
    // plan takes its scale.
    EXPECT_EQ(LiveClassIDs(), (QList<quint16>{kElementSetting, kSiteplanScale}));
    // Live settings hang below the collection, which makes the document reachable from them
    // through their parents.
    EXPECT_EQ(Configs().CollectionItemClass(0)->ParentKolvex, &Configs());

    // With a quick-view layer the layers setting stays, and is handled by the layers.
    TKClass_Layer* layer = Graphic->GetGraphicLayers()->Layers()->LayerNeeded(u"Soil"_s);
    layer->SetQuickSetting(true);
    // Called again without new entries. The list is rebuilt from the four stored ones, so the
    // result is three settings and not five, and the layers setting returns: dropping it earlier
    // removed the live object but not the stored entry.
    Graphic->QView_CreateClasses();
    EXPECT_EQ(LiveClassIDs(), (QList<quint16>{kElementSetting, kLayers, kSiteplanScale}));
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(Configs().CollectionItemClass(1)), Graphic->GetGraphicLayers());
}

TEST_F(GraphicQuickViewTest, HandlerSearchOrder)
{
    const TKOwned<TK_Kolvex> element = NewSetting(kElementSetting);
    const TKOwned<TK_Kolvex> coordinates = NewSetting(kCoordinates);
    const TKOwned<TK_Kolvex> scale = NewSetting(kSiteplanScale);
    // No element has been added yet and the site plan declines this class, so the search ends with
    // null rather than with a default handler.
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(element.get()), nullptr);

    // A group's children are asked right after the group, before the next top-level element.
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    // The child is created before the top-level probe and also stands inside the group, so both
    // handle the same class and only the search order decides which one is found.
    TKClass_QVProbe* inGroup = AddProbe(*group->GroupObjects(), u"child"_s, kElementSetting);
    TKClass_QVProbe* after = AddProbe(Objects(), u"after"_s, kElementSetting);
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(element.get()), inGroup);
    // With its class taken away the child no longer answers, and the search has to pass on to the
    // next top-level element instead of ending in the group.
    inGroup->HandledClass = {};
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(element.get()), after);

    // The coordinates: an element, unless the customer function makes the document handle them.
    after->HandledClass = GetKolvexClass(kCoordinates);
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(coordinates.get()), after);
    // Written here with small letters and in the next coordinates test with capitals; both switch
    // the variant on, so the value is compared without regard to case.
    Graphic->QView_SetExtParameter(u"SpecialFunction"_s, u"dosvGeothermie"_s);
    EXPECT_TRUE(Graphic->AdHocSpecialFunctionDOSVGeothermic());
    // The probe still handles the coordinates, yet the document is returned: in this variant it
    // comes before its elements.
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(coordinates.get()), Graphic.get());

    // Last the site plan.
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(scale.get()), scale.get());
    // The site plan would still take the scale. Once an element handles it too, the element wins,
    // which shows that the site plan is asked last.
    after->HandledClass = GetKolvexClass(kSiteplanScale);
    EXPECT_EQ(Graphic->QView_GetQVClassHandler(scale.get()), after);
}

TEST_F(GraphicQuickViewTest, PreparingStopsAtTheFirstElementThatFills)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    TKClass_QVProbe* first = AddProbe(*group->GroupObjects(), u"first"_s, kElementSetting);
    AddProbe(Objects(), u"second"_s, kElementSetting);
    AddProbe(Objects(), u"third"_s, kElementSetting);
    const TKOwned<TK_Kolvex> setting = NewSetting(kElementSetting);
    // The first probe handles the setting but reports that it filled nothing, so the search must
    // continue. The second fills it, and the third must not appear in the log.
    first->Fills = false;
    EXPECT_TRUE(Graphic->QView_PrepareClass(setting.get()));
    EXPECT_EQ(Log, (QStringList{u"first prepare"_s, u"second prepare"_s}));

    // None fills: the site plan is asked.
    const TKOwned<TK_Kolvex> scale = NewSetting(kSiteplanScale);
    EXPECT_TRUE(Graphic->QView_PrepareClass(scale.get()));
    // The three probes do not handle this class. The site plan's log holds a single entry, so it
    // was not asked during the first call, where an element had filled the setting.
    EXPECT_EQ(SitePlan.Log, QStringList{u"site plan prepare"_s});
}

TEST_F(GraphicQuickViewTest, CoordinatesOfTheCustomerVariantStartFromTheSearchPoint)
{
    Graphic->QView_SetExtParameter(u"SpecialFunction"_s, u"DOSVGEOTHERMIE"_s);
    // The point is stored as text in the external parameters. Preparing the setting turns it into
    // the reals of properties 1 and 2, and a property change writes the texts back.
    Graphic->QView_SetExtParameter(u"SearchX"_s, u"3500.25"_s);
    Graphic->QView_SetExtParameter(u"SearchY"_s, u"5700"_s);
    const TKOwned<TK_Kolvex> coordinates = NewSetting(kCoordinates);
    Graphic->QView_PrepareClass(coordinates.get());
    EXPECT_EQ(coordinates->GetPVReal(1), 3500.25);
    EXPECT_EQ(coordinates->GetPVReal(2), 5700);

    // A changed point goes back as locale-independent texts, trailing zeros cut.
    const struct {
        // The last row shows the rounding. Both texts fit 12 significant digits: 1/3 becomes
        // 0.333333333333, and 5712345.678901234 becomes 5712345.67890, which loses its final zero.
        // The middle row has 10 digits and comes through unchanged.
        double X;
        double Y;
        const char* SearchX;
        const char* SearchY;
    } cases[] = {{3500.25, 5700, "3500.25", "5700"},
                 {-0.5, 1234567.125, "-0.5", "1234567.125"},
                 {1.0 / 3.0, 5712345.678901234, "0.333333333333", "5712345.6789"}};
    for (const auto& c : cases) {
        coordinates->SetPVReal(1, c.X);
        coordinates->SetPVReal(2, c.Y);
        Graphic->QView_DoPropChange(coordinates.get(), 310);
        // The same setting object is used for every row, so each pass also checks that the texts
        // of the row before are replaced.
        EXPECT_EQ(Graphic->QView_ExtParameter(u"SearchX"_s), QString::fromLatin1(c.SearchX));
        EXPECT_EQ(Graphic->QView_ExtParameter(u"SearchY"_s), QString::fromLatin1(c.SearchY));
    }
}

TEST_F(GraphicQuickViewTest, EachSettingKindIsAppliedByItsHandler)
{
    // A page-size change applies the page and clears the change flag.
    SetPageSize(2100, 2970);
    // The previous size is the current one with its sides swapped, so applying the page has
    // something to change: the previous width must move from 2970 to 2100.
    Graphic->GetGraphicPage()->PageParams()->SetPrevPageSizeX(2970);
    Graphic->GetGraphicPage()->PageParams()->SetPrevPageSizeY(2100);
    Graphic->IsBadGraph = true;
    // The same object, of a class that has nothing to do with the page, serves the calls with 263
    // and 203. It is the change code that selects the page handling in the first call; in the
    // second the class decides which elements are told.
    const TKOwned<TK_Kolvex> page = NewSetting(kElementSetting);
    Graphic->QView_DoPropChange(page.get(), 263);
    EXPECT_EQ(Graphic->GetGraphicPage()->PageParams()->PrevPageSizeX(), 2100);
    EXPECT_FALSE(Graphic->IsBadGraph);

    // Another setting goes to every element and group child that handles it.
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    AddProbe(*group->GroupObjects(), u"child"_s, kElementSetting);
    // Handles a different class and stands between the two that match. Its absence from the log
    // shows that the elements are filtered by class, not told one and all.
    AddProbe(Objects(), u"other"_s, kCoordinates);
    AddProbe(Objects(), u"top"_s, kElementSetting);
    Log.clear();
    Graphic->QView_DoPropChange(page.get(), 203);
    // Unlike preparing, a change does not stop at the first element: both matching probes are
    // told, the group's child first.
    EXPECT_EQ(Log, (QStringList{u"child change 203"_s, u"top change 203"_s}));

    // The site-plan scale goes to the site plan.
    const TKOwned<TK_Kolvex> scale = NewSetting(kSiteplanScale);
    Graphic->QView_DoPropChange(scale.get(), 244);
    // The site plan's log is not cleared in this test, so the single entry also proves that the
    // earlier changes 263 and 203 did not reach it.
    EXPECT_EQ(SitePlan.Log, QStringList{u"site plan change 244"_s});
}

TEST_F(GraphicQuickViewTest, SelectorSettingReachesTheChildrenOfTheObjectFrames)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    // The probes in this test handle no class at all. The selector setting travels by a way of its
    // own: each child of an object frame is offered the name and the parameter, and its answer
    // decides what follows.
    TKClass_QVProbe* takes = AddProbe(*frame->GroupObjects(), u"takes"_s, 0);
    takes->TakesSelector = true;
    AddProbe(*frame->GroupObjects(), u"ignores"_s, 0);
    TKClass_GraphicGroup* plain = AddPlainGroup(Objects(), 0, 0, 500, 500);
    // Would accept the selector if asked. It is not, because its parent is a plain group and not
    // an object frame, so no line with "plain" may appear.
    AddProbe(*plain->GroupObjects(), u"plain"_s, 0)->TakesSelector = true;

    const TKOwned<TK_Kolvex> setting = NewSetting(kSelection);
    auto* selection = ObjectAs<TKClass_QVC_SelectionSelElement>(setting.get());
    selection->SetSelectorName(u"Depth"_s);
    selection->SetParam(u"2.5"_s);
    Graphic->QView_DoPropChange(setting.get(), 203);
    // A child that accepts has its pictures cleared straight away, before the next child is asked.
    // The child that refuses keeps its pictures, so "ignores pictures" is missing.
    EXPECT_EQ(Log, (QStringList{u"takes selector Depth=2.5"_s, u"takes pictures"_s, u"ignores selector Depth=2.5"_s}));
}

TEST_F(GraphicQuickViewTest, SelectorNamesAndHandlerNames)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_QVProbe* probe = AddProbe(*frame->GroupObjects(), u"B probe"_s, kElementSetting);
    // "Soil" occurs twice on purpose, and the names are not in alphabetical order. The list must
    // come back sorted and without the duplicate, while the selector instance must be the first
    // "Soil".
    for (const char16_t* name : {u"Soil", u"Depth", u"Soil"}) {
        probe->Selectors.push_back(TK_Kolvex::CreateRoot<TKClass_Selector>());
        probe->Selectors.back()->SetSelectorName(QString::fromUtf16(name));
    }
    AddProbe(Objects(), u"A probe"_s, kElementSetting, KLOT_EText);

    const TKOwned<TK_Kolvex> setting = NewSetting(kSelection);
    auto* selection = ObjectAs<TKClass_QVC_SelectionSelElement>(setting.get());
    selection->SetSelectorName(u"Soil"_s);
    TStringList names;
    Graphic->QView_GetQVSelectorNames(setting.get(), names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Depth"_s, u"Soil"_s}));
    // The call does more than fill the list: it also links the setting to the selector whose name
    // it carries. Of the two named "Soil" the one at index 0 is taken.
    EXPECT_EQ(selection->SelectorInstance, probe->Selectors.front().get());
    selection->SetSelectorName(u"Missing"_s);
    // The name matches nothing now. The instance found by the previous call must be reset,
    // otherwise the setting would keep pointing at the "Soil" selector.
    Graphic->QView_GetQVSelectorNames(setting.get(), names);
    EXPECT_EQ(selection->SelectorInstance, nullptr);

    const TKOwned<TK_Kolvex> element = NewSetting(kElementSetting);
    TStringList handlers;
    // The set holds the element kinds that may be listed. "B probe" comes first in the document
    // and has the default kind KLOT_EDinCol, yet "A probe" leads the result, so the names are
    // sorted.
    Graphic->QView_GetQVClassHandlerNames(element.get(), OTypeSet({KLOT_EText, KLOT_EDinCol}), handlers);
    EXPECT_EQ(handlers.ToQStringList(), (QStringList{u"A probe"_s, u"B probe"_s}));
    TStringList onlyTexts;
    Graphic->QView_GetQVClassHandlerNames(element.get(), OTypeSet({KLOT_EText}), onlyTexts);
    EXPECT_EQ(onlyTexts.ToQStringList(), QStringList{u"A probe"_s});
}

TEST_F(GraphicQuickViewTest, PreparingAQuickLayoutForbidsEditing)
{
    AddProbe(Objects(), u"A"_s, kElementSetting);
    TKClass_GraphicQVClasses* classes = Graphic->GetQVConfig()->GraphicQVClasses();
    // The entry is stored by hand because Offer would also make it live. Here QView_PrepareGraphic
    // has to do that itself.
    ObjectAs<TKClass_GraphicQVClass>(classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
        ->SetQVClassID(kElementSetting);
    EXPECT_TRUE(Graphic->CanEdit());
    Graphic->QView_PrepareGraphic();
    EXPECT_TRUE(Graphic->IsQuickLayout());
    EXPECT_FALSE(Graphic->CanEdit());
    EXPECT_EQ(Configs().Count(), 1);
    // One entry means that the live setting was prepared exactly once during the whole call.
    EXPECT_EQ(Log, QStringList{u"A prepare"_s});
    EXPECT_FALSE(Graphic->ThumbBitmap.isNull());
}

// ---------------------------------------------------------------------------------------------
// Thumbnails

TEST_F(GraphicQuickViewTest, ThumbnailFitsThePageIntoItsArea)
{
    // Portrait and square pages are limited by the height 200, the landscape page by the width
    // 235. The other side is a little more than the page's own ratio gives: 200 * 2100 / 2970 is
    // about 141, but 145 is expected, since the border around the page does not shrink with it.
    const struct {
        qint32 PageWidth;
        qint32 PageHeight;
        int Width;
        int Height;
    } cases[] = {{2100, 2970, 145, 200}, {2970, 2100, 235, 169}, {2100, 2100, 200, 200}};
    for (const auto& c : cases) {
        SetPageSize(c.PageWidth, c.PageHeight);
        Graphic->QView_CreateThumb();
        const QImage& thumb = Graphic->ThumbBitmap;
        // Adds the page width to failure messages, as the checks are the same lines for each row.
        SCOPED_TRACE(c.PageWidth);
        EXPECT_NEAR(thumb.width(), c.Width, 1);
        EXPECT_NEAR(thumb.height(), c.Height, 1);
        // 24 bits per pixel, three bytes without alpha; the stored thumbnail test relies on this
        // when it converts to Format_RGB888 before comparing.
        EXPECT_EQ(thumb.depth(), 24);
        // 96 dots per inch: 96 / 0.0254 is 3779.5, rounded to 3780.
        EXPECT_EQ(thumb.dotsPerMeterX(), 3780);
        // The page is white inside, its shadow dark at the lower right, the border white.
        EXPECT_EQ(thumb.pixelColor(thumb.width() / 2, thumb.height() / 2), QColor(Qt::white));
        // Six pixels from the corner lies in the strip between the page and the outer border. The
        // check depends on the widths of shadow and border and has to move with them.
        EXPECT_EQ(thumb.pixelColor(thumb.width() - 6, thumb.height() - 6), QColor(Qt::darkGray));
        EXPECT_EQ(thumb.pixelColor(1, 1), QColor(Qt::white));
    }
}

TEST_F(GraphicQuickViewTest, ThumbnailShowsTheElements)
{
    SetPageSize(2100, 2970);
    auto* element =
        ObjectAs<TKClass_PaintedElement>(Objects().AddClassToCollection(ClassOf<TKClass_PaintedElement>()));
    element->Basic()->SetLayer(1);
    // Half the page in each direction, so the element covers the upper left quarter. The pixel at
    // one quarter of the thumbnail falls inside it and the one at three quarters outside, with
    // enough distance that border and rounding do not matter.
    element->SetElementRectangle(QRect(0, 0, 1050, 1485));
    element->SetExtention();
    Graphic->QView_CreateThumb();
    const QImage& thumb = Graphic->ThumbBitmap;
    // Stops the test here if nothing was drawn, because first() on the next line needs an entry. A
    // size of 1 also rules out drawing the element twice.
    ASSERT_EQ(element->Drawings.size(), 1);
    EXPECT_FALSE(element->Drawings.first().DrawGroup);
    EXPECT_EQ(thumb.pixelColor(thumb.width() / 4, thumb.height() / 4), QColor(Qt::black));
    EXPECT_EQ(thumb.pixelColor(thumb.width() * 3 / 4, thumb.height() * 3 / 4), QColor(Qt::white));
}

TEST_F(GraphicQuickViewTest, StoredPngThumbnailIsMadeAndShownWithoutDrawing)
{
    SetPageSize(2100, 2970);
    EXPECT_FALSE(Graphic->QView_HasStoredThumbNeeded());
    Graphic->QView_MakeStoredThumb();
    const TKClass_PictureDataSource* source = Graphic->GetQVConfig()->Thumb()->PictureDataSource();
    EXPECT_EQ(source->PictureType(), gpt_mcm);
    EXPECT_EQ(source->PictureSubType(), kifmt_png);
    // The pointer is dereferenced on the next line, so a missing picture has to end the test.
    ASSERT_TRUE(source->PictureData());
    const QByteArray png = source->PictureData()->Bytes();
    // The PNG signature starts with the byte 0x89 followed by "PNG". The hex escape ends before
    // the P, which is not a hexadecimal digit.
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    // QImage compares the pixel format as well, and the PNG reader may choose another one than the
    // thumbnail has. After the conversion the pixels must agree exactly, as PNG loses nothing.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB888), Graphic->ThumbBitmap);
    EXPECT_TRUE(Graphic->QView_HasStoredThumbNeeded());

    // Another page size is not drawn while the stored picture is there.
    Graphic->QView_ClearThumb();
    // The page is turned to landscape while the stored picture is portrait. If the thumbnail were
    // drawn anew, it would be wider than high, so an unchanged size proves that the stored one is
    // shown.
    SetPageSize(2970, 2100);
    EXPECT_EQ(Graphic->QView_ThumbNeeded().size(), decoded.size());
    // Without the stored picture the page is drawn.
    Graphic->QView_ClearThumbFull();
    EXPECT_FALSE(Graphic->QView_HasStoredThumbNeeded());
    EXPECT_GT(Graphic->QView_ThumbNeeded().width(), Graphic->QView_ThumbNeeded().height());

    // The stored thumbnail survives the file.
    SetPageSize(2100, 2970);
    // The stored picture was removed above, so it has to be made again before saving; otherwise
    // the file would contain none.
    Graphic->QView_MakeStoredThumb();
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Thumb.KLO"_s);
    Graphic->SaveToFile(file);
    TKOwned<TKClass_Graphic> loaded = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    loaded->LoadFromFileExt(file, nullptr);
    EXPECT_TRUE(loaded->QView_HasStoredThumbNeeded());
    // Equality with the saving document's bitmap shows that the picture itself came back from the
    // file, not just the mark that there is one.
    EXPECT_EQ(loaded->QView_ThumbNeeded(), Graphic->ThumbBitmap);
}

} // namespace
} // namespace TK_GraphicQuickView_test

// ---------------------------------------------------------------------------------------------
// The element services that rest on the quick view: selector placeholders and archive documents

namespace TK_GraphicElementar_Services_test {
namespace {

using namespace TK_GraphicQuickView_test;

// Translates "code" into "<mode>:code" for the dictionary "SOILDIC".
class ModeDictionary : public IKolvexDictionary, public IKolvexDictionaryRegistration {
public:
    // The text kind goes into the result as a number, so a test can read from the replaced text
    // both that the dictionary was used and in which mode: code "G" in mode 2 becomes "2:G".
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind textKind) override
    {
        return QString::number(int(textKind)) + u':' + codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    // The object is its own registration and returns itself for the one name it knows. "NODIC"
    // therefore stands for a dictionary that cannot be found.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == "SOILDIC"_L1 ? this : nullptr;
    }
};

// Adds to the document an object frame with one element that owns seven selectors and handles the
// selector setting, which is made live. The dictionary is installed for the duration of each test.
class ElementServicesTest : public GraphicQuickViewTest {
protected:
    void SetUp() override
    {
        GraphicQuickViewTest::SetUp();
        // The former registration is kept so that TearDown can put it back. The new one is a
        // member of this fixture and must not stay installed after the test.
        Previous = InstallKolvexDictionaryRegistration(&Dictionary);
        TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
        Element = AddProbe(*frame->GroupObjects(), u"Text"_s, kSelection);
        // Name, macro, value and dictionary of each selector. The first letters of "Soil", "Rock"
        // and "clay" matter, since a placeholder without "@" takes its option from the name.
        // "Plain" has no parameter in its macro, and "Loop" has its own placeholder as its value.
        const struct {
            const char16_t* Name;
            const char16_t* Macro;
            const char16_t* Value;
            const char16_t* Dictionary;
        } selectors[] = {
            {u"Soil", u"$SOIL$ = %STRINGPARAM", u"G", u"SOILDIC"},
            {u"Rock", u"$SOIL$ = %STRINGPARAM", u"S", u"SOILDIC"},
            {u"clay", u"$SOIL$ = %STRINGPARAM", u"T", u"SOILDIC"},
            {u"Undefined", u"$SOIL$ = %STRINGPARAM", u"U", u"NODIC"},
            {u"Depth", u"$DEPTH$ > %NUMERICPARAM", u"2.5", u""},
            {u"Plain", u"$A$ = 1", u"", u""},
            {u"Loop", u"$A$ = %STRINGPARAM", u"<$%SELECTORCONTENT:Loop$>", u""},
        };
        for (const auto& s : selectors) {
            Element->Selectors.push_back(TK_Kolvex::CreateRoot<TKClass_Selector>());
            TKClass_Selector& selector = *Element->Selectors.back();
            selector.SetSelectorName(QString::fromUtf16(s.Name));
            selector.SetExpressionMacro(QString::fromUtf16(s.Macro));
            selector.SetSelectorDefaultParam(QString::fromUtf16(s.Value));
            selector.SetSelectorDictionary(QString::fromUtf16(s.Dictionary));
        }
        // Comes last, when the element is already in its frame: the selector setting stays live
        // only if a handler is found for it, and the placeholders need that live setting.
        Offer({kSelection});
    }
    void TearDown() override
    {
        InstallKolvexDictionaryRegistration(Previous);
        GraphicQuickViewTest::TearDown();
    }
    ModeDictionary Dictionary;
    IKolvexDictionaryRegistration* Previous = nullptr;
    TKClass_QVProbe* Element = nullptr;
};

TEST_F(ElementServicesTest, PlaceholdersByCaseOptionDictionaryAndClosing)
{
    // A precondition for all rows: without the live selector setting no placeholder would be
    // replaced, and each row that expects a replacement would fail for that one reason.
    ASSERT_EQ(Configs().Count(), 1);
    const struct {
        const char* Text;
        const char* Result;
        bool Replaced;
    } cases[] = {
        {"$%selectorcontent:Soil@R$", "0:G", true},
        {"x $%SELECTORCONTENT:Soil@c$ y", "x G y", true},
        // Each part without trailing blanks: the option " r" begins with a blank.
        {"$%SELECTORCONTENT:Soil @ r  $", "2:G", true},
        {"$%SELECTORCONTENT:Soil  @R  $", "0:G", true},
        // Without "@" the name is the option: R mode 0, C none, others mode 2.
        {"$%SELECTORCONTENT:Soil$", "2:G", true},
        {"$%SELECTORCONTENT:Rock$", "0:S", true},
        {"$%SELECTORCONTENT:clay$", "T", true},
        // A dictionary that is not loaded leaves the text.
        {"$%SELECTORCONTENT:Undefined@R$", "U", true},
        {"$%SELECTORCONTENT:Depth@R$", "2.5", true},
        {"$%SELECTORCONTENT:Plain$", "$A$ = 1", true},
        {"A $%SELECTORCONTENT:Soil@C$ and $%SELECTORCONTENT:Rock$.", "A G and 0:S.", true},
        // No closing "$", an unknown selector: the scan ends there.
        {"$%SELECTORCONTENT:Soil@R", "$%SELECTORCONTENT:Soil@R", false},
        {"$%SELECTORCONTENT:Unknown$ $%SELECTORCONTENT:Soil$", "$%SELECTORCONTENT:Unknown$ $%SELECTORCONTENT:Soil$",
         false},
        {"no placeholder", "no placeholder", false},
    };
    for (const auto& c : cases) {
        QString result;
        // The result is filled in either case; when nothing is replaced it holds the text as it
        // was given. Rows that expect false follow rows that expect true on the same element, so
        // HasSelectorContent is set anew by each call and does not remember earlier hits.
        EXPECT_EQ(Element->QView_ParseQVSelectors(QString::fromUtf8(c.Text), false, result), c.Replaced) << c.Text;
        EXPECT_EQ(result, QString::fromUtf8(c.Result)) << c.Text;
        EXPECT_EQ(Element->HasSelectorContent, c.Replaced) << c.Text;
    }
    // None of the rows counts as a problem, not even the missing dictionary, the open placeholder
    // or the unknown selector.
    EXPECT_TRUE(Graphic->ExceptionStack.isEmpty());
    EXPECT_EQ(Element->QView_FindSelectorInstance(u"Rock"_s), Element->Selectors[1].get());
    EXPECT_EQ(Element->QView_FindSelectorInstance(u"Granite"_s), nullptr);
}

TEST_F(ElementServicesTest, SelfReferenceStopsAfter64ReplacementsWithAProblem)
{
    QString result;
    EXPECT_TRUE(Element->QView_ParseQVSelectors(u"[$%SELECTORCONTENT:Loop$]"_s, false, result));
    // Each pass replaces the placeholder by itself within angle brackets: "[P]" becomes "[<P>]",
    // then "[<<P>>]", and so on. After 64 passes there are 64 brackets on each side and the
    // placeholder still stands in the middle. The call nevertheless reports true, because text was
    // replaced.
    EXPECT_EQ(result, u"["_s + QString(64, u'<') + u"$%SELECTORCONTENT:Loop$"_s + QString(64, u'>') + u']');
    // One entry for the whole runaway, not one for each pass; it names the placeholder so that the
    // selector can be found.
    ASSERT_EQ(Graphic->ExceptionStack.size(), 1);
    EXPECT_TRUE(Graphic->ExceptionStack.first().contains(u"$%SELECTORCONTENT:Loop$"_s));
}

TEST_F(ElementServicesTest, RichTextKeepsTheFormatOfThePlaceholder)
{
    TKolvexRTF source;
    {
        QTextCursor cursor(source.Document());
        cursor.insertText(u"Soil: "_s);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(u"$%SELECTORCONTENT:Soil@R$"_s, bold);
        // The empty format is passed explicitly. Without it the cursor would go on in bold, and
        // the text after the placeholder would have the placeholder's format.
        cursor.insertText(u" end"_s, QTextCharFormat());
    }
    QString result;
    EXPECT_TRUE(Element->QView_ParseQVSelectors(source.RTFString(), true, result));
    TKolvexRTF parsed;
    parsed.SetRTFString(result);
    EXPECT_EQ(parsed.GetTextRange(0, -1).trimmed(), u"Soil: 0:G end"_s);
    QTextCursor cursor(parsed.Document());
    // A cursor reports the format of the character before it. "Soil: " has six characters, so the
    // inserted "0:G" starts at 6, and position 8 looks at its colon. Position 2 below looks at the
    // "o" of "Soil", in front of the replacement.
    cursor.setPosition(8);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);

    QString unclosed;
    EXPECT_FALSE(Element->QView_ParseQVSelectors(u"{\\rtf1 $%SELECTORCONTENT:Soil}"_s, true, unclosed));
}

TEST_F(ElementServicesTest, WithoutASelectorSettingNothingIsReplaced)
{
    // The element keeps its selectors; only the live settings go. Both the replacement and the
    // search for an instance must then fail, which shows that they start from the setting and not
    // from the element.
    Configs().FreeAll();
    QString result;
    EXPECT_FALSE(Element->QView_ParseQVSelectors(u"$%SELECTORCONTENT:Soil$"_s, false, result));
    EXPECT_EQ(result, u"$%SELECTORCONTENT:Soil$"_s);
    EXPECT_EQ(Element->QView_FindSelectorInstance(u"Soil"_s), nullptr);
}

TEST_F(ElementServicesTest, DocumentSourcesFromTheCachedList)
{
    // The element has no cache of its own but finds the one of the document it belongs to.
    TADCObjectsCache* cache = Element->DOCUMENTS_GetADCObjectsCache();
    ASSERT_EQ(cache, Graphic->ADCObjectsCache());
    TADCObjects* list = cache->AddDistinctADCObjects(u"AB1234"_s, u"KEY"_s);
    // Two documents of type PNG without data. They differ in id and name, so the sources below can
    // address one by its number and the other by its name.
    for (const auto& [id, name] : {std::pair{17, u"Plan"_s}, std::pair{18, u"Photo"_s}}) {
        auto document = std::make_unique<TADCObject>();
        document->ADC_ID = id;
        document->ADC_NAME = name;
        document->ADC_TYPE = u"PNG"_s;
        list->Add(std::move(document));
    }
    TADCGraphicADCs documents;
    // Without the key nothing is found.
    Element->DOCUMENTS_PrepareADCList(u"%ADC_ID=17"_s, documents);
    EXPECT_TRUE(documents.ADCList.empty());

    // The two parts must match the pair under which the list was added to the cache; together they
    // are the key by which it is found.
    documents.ADCObjectsPRJID = u"AB1234"_s;
    documents.ADCObjectsINVID = u"KEY"_s;
    // Seven sources, two hits: id 17, and "photo", which finds the name "Photo" without regard to
    // case. 99 is a valid number that is not in the list and is noted as foreign; the prefix in
    // small letters and the blank before the number do not disturb it. A text that is no number,
    // the id 0, a missing "=" and an unknown name leave no trace.
    for (const char16_t* source : {u"%ADC_ID=17", u"%adc_id= 99", u"%ADC_ID=x", u"%ADC_ID=0", u"%ADC_ID", u"photo",
                                   u"Missing"})
        Element->DOCUMENTS_PrepareADCList(QString::fromUtf16(source), documents);
    ASSERT_EQ(documents.ADCList.size(), 2u);
    EXPECT_EQ(documents.ADCList[0]->ADC_ID, 17);
    EXPECT_EQ(documents.ADCList[1]->ADC_ID, 18);
    // The entry is an object of its own, so changing or removing it does not touch the cached
    // list.
    EXPECT_NE(documents.ADCList[0].get(), list->Items(0));
    EXPECT_EQ(documents.ForeignADCIDs.ToQStringList(), QStringList{u"99"_s});

    // Loaded data is shared through the cache.
    list->Items(0)->ADC_DATA = std::make_unique<TKolvexStream>(QByteArray("data"));
    Element->DOCUMENTS_CacheADCDATA(*list->Items(0));
    // Data stored for the list's object is found for the separate entry with the same id, and the
    // call puts it into that entry.
    EXPECT_TRUE(Element->DOCUMENTS_FindCachedADCDATA(*documents.ADCList[0]));
    EXPECT_EQ(documents.ADCList[0]->ADC_DATA->Bytes(), QByteArray("data"));
    EXPECT_FALSE(Element->DOCUMENTS_FindCachedADCDATA(*documents.ADCList[1]));

    documents.KeepImagesOnly();
    EXPECT_EQ(documents.ADCList.size(), 2u);
    // Both entries passed as images by their type PNG. Here the content counts: one holds four
    // bytes that form no picture, the other has no data, so both go.
    documents.RemoveEmptyPictures();
    EXPECT_TRUE(documents.ADCList.empty());
    documents.Clear();
    EXPECT_EQ(documents.ForeignADCIDs.Count(), 0);
}

TEST_F(ElementServicesTest, PreparingTheListNeedsTheCacheAndADatabase)
{
    TADCGraphicADCs documents;
    // Outside a graphic there is no cache.
    TKOwned<TKClass_QVProbe> alone = TK_Kolvex::CreateRoot<TKClass_QVProbe>();
    // Fails without leaving a problem text, whereas the missing database below is reported. A
    // caller can thus tell "nothing to do here" from something the user should be told.
    EXPECT_FALSE(alone->DOCUMENTS_PrepareADCObjects(0, u"AB1234"_s, documents));
    EXPECT_TRUE(documents.ActProblem.isEmpty());
    // The frame has no database.
    EXPECT_FALSE(Element->DOCUMENTS_PrepareADCObjects(0, u"AB1234"_s, documents));
    EXPECT_EQ(documents.ActProblemMsgID, 2954);
    EXPECT_EQ(documents.ActProblem,
              u"A display of the document is only possible when the relevant object frame is linked to a database."_s);
}

// Portal links: the link of the current object and the image-map area.
class PortalLinkTest : public ElementServicesTest {
protected:
    void SetUp() override
    {
        ElementServicesTest::SetUp();
        // The links hang below the element as a child object, so they are freed with it and Links
        // is a borrowed pointer.
        Links = Hang<TKClass_KLConditionLinks>(Element, 40);
        // Switched on for all tests of this class, because the portal calls leave their results
        // untouched without it. Tests that need the other case switch it off themselves.
        Graphic->GetGraphicExtConfig()->SetEnablePortalFunctions(true);
    }
    template <class T>
    static T* Hang(TK_Kolvex* parent, quint8 ident)
    {
        TKOwned<T> child = TK_Kolvex::CreateChild<T>(parent);
        // The plain pointer is taken before release() empties the owner; from then on the parent
        // is responsible for the object.
        T* result = child.get();
        parent->SetObject(ident, child.release());
        return result;
    }
    // The font colour doubles as a marker: the calculation returns it together with the link, so a
    // test can see from the colour which condition was chosen.
    TKClass_KLConditionLink* AddLink(TKLinkType Type, qint32 Color)
    {
        TKClass_KLConditionLink* condition = Links->AddConditionLink();
        condition->SetFontColor(Color);
        condition->KLLink()->SetLinkType(Type);
        return condition;
    }
    TKClass_KLConditionLinks* Links = nullptr;
};

TEST_F(PortalLinkTest, LinkOfTheCurrentObjectOnlyWithPortalOutput)
{
    TKClass_KLConditionLink* first = AddLink(klinkt_GoToURL, 0x0000FF);
    // Holds for cell texts above 10. The second link has no condition and fits any text, so for
    // "20" both would do and the earlier one must win, while "5" falls through to the second.
    first->SetConditionLinkType(tcl_resultcondition);
    first->SetCondition(u"$%CELLTEXT$ > 10"_s);
    first->KLLink()->LinkGoToURL()->SetURLMacro(u"/big"_s);
    TKClass_KLConditionLink* second = AddLink(klinkt_GoToURL, 0x00FF00);
    second->KLLink()->LinkGoToURL()->SetURLMacro(u"/small"_s);

    // 7 is a value that no link uses, so a colour that was not written can be recognised.
    qint32 color = 7;
    TKOwned<TKClass_KLLinkParams> params;
    Element->PORTAL_CalculateLink(u"Source"_s, 0, color, params, u"20"_s, Links);
    ASSERT_TRUE(params);
    EXPECT_EQ(color, 0x0000FF);
    EXPECT_TRUE(params->KolvexServiceAction().contains(u"/big"_s) || params->URLParams().contains(u"/big"_s));

    Element->PORTAL_CalculateLink(u"Source"_s, 0, color, params, u"5"_s, Links);
    ASSERT_TRUE(params);
    EXPECT_EQ(color, 0x00FF00);

    // Without portal output the parameters and the colour stay as they are.
    Graphic->GetGraphicExtConfig()->SetEnablePortalFunctions(false);
    // The address is compared, not the content: the object from the call before must be left
    // alone, neither replaced nor freed.
    TKClass_KLLinkParams* kept = params.get();
    color = 7;
    Element->PORTAL_CalculateLink(u"Source"_s, 0, color, params, u"20"_s, Links);
    EXPECT_EQ(params.get(), kept);
    EXPECT_EQ(color, 7);

    // With portal output but no condition that holds the parameters are freed.
    Graphic->GetGraphicExtConfig()->SetEnablePortalFunctions(true);
    // With the conditions removed nothing can hold. The old parameters would now belong to no link
    // and have to be released, while the colour keeps its 7.
    Links->FreeAll();
    Element->PORTAL_CalculateLink(u"Source"_s, 0, color, params, u"20"_s, Links);
    EXPECT_FALSE(params);
    EXPECT_EQ(color, 7);
}

TEST_F(PortalLinkTest, EditorParametersByTheClassOfTheEditedObject)
{
    QTemporaryDir folder;
    // An empty file is enough, since the layouts are listed by file name. G.KLO, set as the
    // document's own file below, is not written and so does not appear in the list.
    QFile file(folder.filePath(u"Detail.KLO"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Graphic->SetClassFileName(folder.filePath(u"G.KLO"_s));
    // Builds a fresh tree for each call and flattens its first two levels into lines, with
    // children indented by two blanks. The node texts end in three blanks and a descriptor in
    // brackets, which is cut off, so the expected lists do not depend on the folder's path.
    const auto heads = [&](TK_Kolvex* Edited, qint32 PropID = 0) {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        Element->PORTAL_BuildLinkParameters(nullptr, u"Missing"_s, *tree, PropID, Edited);
        QStringList lines;
        for (const TKClass_KolvexTreeNode* node = tree->RootNode(); node; node = node->GetNextSibling()) {
            lines.append(node->Text().section(u"   ["_s, 0, 0));
            for (const TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
                lines.append(u"  "_s + child->Text().section(u"   ["_s, 0, 0));
        }
        return lines;
    };
    EXPECT_TRUE(heads(nullptr).isEmpty());
    // A condition on the cell text offers the cell-text parameters; a record condition the
    // fields of the data-source query, of which there are none here.
    TKClass_KLConditionLink* condition = AddLink(klinkt_GoToURL, 0);
    condition->SetConditionLinkType(tcl_resultcondition);
    // The reference tree is filled by the condition itself, so the test does not have to spell out
    // the parameter names, and it must not be empty for the comparison to mean anything.
    TKOwned<TKClass_KolvexTree> expected = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    condition->BuildCellTextParameters(*expected);
    ASSERT_NE(expected->RootNode(), nullptr);
    const QStringList cellText = heads(condition);
    ASSERT_FALSE(cellText.isEmpty());
    EXPECT_EQ(cellText.first(), expected->RootNode()->Text().section(u"   ["_s, 0, 0));
    condition->SetConditionLinkType(tcl_recordcondition);
    EXPECT_TRUE(heads(condition).isEmpty());
    // Page requests offer the layouts of the folder.
    TKOwned<TKClass_KLGetPortalPage> page = TK_Kolvex::CreateRoot<TKClass_KLGetPortalPage>();
    EXPECT_EQ(heads(page.get()), (QStringList{u"Available layouts"_s, u"  Detail"_s}));
    // Report requests the layout lists for property 1 (none here), else the report names.
    TKOwned<TKClass_KLGetPortalReport> report = TK_Kolvex::CreateRoot<TKClass_KLGetPortalReport>();
    // The head is added even when there are no entries below it: the folder holds a layout but no
    // layout list.
    EXPECT_EQ(heads(report.get(), 1), (QStringList{u"Available layout lists"_s}));
    EXPECT_TRUE(heads(report.get(), 2).isEmpty());
    // Without a current object, link and object-id entries have nothing to offer; queries and
    // other classes never.
    TKOwned<TKClass_KLLink> link = TK_Kolvex::CreateRoot<TKClass_KLLink>();
    EXPECT_TRUE(heads(link.get()).isEmpty());
    TKOwned<TKClass_KLQuery> query = TK_Kolvex::CreateRoot<TKClass_KLQuery>();
    EXPECT_TRUE(heads(query.get()).isEmpty());
    EXPECT_TRUE(heads(Links).isEmpty());
}

TEST_F(PortalLinkTest, ImageMapAreaOfAGoToPageLink)
{
    // Three pages with the first one active: "previous" leads nowhere, "next" leads to an existing
    // page.
    Graphic->GetGraphicPage()->PageInformation.PageCount = 3;
    Graphic->SetActiveGraphPage(1);
    // The rectangle is set before SetExtention, and ExtR is read at the end of the test as the
    // place where the area is expected.
    Element->SetElementRectangle(QRect(100, 200, 300, 400));
    Element->SetExtention();
    TKClass_KLConditionLink* back = AddLink(klinkt_GoToPage, 0x0000FF);
    back->KLLink()->LinkGoToPage()->SetGoToPageAction(gotopa_prev);
    // The same world is used to create the area and later to compute the expected points, so both
    // are in the same device coordinates.
    const TWO_System world = Graphic->CreateVertMirrorOriginalWorld();

    // The first page has no page before it: no area.
    TKOwned<TKClass_LinkMapItems> map = TK_Kolvex::CreateRoot<TKClass_LinkMapItems>();
    qint32 color = 7;
    TKOwned<TKClass_KLLinkParams> params;
    Element->PORTAL_BasicLinkMap(Links, u"Back"_s, color, params, *map, world);
    EXPECT_FALSE(params);
    EXPECT_EQ(map->Count(), 0);

    // A link to the next page gives the area with the request, the hint and its colour.
    back->KLLink()->LinkGoToPage()->SetGoToPageAction(gotopa_next);
    Element->PORTAL_BasicLinkMap(Links, u"Next"_s, color, params, *map, world);
    ASSERT_TRUE(params);
    EXPECT_EQ(color, 0x0000FF);
    ASSERT_EQ(map->Count(), 1);
    const TKClass_LinkMapItem* item = map->Item(0);
    EXPECT_EQ(item->HintText(), u"Next"_s);
    // The area on the map and the returned parameters must carry the same request, so that a click
    // does what the link says.
    EXPECT_EQ(item->KolvexServiceAction(), params->KolvexServiceAction());
    const TKRect device = world.ConWRect(Element->ExtR);
    const QPoint centre((device.Left + device.Right) / 2, (device.Top + device.Bottom) / 2);
    EXPECT_TRUE(item->ContainsPoint(centre));
    // Five pixels beyond the right edge and, on the next line, above the top edge. The larger and
    // smaller values are taken because the mirrored world may swap the sides of the converted
    // rectangle.
    EXPECT_FALSE(item->ContainsPoint(QPoint(std::max(device.Left, device.Right) + 5, centre.y())));
    EXPECT_FALSE(item->ContainsPoint(QPoint(centre.x(), std::min(device.Top, device.Bottom) - 5)));

    // Without portal output nothing is added.
    Graphic->GetGraphicExtConfig()->SetEnablePortalFunctions(false);
    Element->PORTAL_BasicLinkMap(Links, u"Next"_s, color, params, *map, world);
    EXPECT_EQ(map->Count(), 1);
}

TEST_F(ElementServicesTest, PortalEditorsListTheLayoutsOfTheFolder)
{
    QTemporaryDir folder;
    // Small and capital letters in names and endings, one layout list and a foreign file. "a" must
    // come before "B" although "B.KLO" is created first, so the sorting ignores case, and
    // Other.txt must not be listed.
    for (const char16_t* name : {u"B.KLO", u"a.klo", u"Lists.KLL", u"Other.txt"}) {
        QFile file(folder.filePath(QString::fromUtf16(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Without a file nothing.
    Element->PORTAL_AddPortalInformation(*tree, 1);
    EXPECT_EQ(tree->RootNode(), nullptr);

    Graphic->SetClassFileName(folder.filePath(u"G.KLO"_s));
    // 1 adds the layouts and 2 the layout lists. Both go into the same tree, where the second call
    // appends its head after the first.
    Element->PORTAL_AddPortalInformation(*tree, 1);
    Element->PORTAL_AddPortalInformation(*tree, 2);
    QStringList lines;
    for (const TKClass_KolvexTreeNode* node = tree->RootNode(); node; node = node->GetNextSibling()) {
        // "name   [descriptor]": the folder for the heads, the layout name for the entries.
        EXPECT_EQ(node->Text().section(u"   ["_s, 1), folder.path() + u"/]"_s);
        lines.append(node->Text().section(u"   ["_s, 0, 0));
        for (const TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            const QString name = child->Text().section(u"   ["_s, 0, 0);
            // For an entry the descriptor is its bare name without folder and ending.
            EXPECT_EQ(child->Text(), name + u"   ["_s + name + u']');
            lines.append(u"  "_s + name);
        }
    }
    EXPECT_EQ(lines, (QStringList{u"Available layouts"_s, u"  a"_s, u"  B"_s, u"Available layout lists"_s,
                                  u"  Lists"_s}));
}

TEST_F(ElementServicesTest, QuickViewSettingsOfADestinationLayoutOnlyFromAPlainName)
{
    QTemporaryDir folder;
    TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    layout->SetIsLayout(true);
    TKClass_GraphicQVClasses* classes = layout->GetQVConfig()->GraphicQVClasses();
    // One registered and one unregistered id are stored, so the saved layout offers two entries of
    // which only one can be named.
    for (const quint16 id : {kElementSetting, kUnknownSetting})
        ObjectAs<TKClass_GraphicQVClass>(classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
            ->SetQVClassID(id);
    layout->SaveToFile(folder.filePath(u"Detail.KLO"_s));
    QString name;
    qint32 image = -1;
    // The expected text is built from the registry's own answer. The image starts at -1, so a
    // class without one can be told apart; the list is then expected to show image 110.
    GetClassInfoByID(kElementSetting, name, image);
    const QString expected = name + u" ["_s + QString::number(kElementSetting) + u']';

    Graphic->SetClassFileName(folder.filePath(u"G.KLO"_s));
    // The first five contain a path separator, a colon or a leading blank and must not lead to a
    // file, nor must the empty name. "Missing" has a proper form but no file behind it. A fresh
    // list for each name keeps a hit from being hidden by the next one.
    for (const char16_t* refused : {u"../Detail", u"sub/Detail", u"sub\\Detail", u"C:Detail", u" Detail", u"", u"Missing"}) {
        TStringList list;
        Element->PORTAL_AddLayoutQVCNames(QString::fromUtf16(refused), list);
        EXPECT_EQ(list.Count(), 0) << QString::fromUtf16(refused).toStdString();
    }
    // Found without regard to case; the unknown class is left out.
    TStringList list;
    Element->PORTAL_AddLayoutQVCNames(u"detail"_s, list);
    ASSERT_EQ(list.Count(), 1);
    QString caption;
    qint32 shown = 0;
    // A list line holds caption and image number together; this call takes them apart again.
    TK_Kolvex::TabList_GetListItem(list.Strings(0), caption, shown);
    EXPECT_EQ(caption, expected);
    EXPECT_EQ(shown, image < 0 ? 110 : image);
}

} // namespace
} // namespace TK_GraphicElementar_Services_test
