// The stored classes of the map: each round-trips through a class stream under its id with its
// defaults; the user's behaviour in a private per-user store (broken XML keeps the defaults),
// its selection colours and target modes, the object-map checks with NetworkMulpa on and off,
// the digitize fields' project-id rule and display names, and the object commands of a layer
// configuration outside and inside map layers.
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "graphics/map/GraphicsMapClassIDs.h"
#include "graphics/map/TK_EGIS_Behavior.h"
#include "graphics/map/TK_EGIS_BehaviorQelAdress.h"
#include "graphics/map/TK_EGIS_BehaviorQelSubMap.h"
#include "graphics/map/TK_EGIS_BehaviorQuickSearch.h"
#include "graphics/map/TK_EGIS_BehaviorSelection.h"
#include "graphics/map/TK_EGIS_DigitizeField.h"
#include "graphics/map/TK_EGIS_DigitizeFields.h"
#include "graphics/map/TK_EGIS_DigitizeObject.h"
#include "graphics/map/TK_EGIS_DigitizeSettings.h"
#include "graphics/map/TK_EGIS_MapSearchQuery.h"
#include "graphics/map/TK_EGIS_MapSearchRequiredLayer.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "graphics/map/TK_EGIS_QuickSearchParams.h"
#include "graphics/map/TK_EGIS_TMSConfig.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/map/Map_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace MapStoredClasses_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Layers of the names the command defaults look for.
class TKClass_EGIS_LayerQuery : public TKTest_PointLayer {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerQuery, TKTest_PointLayer)
public:
    // Slot under which InitProperties registers the configuration and from which the tests fetch
    // it again with GetObjectAs. The cross-section class inherits both, so one constant serves for
    // both layer classes.
    static constexpr quint8 ObjLayerConfig = 2;

protected:
    TKClass_EGIS_LayerQuery() = default;
    void InitProperties() override
    {
        TKTest_PointLayer::InitProperties();
        // The configuration becomes part of the layer instead of a root of its own. That is what
        // lets its default commands depend on the class of the layer around it.
        InitKolvexClass(ClassOf<TKClass_EGIS_LayerConfig>(), ObjLayerConfig);
    }
};

// Adds nothing but its own class name to the query layer. Any difference in the default commands
// between the two therefore comes from the class and not from the contents.
class TKClass_EGIS_LayerCrossSection : public TKClass_EGIS_LayerQuery {
    TK_DECLARE_CLASS(TKClass_EGIS_LayerCrossSection, TKClass_EGIS_LayerQuery)
protected:
    TKClass_EGIS_LayerCrossSection() = default;
};

class MapStoredClassesTest : public MapFixture {
protected:
    // The object saved and loaded into a new object of the class registered for the stream's
    // id; both give the same class XML.
    static void ExpectRoundTrip(TK_Kolvex& Object, quint16 ClassID)
    {
        // Checks the id the object reports about itself; the creation by ClassID further down
        // checks the opposite direction, from the id to the registered class. A class with the
        // right id but no registration passes here and stops at the ASSERT_TRUE on the loaded
        // object.
        EXPECT_EQ(Object.StreamClassID(), ClassID) << Object.ClassName().toStdString();
        QByteArray bytes = Record(Object);
        TKOwned<TK_Kolvex> loaded = CreateClassByID(ClassID);
        ASSERT_TRUE(loaded);
        // QBuffer works on the caller's array through the pointer and does not copy it, so the
        // recorded bytes have to stay alive and unchanged until loading is done.
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        loaded->LoadKolvexClassFromStream(&buffer);
        // Comparing the XML covers nested objects and collections without a list of getters. A
        // property lost in the stream shows up only if its value differs from the default, which
        // is why the larger classes are filled with other values before they come here.
        EXPECT_EQ(loaded->SaveToClassXMLString(), Object.SaveToClassXMLString()) << Object.ClassName().toStdString();
    }

    // Switches the special function by way of an ini file, the way the configuration reads it, and
    // confirms the result through EGISNetworkMulpa. The ASSERT macros return only from this
    // helper; a test that calls it goes on running after a failure here.
    void SetNetworkMulpa(bool On)
    {
        UseProgramConfig();
        const QString name = QDir(FTemp.path()).filePath(u"special.ini"_s);
        QFile file(name);
        // Truncate matters because a test may call this twice with the same file name, first for
        // off and then for on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(On ? "[SpecialFunctions]\r\nNetworkMulpa=1\r\n" : "[SpecialFunctions]\r\nNetworkMulpa=0\r\n");
        // Closing flushes the buffered text to disk. The ini reader opens the file by name and
        // could otherwise find it empty.
        file.close();
        TExtIniFile ini(name);
        ProgramConfig()->ConfigSpecialFunctions()->ReadFromKolvexIni(ini);
        ASSERT_EQ(EGISNetworkMulpa(), On);
    }

    // Created anew for each test, as the fixture object is, and deleted with its contents
    // afterwards. It holds special.ini and also serves as the existing source folder in the
    // object-map test.
    QTemporaryDir FTemp;
};

TEST_F(MapStoredClassesTest, EveryClassRoundTripsUnderItsId)
{
    const TKOwned<TKClass_EGIS_MapSettings> settings = TK_Kolvex::CreateRoot<TKClass_EGIS_MapSettings>();
    settings->SetEPSGCode(31467);
    settings->SetHierarchy(u"Group 1\nWells"_s);
    settings->SetCoordDisplayDecimals(3);
    // A field two levels below the settings, so the round trip also has to rebuild the collection
    // with its entry and not just the direct properties.
    TKClass_EGIS_DigitizeField* field = settings->DigitizeSettings()->EGIS_DigitizeFields()->AddField();
    field->SetGISLayerName(u"Wells"_s);
    field->SetKolvexFieldType(fld_num);
    ExpectRoundTrip(*settings, EGIS_MapSettingsClassID);

    const TKOwned<TKClass_EGIS_Behavior> behavior = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
    behavior->SetAntiAliasing(true);
    behavior->EGIS_BehaviorSelection()->SetTargetMode(tm_TopMost);
    behavior->EGIS_BehaviorQelSubMap()->SetMappingField(u"SHEET"_s);
    ExpectRoundTrip(*behavior, EGIS_BehaviorClassID);

    const TKOwned<TKClass_EGIS_TMSConfig> tms = TK_Kolvex::CreateRoot<TKClass_EGIS_TMSConfig>();
    tms->SetServiceName(u"Topo"_s);
    // The line break and the braces are there on purpose: the text has to come back from the
    // stream unchanged, without being split or replaced.
    tms->SetServiceConfigString(u"[Tiles]\nUrl=https://tiles.example/{z}/{x}/{y}.png"_s);
    ExpectRoundTrip(*tms, EGIS_TMSConfigClassID);

    const TKOwned<TKClass_EGIS_MapSearchQuery> search = TK_Kolvex::CreateRoot<TKClass_EGIS_MapSearchQuery>();
    search->SetSearchMode(msm_HideNotMatching);
    search->SetSearchCondition(u"DEPTH > 10"_s);
    TKClass_EGIS_MapSearchRequiredLayer* required = search->RequiredLayers()->AddLayer();
    required->SetName(u"Wells"_s);
    required->FieldList()->AddString(u"DEPTH"_s);
    ExpectRoundTrip(*search, EGIS_MapSearchQueryClassID);

    const TKOwned<TKClass_EGIS_LayerBasic> basic = TK_Kolvex::CreateRoot<TKClass_EGIS_LayerBasic>();
    basic->SetLayerType(lt_KML);
    basic->SetCodePage(65001);
    basic->QuickSearchParams()->SetUseQuickSearch(true);
    basic->DigitizeObject()->SetCreateKolvexDBObject(true);
    ExpectRoundTrip(*basic, EGIS_LayerBasicClassID);

    const TKOwned<TKClass_EGIS_Layers> layers = TK_Kolvex::CreateRoot<TKClass_EGIS_Layers>();
    // The collection is given a concrete layer class, so loading has to create the entry from its
    // stored class and not from a fixed element type.
    layers->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerElementarVector>())->SetDisplayName(u"V"_s);
    ExpectRoundTrip(*layers, EGIS_LayersClassID);

    // Classes checked with their defaults alone. The ids are written as numbers and not as the
    // constants from the header, so a renumbered constant makes the test fail instead of moving
    // along with it.
    const struct {
        TK_KolvexClass Class;
        quint16 ID;
    } plain[] = {
        {TK_KolvexClass::Of<TKClass_EGIS_LayerElementarVector>(), 1210},
        {TK_KolvexClass::Of<TKClass_EGIS_DigitizeSettings>(), 1272},
        {TK_KolvexClass::Of<TKClass_EGIS_DigitizeField>(), 1273},
        {TK_KolvexClass::Of<TKClass_EGIS_DigitizeFields>(), 1274},
        {TK_KolvexClass::Of<TKClass_EGIS_DigitizeObject>(), 1275},
        {TK_KolvexClass::Of<TKClass_EGIS_BehaviorSelection>(), 1277},
        {TK_KolvexClass::Of<TKClass_EGIS_BehaviorQuickSearch>(), 1278},
        {TK_KolvexClass::Of<TKClass_EGIS_BehaviorQelAdress>(), 1279},
        {TK_KolvexClass::Of<TKClass_EGIS_BehaviorQelSubMap>(), 1280},
        {TK_KolvexClass::Of<TKClass_EGIS_MapSearchRequiredLayer>(), 1283},
        {TK_KolvexClass::Of<TKClass_EGIS_MapSearchRequiredLayers>(), 1284},
        {TK_KolvexClass::Of<TKClass_EGIS_QuickSearchParams>(), 1285},
    };
    for (const auto& row : plain) {
        // The class is known only at run time here, so the object is made from the class reference
        // in the row and not through the template.
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        ExpectRoundTrip(*object, row.ID);
    }
}

TEST_F(MapStoredClassesTest, Defaults)
{
    const TKOwned<TKClass_EGIS_MapSettings> settings = TK_Kolvex::CreateRoot<TKClass_EGIS_MapSettings>();
    EXPECT_FALSE(settings->HideKOMOnMapLoad());
    EXPECT_TRUE(settings->AutoShowPortalDisplay());
    EXPECT_EQ(settings->CoordDisplayDecimals(), 8);
    EXPECT_EQ(settings->EPSGCode(), 0u);
    EXPECT_TRUE(settings->UseMasterEPSG());
    EXPECT_EQ(settings->UserClassName(), u"Map properties"_s);
    EXPECT_EQ(settings->DigitizeSettings()->UserClassName(), u"Digitizer options"_s);
    EXPECT_EQ(settings->DigitizeSettings()->HelpClassID(), 7122);
    EXPECT_EQ(settings->DigitizeSettings()->EGIS_DigitizeFields()->UserClassName(), u"Data fields"_s);

    const TKOwned<TKClass_EGIS_Behavior> behavior = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
    EXPECT_TRUE(behavior->ShowScalebar());
    EXPECT_FALSE(behavior->AntiAliasing());
    EXPECT_TRUE(behavior->FlashOnKOMHit());
    EXPECT_EQ(behavior->UserClassName(), u"Preferences"_s);
    const TKClass_EGIS_BehaviorQuickSearch* quick = behavior->EGIS_BehaviorQuickSearch();
    EXPECT_TRUE(quick->UseFlash());
    EXPECT_FALSE(quick->UseSelect());
    EXPECT_TRUE(quick->UseZoom());
    EXPECT_EQ(quick->ZoomPercent(), 75);
    EXPECT_TRUE(behavior->EGIS_BehaviorQelAdress()->StayOnClose());
    const TKClass_EGIS_BehaviorSelection* selection = behavior->EGIS_BehaviorSelection();
    EXPECT_EQ(selection->TargetMode(), tm_AllLayers);
    EXPECT_FALSE(selection->ShowOnlySelectionOutline());

    const TKOwned<TKClass_EGIS_MapSearchQuery> search = TK_Kolvex::CreateRoot<TKClass_EGIS_MapSearchQuery>();
    EXPECT_EQ(search->SearchExtentType(), mse_MapExtent);
    EXPECT_EQ(search->SearchMode(), msm_SelectAllMatches);
    EXPECT_FALSE(search->MoveToResults());
    EXPECT_EQ(search->PercentageDone, -1);
    EXPECT_EQ(search->UserClassName(), u"Search"_s);
    // The flag is cleared first; otherwise the check below would also pass on a flag that had
    // simply been true from the start. Setting the condition has to turn it back to true.
    search->SetFirstSearch(false);
    search->SetSearchCondition(u"A = 1"_s);
    EXPECT_TRUE(search->FirstSearch()) << "a new condition searches from the start";

    const TKOwned<TKClass_EGIS_DigitizeField> field = TK_Kolvex::CreateRoot<TKClass_EGIS_DigitizeField>();
    EXPECT_EQ(field->KolvexFieldMacro(), u"$%FieldValue$"_s);
    EXPECT_EQ(field->KolvexFieldType(), fld_char);
    EXPECT_FALSE(field->PrjIDGenerator());
}

TEST_F(MapStoredClassesTest, ANewBehaviourTakesTheFixedSelectionColour)
{
    const TKOwned<TKClass_EGIS_Behavior> behavior = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
    // Red sits in the lowest byte, then green, then blue: 255 + 167 * 256 + 80 * 65536 = 5285887,
    // or 0x50A7FF. Written in the usual web order the same colour would be 0xFFA750, so the two
    // notations must not be mixed.
    const qint32 rgb255_167_80 = 255 | (167 << 8) | (80 << 16);
    EXPECT_EQ(behavior->EGIS_BehaviorSelection()->Color(), rgb255_167_80);
    EXPECT_EQ(behavior->EGIS_BehaviorQelAdress()->CrossColor(), rgb255_167_80);

    class TGreenOptions : public IKolvexDXFExportOptions {
    public:
        // Pure green has the same value in either byte order, so this case shows where the colour
        // comes from, while the default colour above checks the order of the channels.
        quint32 FixedSelectionColor() const override { return 0x00FF00; }
    } green;
    // The options are installed for the whole process and not for one object, so they have to be
    // in place before the behaviour is created.
    InstallDXFExportOptions(&green);
    const TKOwned<TKClass_EGIS_Behavior> other = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
    // Taken out before the checks, for two reasons. The options object lives on this test's stack
    // and must not stay installed after it ends, and the checks then prove that the colour was
    // taken over at creation and is not asked for again on reading.
    InstallDXFExportOptions(nullptr);
    EXPECT_EQ(other->EGIS_BehaviorSelection()->Color(), 0x00FF00);
    EXPECT_EQ(other->EGIS_BehaviorQelAdress()->CrossColor(), 0x00FF00);
}

TEST_F(MapStoredClassesTest, TargetModesByName)
{
    TStringList targets;
    // The order of this list is part of the contract: GetCurrentTargetModeIndex returns a position
    // in it, such as 2 for tm_TopMost, the third entry.
    TKClass_EGIS_BehaviorSelection::FillSelectionTargets(targets);
    EXPECT_EQ(targets.ToQStringList(), (QStringList{u"All Layer"_s, u"Active layer"_s, u"Foregfround layer"_s}));
    // Names are matched without regard to case, and an unknown or empty name falls back to
    // tm_AllLayers instead of failing.
    const struct {
        const char* Name;
        TTargetModeEnum Mode;
    } rows[] = {
        {"ACTIVE LAYER", tm_ActiveOnly}, {"active layer", tm_ActiveOnly}, {"Foregfround layer", tm_TopMost},
        {"All Layer", tm_AllLayers},     {"unknown", tm_AllLayers},       {"", tm_AllLayers},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TKClass_EGIS_BehaviorSelection::GetTargetModeEnumByName(QString::fromLatin1(row.Name)), row.Mode)
            << row.Name;
    const TKOwned<TKClass_EGIS_BehaviorSelection> selection = TK_Kolvex::CreateRoot<TKClass_EGIS_BehaviorSelection>();
    selection->SetTargetMode(tm_TopMost);
    EXPECT_EQ(selection->GetCurrentTargetModeIndex(), 2);
    // Writes the raw byte past the typed setter, as a stored value outside the enum would arrive.
    // The two getters then differ on purpose: the index reports -1, no entry, while TargetMode
    // still gives a usable mode, tm_AllLayers.
    selection->SetPVByte(TKClass_EGIS_BehaviorSelection::PropTargetMode, 7);
    EXPECT_EQ(selection->GetCurrentTargetModeIndex(), -1);
    EXPECT_EQ(selection->TargetMode(), tm_AllLayers);
}

TEST_F(MapStoredClassesTest, BehaviourKeptPerUser)
{
    QTemporaryDir home;
    // The variable is redirected for the whole process, so its value is kept and put back at the
    // end. The block in between uses EXPECT and no ASSERT: an early return would skip the restore
    // and leave later tests pointing at a deleted directory.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    {
        const TKOwned<TKClass_EGIS_Behavior> fresh = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
        EXPECT_FALSE(fresh->LoadFromUserRegistry()) << "nothing stored yet";
        EXPECT_TRUE(fresh->ShowScalebar());

        const TKOwned<TKClass_EGIS_Behavior> behavior = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
        // The three values differ from the defaults, which are true, tm_AllLayers and 75, so a
        // load that does nothing cannot pass for a successful one.
        behavior->SetShowScalebar(false);
        behavior->EGIS_BehaviorSelection()->SetTargetMode(tm_ActiveOnly);
        behavior->EGIS_BehaviorQuickSearch()->SetZoomPercent(40);
        behavior->SaveToUserRegistry();
        // Reads the store directly, without the class, to show that the text landed under this key
        // and looks like XML. The broken texts below are written to the same place.
        const QString stored = ReadSystemRegistryString(u"ChildWindows\\EGIS"_s, QString(), u"UserSettings"_s, QString());
        EXPECT_TRUE(stored.contains(u"<"_s)) << stored.toStdString();

        const TKOwned<TKClass_EGIS_Behavior> loaded = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
        EXPECT_TRUE(loaded->LoadFromUserRegistry());
        EXPECT_FALSE(loaded->ShowScalebar());
        EXPECT_EQ(loaded->EGIS_BehaviorSelection()->TargetMode(), tm_ActiveOnly);
        EXPECT_EQ(loaded->EGIS_BehaviorQuickSearch()->ZoomPercent(), 40);

        // A tag that is cut off, plain text, and a well-formed document with an entity declaration
        // and a foreign root element. Each overwrites the stored settings, must be refused with
        // false, and must leave no half-loaded values behind.
        for (const QString& broken : {u"<Kolvex><TKClass_EGIS_Behavior"_s, u"not xml at all"_s,
                                      u"<!DOCTYPE x [<!ENTITY a \"b\">]><x>&a;</x>"_s}) {
            WriteSystemRegistryString(u"ChildWindows\\EGIS"_s, QString(), u"UserSettings"_s, broken);
            // A new object for each text, so the comparison with the defaults is not blurred by an
            // earlier load.
            const TKOwned<TKClass_EGIS_Behavior> defaults = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
            EXPECT_FALSE(defaults->LoadFromUserRegistry()) << broken.toStdString();
            EXPECT_TRUE(defaults->ShowScalebar());
            EXPECT_EQ(defaults->EGIS_BehaviorSelection()->TargetMode(), tm_AllLayers);
            EXPECT_EQ(defaults->EGIS_BehaviorQuickSearch()->ZoomPercent(), 75);
        }
    }
    qputenv("XDG_CONFIG_HOME", previous);
}

TEST_F(MapStoredClassesTest, ObjectMapChecksOnlyWithNetworkMulpa)
{
    const TKOwned<TKClass_EGIS_BehaviorQelSubMap> maps = TK_Kolvex::CreateRoot<TKClass_EGIS_BehaviorQelSubMap>();
    // With the function off an entirely empty object counts as valid; the folder, file and field
    // are not asked for.
    SetNetworkMulpa(false);
    TTK_ValidInfo info;
    EXPECT_TRUE(maps->ClassIsValid(info));

    SetNetworkMulpa(true);
    const QString folder = FTemp.path();
    const QString shape = QDir(folder).filePath(u"maps.shp"_s);
    struct TRow {
        QString Folder;
        QString Shape;
        QString Field;
        qint32 Message;
        QString Text;
    };
    // The rows follow the order of the checks: folder, then file, then field. In the second row
    // the shape file is missing too, yet the folder is reported. The first row expects two blanks
    // in its message because the empty folder name stands between them. Message 0 marks the last
    // row, which takes its own branch in the loop.
    const TRow rows[] = {
        {QString(), QString(), QString(), 8212, u"The folder  does not exist."_s},
        {folder + u"/none"_s, shape, u"SHEET"_s, 8212, u"The folder "_s + folder + u"/none does not exist."_s},
        {folder, shape, u"SHEET"_s, 3692, u"The file "_s + shape + u" does not exist."_s},
        {folder, u"FILE"_s, QString(), 0, QString()},
    };
    for (const TRow& row : rows) {
        maps->SetSourceFolder(row.Folder);
        // FILE is a marker and not a path: it stands for the real shape path and tells the loop to
        // create that file.
        maps->SetMappingShape(row.Shape == u"FILE"_s ? shape : row.Shape);
        maps->SetMappingField(row.Field);
        if (row.Shape == u"FILE"_s) {
            // Opening for writing creates an empty file, and existence is enough for the check.
            // The file stays for the rest of the test, so this row has to come after the one that
            // expects it to be missing.
            QFile file(shape);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        TTK_ValidInfo check;
        if (row.Message == 0) {
            EXPECT_FALSE(maps->ClassIsValid(check));
            EXPECT_EQ(check.ErrorNumber, 8213);
            EXPECT_EQ(check.ErrorMessage, u"No field assigned!"_s);
            // Folder and file are already right at this point, so filling in the field is the one
            // change that turns the result from error 8213 to valid.
            maps->SetMappingField(u"SHEET"_s);
            TTK_ValidInfo valid;
            EXPECT_TRUE(maps->ClassIsValid(valid));
            continue;
        }
        EXPECT_FALSE(maps->ClassIsValid(check));
        EXPECT_EQ(check.ErrorNumber, row.Message);
        EXPECT_EQ(check.ErrorMessage, row.Text);
    }
}

TEST_F(MapStoredClassesTest, TreesShowWhatTheirSettingsAllow)
{
    // Builds the tree from scratch on each call, so a setting changed between two calls shows in
    // the next result. The text is taken before the tree is removed, and the handler is detached
    // at the end because it is a local and the object outlives it.
    const auto shape = [](TK_Kolvex& object) {
        RecordingTreeViewHandler handler;
        object.SetTreeViewUI_Handler(&handler);
        object.TreeViewUI_AddRootClassTree();
        const QString text = handler.Shape();
        object.TreeViewUI_RemoveClass();
        object.SetTreeViewUI_Handler(nullptr);
        return text;
    };
    const TKOwned<TKClass_EGIS_Behavior> behavior = TK_Kolvex::CreateRoot<TKClass_EGIS_Behavior>();
    SetNetworkMulpa(false);
    // Shape writes a node's children in brackets after its name, separated by blanks. The names
    // contain blanks themselves: this is one root with two children, Selection properties and
    // Quick search.
    EXPECT_EQ(shape(*behavior), u"Preferences(Selection properties Quick search)"_s);
    SetNetworkMulpa(true);
    EXPECT_EQ(shape(*behavior), u"Preferences(Selection properties Quick search Search address Object maps)"_s);

    const TKOwned<TKClass_EGIS_DigitizeObject> digitize = TK_Kolvex::CreateRoot<TKClass_EGIS_DigitizeObject>();
    EXPECT_EQ(shape(*digitize), u"Digitizer options"_s);
    digitize->SetCreateKolvexDBObject(true);
    EXPECT_EQ(shape(*digitize), u"Digitizer options(Data fields)"_s);

    // A vector layer shows its quick search, an image layer nothing.
    TKTest_PointLayer* layer = AddPointLayer(u"Wells"_s, {});
    EXPECT_EQ(shape(*layer), u"Wells(Quick search)"_s);
    layer->LayerBasic()->SetLayerType(lt_TIFF);
    EXPECT_EQ(shape(*layer), u"Wells"_s);
    // The frame class does not depend on the tree: the image layer has lost its child node and
    // still names the same class for its frame.
    EXPECT_EQ(layer->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_EGIS_LayerBasic>());
}

TEST_F(MapStoredClassesTest, OnlyOneDigitizeFieldSuppliesTheProjectId)
{
    const TKOwned<TKClass_EGIS_DigitizeFields> fields = TK_Kolvex::CreateRoot<TKClass_EGIS_DigitizeFields>();
    TKClass_EGIS_DigitizeField* first = fields->AddField();
    TKClass_EGIS_DigitizeField* second = fields->AddField();
    TKClass_EGIS_DigitizeField* third = fields->AddField();
    first->SetPrjIDGenerator(true);
    TTK_ValidInfo valid;
    EXPECT_TRUE(first->ClassIsValid(valid));
    second->SetPrjIDGenerator(true);
    // The third field does not have the flag and is invalid as well, so the check counts the flags
    // in the whole collection. InvalidClass names the field that was asked, not the one that
    // caused the conflict.
    for (TKClass_EGIS_DigitizeField* field : {first, second, third}) {
        TTK_ValidInfo info;
        EXPECT_FALSE(field->ClassIsValid(info));
        EXPECT_EQ(info.ErrorNumber, 5054);
        EXPECT_TRUE(info.ErrorMessage.startsWith(u"Several fields are listed as the source for the Kolvex project ID."_s));
        EXPECT_EQ(info.InvalidClass, field);
    }
    // A field the user adds, also as a copy of one that had it, starts without it.
    auto* copy = ObjectAs<TKClass_EGIS_DigitizeField>(fields->AddClassCopyToCollection(first));
    ASSERT_NE(copy, nullptr);
    // Copying by itself keeps the flag. It is the call after a user action that clears it, so code
    // that copies fields without that call ends up with two sources for the project id.
    EXPECT_TRUE(copy->PrjIDGenerator());
    copy->AfterNewUserCollectionItem();
    EXPECT_FALSE(copy->PrjIDGenerator());
    second->SetPrjIDGenerator(true);
    second->AfterUserDuplicateCollectionItem();
    EXPECT_FALSE(second->PrjIDGenerator());
}

TEST_F(MapStoredClassesTest, DigitizeFieldDisplayNames)
{
    const TKOwned<TKClass_EGIS_DigitizeField> field = TK_Kolvex::CreateRoot<TKClass_EGIS_DigitizeField>();
    EXPECT_EQ(field->UserClassName(), u"Classification"_s);
    field->SetGISLayerName(u"Wells"_s);
    field->SetGISFieldName(u"NAME"_s);
    // Layer and GIS field are not enough; the composed name appears once the Kolvex field name is
    // set too. Emptying the GIS field further down brings back the general name instead of a text
    // with a gap.
    EXPECT_EQ(field->UserClassName(), u"Classification"_s);
    field->SetKolvexFieldName(u"SHORTNAME"_s);
    EXPECT_EQ(field->UserClassName(), u"Wells.NAME --> SHORTNAME"_s);
    field->SetGISFieldName(QString());
    EXPECT_EQ(field->UserClassName(), u"Classification"_s);
}

TEST_F(MapStoredClassesTest, DigitizeFieldsKnowTheLayersOfTheirMap)
{
    AddPointLayer(u"Wells"_s, {});
    AddPointLayer(u"Roads"_s, {});
    // The field sits several levels below the first layer and still finds the map through its
    // owners. Its list covers the layers of the map, its own included, in map order.
    TKClass_EGIS_LayerBasic* basic = Map->Layers()->Layer(0)->LayerBasic();
    TKClass_EGIS_DigitizeField* field = basic->DigitizeObject()->EGIS_DigitizeFields()->AddField();
    TStringList names;
    field->GetLayerNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Wells"_s, u"Roads"_s}));
    // Each name carries its layer as the attached object, so a caller can go from the chosen entry
    // to the layer without a search by name.
    EXPECT_EQ(names.Objects(1), Map->Layers()->Layer(1));
    const TKOwned<TKClass_EGIS_DigitizeField> alone = TK_Kolvex::CreateRoot<TKClass_EGIS_DigitizeField>();
    // The list still holds the two names from before. A field without a map has to empty it and
    // not just leave it alone.
    alone->GetLayerNames(names);
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(MapStoredClassesTest, DefaultCommandsDependOnTheLayerAround)
{
    // Collects the ids in list order, so the comparisons below check the order of the commands as
    // well as which ones exist.
    const auto methodIDs = [](const TKClass_EGIS_LayerConfig* config) {
        QList<int> ids;
        const TKClass_EGIS_SingleObjectMethods* methods = config->SingleObjectMethods();
        for (qsizetype i = 0; i < methods->Count(); ++i)
            ids << methods->Method(i)->MethodID();
        return ids;
    };
    const TKOwned<TKClass_EGIS_LayerConfig> outside = TK_Kolvex::CreateRoot<TKClass_EGIS_LayerConfig>();
    EXPECT_EQ(methodIDs(outside.get()), (QList<int>{18, 1, 2, 3, 8}));

    auto* query = ObjectAs<TKClass_EGIS_LayerQuery>(Map->Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
    ASSERT_NE(query, nullptr);
    // The query layer gives the same five commands as a configuration without any layer around it;
    // only the cross section departs from that.
    EXPECT_EQ(methodIDs(query->GetObjectAs<TKClass_EGIS_LayerConfig>(TKClass_EGIS_LayerQuery::ObjLayerConfig)),
              (QList<int>{18, 1, 2, 3, 8}));
    auto* section = ObjectAs<TKClass_EGIS_LayerCrossSection>(
        Map->Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerCrossSection>()));
    ASSERT_NE(section, nullptr);
    const TKClass_EGIS_LayerConfig* sectionConfig =
        section->GetObjectAs<TKClass_EGIS_LayerConfig>(TKClass_EGIS_LayerQuery::ObjLayerConfig);
    // Of the five commands the cross section keeps the one with id 2. Its name, cursor, icon and
    // tag are checked next, though the test sets none of them.
    EXPECT_EQ(methodIDs(sectionConfig), QList<int>{2});
    const TKClass_EGIS_ObjectMethod* edit = sectionConfig->SingleObjectMethods()->Method(0);
    EXPECT_EQ(edit->UserClassName(), u"Edit graphic"_s);
    EXPECT_EQ(edit->CursorID(), 3434);
    EXPECT_EQ(edit->SmallMethodIcon(), 59);
    EXPECT_EQ(edit->Tag(), 1090);

    const TKOwned<TKClass_EGIS_ObjectMethod> unknown = TK_Kolvex::CreateRoot<TKClass_EGIS_ObjectMethod>();
    // An id without a known command gives an empty name and -1 for the numbers, so callers have to
    // expect -1 for icon, tag and cursor.
    unknown->SetMethodID(77);
    EXPECT_EQ(unknown->UserClassName(), QString());
    EXPECT_EQ(unknown->SmallMethodIcon(), -1);
    EXPECT_EQ(unknown->Tag(), -1);
    EXPECT_EQ(unknown->CursorID(), -1);
}

} // namespace
} // namespace MapStoredClasses_test
