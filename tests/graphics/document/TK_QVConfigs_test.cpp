/*
 * Checks how the settings of a graphic document are found and fed: by portal text, by class id, by
 * portal name, and through the tree and the stored stream. The document leads to two separate
 * lists, the stored entries added to Classes and the live settings added to Live, and many
 * expectations depend on keeping these apart. Text goes in through SetPortalParams on Classes and
 * comes out as strings in the Assigned lists of the two test settings. Coordinates and Offset are
 * null until AddLiveSettings has run, so a test that reads them has to call it first.
 */
#include "graphics/document/TK_QVConfigs.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"

#include <gtest/gtest.h>

namespace TK_QVConfigs_test {
namespace {

class QVConfigsTest : public DocumentConfigFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the pointers after it are taken in order, because each
        // is reached through the one before: Document gives Classes, and Classes gives Live.
        DocumentConfigFixture::SetUp();
        Document = Make<TKStandIn_GraphicDocument>();
        Classes = Document->QVConfig()->GraphicQVClasses();
        Live = Classes->QVConfigs();
    }
    // Live settings: another kind of object first, then the coordinate and the offset setting.
    void AddLiveSettings()
    {
        // With an object that is no setting at the front, a lookup cannot succeed by simply taking
        // the first item. Its pointer is not kept, since no test expects anything to reach it.
        Live->AddClassToCollection(ClassOf<TKStandIn_NoSetting>());
        Coordinates = ObjectAs<TKStandIn_QVCCoordinates>(Live->AddClassToCollection(ClassOf<TKStandIn_QVCCoordinates>()));
        Offset = ObjectAs<TKStandIn_QVCOffset>(Live->AddClassToCollection(ClassOf<TKStandIn_QVCOffset>()));
    }

    TKStandIn_GraphicDocument* Document = nullptr;
    TKClass_GraphicQVClasses* Classes = nullptr;
    TKClass_QVConfigs* Live = nullptr;
    TKStandIn_QVCCoordinates* Coordinates = nullptr;
    TKStandIn_QVCOffset* Offset = nullptr;
};

// One configuration text of a portal request at a time, against the live settings.
TEST_F(QVConfigsTest, PortalConfigurationTextsReachTheirSetting)
{
    AddLiveSettings();
    // Each string in the two lists stands for one assignment, with the values of that assignment
    // joined by "|". So "3500|5700" is one assignment of two values, while an empty list means the
    // setting was not touched.
    struct TRow {
        const char* Text;
        QStringList ToCoordinates;
        QStringList ToOffset;
    };
    const QStringList none;
    // The first part picks the setting and the others give values by position; the key before "="
    // is not matched, as Param1, X and A all work. "Coordinates+A=1=2+B=" splits into the name,
    // "A=1=2" and "B=", so the values are "1=2" and an empty one. Parts without "=" still count as
    // two empty values, whereas a text with nothing left after the name assigns nothing.
    const TRow rows[] = {
        {"Coordinates+Param1=3500+Param2=5700", {"3500|5700"}, none},
        {"coordinates+Param1=3500+Param2=5700", {"3500|5700"}, none},   // the name without case
        {"64110+Param1=3500+Param2=5700", {"3500|5700"}, none},         // the class id
        {"64111+Param1=9", none, {"9"}},                                 // the derived class's own id
        {"Offset+Param1=9", none, {"9"}},
        {"64199+Param1=1", none, none},                                  // an id no class has
        {"64112+Param1=1", none, none},                                  // a class that is no setting
        {"135+Param1=1", none, none},                                    // nor is the document
        {"Unknown+Param1=1", none, none},
        {"Coordinates", none, none},                                     // a single part
        {"Coordinates+ + ", none, none},                                 // empty parts dropped
        {"", none, none},
        {"Coordinates+3500+5700", {"|"}, none},                          // parts without "="
        {" Coordinates + Param1=35 ++ Param2=57 ", {"35|57"}, none},     // blanks around parts
        {"Coordinates+A=1=2+B=", {"1=2|"}, none},                        // the value after the first "="
    };
    for (const TRow& row : rows) {
        // The same two settings serve all rows, so their records are emptied first; otherwise the
        // second row would also show the string of the first.
        Coordinates->Assigned.clear();
        Offset->Assigned.clear();
        TStringList texts;
        texts.Add(QString::fromLatin1(row.Text));
        Classes->SetPortalParams(texts);
        EXPECT_EQ(Coordinates->Assigned, row.ToCoordinates) << row.Text;
        EXPECT_EQ(Offset->Assigned, row.ToOffset) << row.Text;
    }

    // Several texts in one request, each to its setting, in order.
    Coordinates->Assigned.clear();
    TStringList texts;
    texts.Add(QStringLiteral("Coordinates+X=1+Y=2"));
    texts.Add(QStringLiteral("Offset+D=3"));
    texts.Add(QStringLiteral("Coordinates+X=4+Y=5"));
    Offset->Assigned.clear();
    Classes->SetPortalParams(texts);
    // Two texts for the same setting are two assignments, not one merged or overwritten, and the
    // offset text between them does not disturb their order.
    EXPECT_EQ(Coordinates->Assigned, (QStringList{"1|2", "4|5"}));
    EXPECT_EQ(Offset->Assigned, QStringList{"3"});
}

// A class id finds the first live setting of that class or of a class derived from it.
TEST_F(QVConfigsTest, ClassIDFindsDerivedSettings)
{
    // The order is the reverse of AddLiveSettings: the derived setting now stands first, so a
    // search that accepts derived classes has to stop at it.
    auto* offset = ObjectAs<TKStandIn_QVCOffset>(Live->AddClassToCollection(ClassOf<TKStandIn_QVCOffset>()));
    auto* coordinates =
        ObjectAs<TKStandIn_QVCCoordinates>(Live->AddClassToCollection(ClassOf<TKStandIn_QVCCoordinates>()));
    // The id asked for is the exact class of the second setting, yet the first one wins because it
    // derives from that class. Position in the list counts more than an exact match.
    EXPECT_EQ(Live->FindConfigByClassID(QVCCoordinatesTestClassID), offset);
    EXPECT_EQ(Live->FindConfigByClassID(QVCOffsetTestClassID), offset);
    EXPECT_EQ(Live->FindConfigByClassID(QVCElementarClassID), offset);
    EXPECT_EQ(Live->FindConfigByClassID(UnregisteredTestClassID), nullptr);
    TStringList texts;
    // A numeric text takes the same route, so both values go to the offset setting. In the table
    // of the portal test the same id 64110 reaches Coordinates, because there that setting stands
    // first.
    texts.Add(QStringLiteral("64110+Param1=1+Param2=2"));
    Classes->SetPortalParams(texts);
    EXPECT_EQ(offset->Assigned, QStringList{"1|2"});
    EXPECT_TRUE(coordinates->Assigned.isEmpty());
}

TEST_F(QVConfigsTest, PortalNameLookup)
{
    AddLiveSettings();
    EXPECT_EQ(Live->FindConfigByPortalName(QStringLiteral("COORDINATES")), Coordinates);
    EXPECT_EQ(Live->FindConfigByPortalName(QStringLiteral("offset")), Offset);
    // The whole name has to match; a leading part of it, here without the final "s", finds
    // nothing.
    EXPECT_EQ(Live->FindConfigByPortalName(QStringLiteral("Coordinate")), nullptr);
    // The base setting has an empty portal name, which only an empty name finds.
    EXPECT_EQ(Live->FindConfigByPortalName(QString()), nullptr);
    // Added after the empty lookup has failed, so the hit on the next line can come from this
    // setting alone.
    auto* plain = Live->AddClassToCollection(ClassOf<TKClass_QVC_SelectionSelElement>());
    EXPECT_EQ(Live->FindConfigByPortalName(QString()), plain);
}

TEST_F(QVConfigsTest, OfferedClassesAndVariables)
{
    auto* entry = ObjectAs<TKClass_GraphicQVClass>(Classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()));
    // The entry holds a class id, while the lookup takes a class name; the two are brought
    // together through the class the id belongs to.
    entry->SetQVClassID(QVCOffsetTestClassID);
    EXPECT_EQ(Classes->FindQVClass(QStringLiteral("TKStandIn_QVCOffset")), entry);
    EXPECT_EQ(Classes->FindQVClass(QStringLiteral("tkstandin_qvcoffset")), entry) << "class names without case";
    // A class that exists but has no entry and a name that no class bears give the same null.
    EXPECT_EQ(Classes->FindQVClass(QStringLiteral("TKStandIn_QVCCoordinates")), nullptr);
    EXPECT_EQ(Classes->FindQVClass(QStringLiteral("TKClass_NoSuchClass")), nullptr);

    AddLiveSettings();
    TLTO_CalculatedLocTypeVars variables;
    Classes->AddCalculatedLocTypeVars(variables);
    // The call on the class list is passed on to each live setting once. The entry above names the
    // same class as Offset, yet it adds no second call.
    EXPECT_EQ(Coordinates->VariableCalls, 1);
    EXPECT_EQ(Offset->VariableCalls, 1);
}

// The display name and image of an offered class are those of a temporary instance.
TEST_F(QVConfigsTest, OfferedClassNamesAndPortalInfo)
{
    // Parameters is -1 where there is no parameter information, and Image is -1 where there is no
    // class to ask.
    struct TRow {
        quint16 ID;
        const char* Name;
        qint32 Image;
        qint32 Parameters;
        QStringList Descriptions;
    };
    const TRow rows[] = {
        {QVCCoordinatesTestClassID, "Coordinates", 77, 2, {"X (Numeric)", "Y (Numeric)"}},
        {QVCSelectionSelElementClassID, "Selection parameter", 119, -1, {}},
        {UnregisteredTestClassID, "unknown", -1, -1, {}},
        {NoSettingTestClassID, "Other", 12, -1, {}},
    };
    auto* entry = ObjectAs<TKClass_GraphicQVClass>(Classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()));
    // One entry is used for all rows, so its name and image must follow the id set last and not
    // stay at those of the row before.
    for (const TRow& row : rows) {
        entry->SetQVClassID(row.ID);
        EXPECT_EQ(entry->UserClassName(), QString::fromLatin1(row.Name)) << row.ID;
        EXPECT_EQ(entry->ClassImageIndex(), row.Image) << row.ID;

        QString name;
        // Starts at 0 and not at -1, so a -1 seen afterwards must have been written by the call.
        qint32 image = 0;
        TStringList descriptions;
        EXPECT_EQ(GetQVCPortalParameterInfo(row.ID, name, image, &descriptions), row.Parameters) << row.ID;
        EXPECT_EQ(descriptions.ToQStringList(), row.Descriptions) << row.ID;
        // A class that is no quick-view setting is "unknown" to the portal.
        const bool setting = row.ID != UnregisteredTestClassID && row.ID != NoSettingTestClassID;
        EXPECT_EQ(name, setting ? QString::fromLatin1(row.Name) : QStringLiteral("unknown")) << row.ID;
        EXPECT_EQ(image, setting ? row.Image : -1) << row.ID;
    }
    QString name;
    qint32 image = 0;
    // The list is optional: with a null pointer the count of 2 still comes back.
    EXPECT_EQ(GetQVCPortalParameterInfo(QVCCoordinatesTestClassID, name, image, nullptr), 2) << "no list asked for";
}

TEST_F(QVConfigsTest, FrameInfoHandlerIsTheDocumentsAnswer)
{
    AddLiveSettings();
    EXPECT_EQ(Coordinates->GetFrameInfoHandler(), nullptr) << "the document names no handler";
    // The setting passes itself to the document when it asks, and this is recorded even though the
    // answer was null.
    EXPECT_EQ(Document->AskedFor, Coordinates);
    Document->Handler = Document;
    EXPECT_EQ(Offset->GetFrameInfoHandler(), Document);
    EXPECT_EQ(Document->AskedFor, Offset);
    auto* single = Make<TKStandIn_QVCCoordinates>();
    EXPECT_EQ(single->GetFrameInfoHandler(), nullptr) << "outside a document";
}

// The tree shows the live settings, not the stored entries; the stored list round-trips.
TEST_F(QVConfigsTest, TreeShowsLiveSettingsAndStreamKeepsEntries)
{
    auto* entry = ObjectAs<TKClass_GraphicQVClass>(Classes->AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()));
    entry->SetQVClassID(QVCCoordinatesTestClassID);
    // One entry is stored at this point, but the node has no children until live settings are
    // added.
    EXPECT_EQ(TreeShape(*Classes), QStringLiteral("Layout interfaces"));
    AddLiveSettings();
    EXPECT_EQ(TreeShape(*Classes), QStringLiteral("Layout interfaces(Other Coordinates Offset)"));
    EXPECT_EQ(Live->ParentKolvex, Classes);

    TKOwned<TK_Kolvex> loaded = RoundTrip(*Classes);
    auto* classes = ObjectAs<TKClass_GraphicQVClasses>(loaded.get());
    ASSERT_EQ(classes->Count(), 1);
    EXPECT_EQ(classes->QVClass(0)->QVClassID(), QVCCoordinatesTestClassID);
    ASSERT_NE(classes->QVConfigs(), nullptr);
    EXPECT_EQ(classes->QVConfigs()->Count(), 0) << "the live settings are not stored";
    // The loaded object has a live list of its own whose parent is the loaded object, not the one
    // that was written.
    EXPECT_EQ(classes->QVConfigs()->ParentKolvex, classes);
    EXPECT_EQ(classes->HelpClassID(), 2896);
    EXPECT_EQ(classes->ClassImageIndex(), 189);

    TTK_ClipboardInfo info;
    // Paste is put in beforehand, so the empty set afterwards shows that the call removed it. It
    // is put in again before the second call for the same reason.
    info.ClipboardInfo = {tclpo_PasteClass};
    Classes->GetClipboardInfo(ClassOf<TKClass_GraphicQVClasses>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    info.ClipboardInfo = {tclpo_PasteClass};
    Live->GetClipboardInfo(ClassOf<TKClass_QVConfigs>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

TEST_F(QVConfigsTest, SelectorSetting)
{
    auto* setting = Make<TKClass_QVC_SelectionSelElement>();
    EXPECT_EQ(setting->UserClassName(), QStringLiteral("Selection parameter"));
    EXPECT_EQ(setting->ClassImageIndex(), 119);
    EXPECT_EQ(setting->ClassChangeMsg(), 203);
    EXPECT_EQ(setting->HelpClassID(), 4276);
    EXPECT_EQ(setting->StateIndex, 0);
    EXPECT_EQ(setting->SelectorInstance, nullptr);
    // The base's portal operations: no parameters, no name.
    TStringList descriptions;
    // The same -1 as in the table of offered classes, which sets "no parameters" apart from a
    // count.
    EXPECT_EQ(setting->GetPortalParameterInfo(&descriptions), -1);
    EXPECT_EQ(descriptions.Count(), 0);
    EXPECT_TRUE(setting->GetPortalName().isEmpty());

    setting->SetSelectorName(QStringLiteral("Boreholes"));
    setting->SetParam(QStringLiteral("B 12"));
    // The pointer taken below points into this owner, so the owner has to stay in scope while the
    // copy is read.
    TKOwned<TK_Kolvex> loaded = RoundTrip(*setting);
    auto* copy = ObjectAs<TKClass_QVC_SelectionSelElement>(loaded.get());
    EXPECT_EQ(copy->SelectorName(), QStringLiteral("Boreholes"));
    EXPECT_EQ(copy->Param(), QStringLiteral("B 12"));
}

} // namespace
} // namespace TK_QVConfigs_test
