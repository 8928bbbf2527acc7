// The well parameter tree: class table, defaults in their stored types, derived values, names
// by ident, the tree inside and outside a document, the conversion of a previous-version well
// record and the class-stream round trip.
#include "graphics/logs/TK_Well.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QVariant>

using namespace Qt::StringLiterals;

// A graphic document holding scale parameters and a well tree, and a plain holder of both: the
// well's tree inside and outside a document.
class TKClass_TestWellDocument : public TKClass_Graphic {
    TK_DECLARE_CLASS(TKClass_TestWellDocument, TKClass_Graphic)
public:
    // These idents are the keys under which the child objects are created in InitProperties and
    // fetched again with GetObject, so both places have to use the same constants.
    static constexpr quint8 ObjScaleParams = 30;
    static constexpr quint8 ObjWell = 31;

protected:
    TKClass_TestWellDocument() = default;
    void InitProperties() override
    {
        // The base class sets up its own properties first; the two test objects are then added
        // under idents of their own.
        TKClass_Graphic::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ScaleParams>(), ObjScaleParams);
        InitKolvexClass(ClassOf<TKClass_Well>(), ObjWell);
    }
};

// Holds the same two kinds of object as the test document but derives from the plain base class.
// That leaves the surrounding document as the one difference the tree test can react to.
class TKClass_TestWellHolder : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestWellHolder, TK_Kolvex)
protected:
    TKClass_TestWellHolder() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 1);
        InitKolvexClass(ClassOf<TKClass_Well>(), 2);
    }
};

namespace TK_Well_test {
namespace {

class WellTreeTest : public GraphicsLogsFixture {
protected:
    // The previous version's well record holds a collection of old text options.
    void RegisterClasses() override
    {
        GraphicsLogsFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
    }
    static TKOwned<TKClass_Well> NewWell() { return TK_Kolvex::CreateRoot<TKClass_Well>(); }
    // Ownership moves from the base pointer to the typed one: the object is released first and the
    // cast result is taken over at once. The caller has to pass an object that really is a well.
    static TKOwned<TKClass_Well> AsWell(TKOwned<TK_Kolvex> object)
    {
        return TKOwned<TKClass_Well>(ObjectAs<TKClass_Well>(object.release()));
    }
    // The captions of the nodes made directly under the object's node, in order.
    static QStringList TopLevel(TK_Kolvex& object)
    {
        // The handler writes down the calls the tree makes as text, and the captions are cut out
        // of that text. A call starting "Add Data source under Properties " gives "Data source":
        // the four characters of "Add " are dropped and the cut ends where " under " begins. The
        // space after the parent's name stops a longer word that merely starts the same from
        // matching.
        RecordingTreeViewHandler handler;
        object.SetTreeViewUI_Handler(&handler);
        object.TreeViewUI_AddRootClassTree();
        const QString under = u" under "_s + object.UserClassName() + u' ';
        QStringList names;
        for (const QString& call : handler.Calls)
            if (call.startsWith(u"Add "_s) && call.contains(under))
                names.append(call.mid(4, call.indexOf(under) - 4));
        // The handler is a local object while the tree object lives on, so the connection has to
        // be removed before this function returns.
        object.TreeViewUI_ClearConnection();
        return names;
    }
};

TEST_F(WellTreeTest, ClassTableOfNamesChangeCodesAndHelpTopics)
{
    const TKOwned<TKClass_Well> well = NewWell();
    TKClass_WellText* text = well->WellText();
    // A row whose name or change code is read from the object itself compares that value with
    // itself, so such a row really pins only the remaining columns, for instance the help topic of
    // the font.
    const struct {
        TK_Kolvex* object;
        QString name;
        quint16 change;
        qint32 help;
    } rows[] = {
        {well.get(), u"Properties"_s, 203, 1330},
        {well->WellHorScale(), u"Horizontal scale"_s, 212, 1335},
        {well->WellSourceOptions(), u"Data source"_s, 203, 1337},
        {well->WellGraphicOptions(), u"Graphic properties"_s, 203, 1338},
        {well->WellGraphicOptions()->Lines(), u"Line types"_s, 201, 1343},
        {text, u"Text"_s, 203, 1341},
        {text->Schriftart(), text->Schriftart()->UserClassName(), text->Schriftart()->ClassChangeMsg(), 1341},
        {text->WellTextOptions(), QString(), 0, -1},
        {text->TextBorehole(), u"Borehole"_s, 203, 1345},
        {text->TextBackfill(), u"Backfill"_s, 203, 1351},
        {text->TextWellDesign(), u"Well design"_s, 203, 1352},
        {text->TextSpecial(), u"Special features"_s, 203, 1353},
        {text->TextFilter(), u"Filter information"_s, 203, 1354},
        {text->TextTicks(), u"Tags"_s, text->TextTicks()->ClassChangeMsg(), 1355},
        {well->Piezometers(), u"Piezometers"_s, 203, 1357},
        {well->Piezometers()->Piezometer(1), u"Piezometer number 1"_s, 203, 1359},
        {well->Piezometers()->Piezometer(9), u"Piezometer number 9"_s, 203, 1359},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // The fatal check leaves the test before the null pointer would be used in the lines
        // below; the trace names the row that failed.
        ASSERT_NE(row.object, nullptr);
        EXPECT_EQ(row.object->UserClassName(), row.name);
        EXPECT_EQ(row.object->ClassChangeMsg(), row.change);
        EXPECT_EQ(row.object->HelpClassID(), row.help);
    }

    // The quick-view class is created by its ID because it is not part of the well tree. It shares
    // its caption with the well's own horizontal scale but has another change code, 206 instead of
    // 212, and another help topic.
    const TKOwned<TK_Kolvex> quickView = CreateClassByID(QVCScaleParamsHorScaleClassID);
    EXPECT_EQ(quickView->UserClassName(), u"Horizontal scale"_s);
    EXPECT_EQ(quickView->ClassChangeMsg(), 206);
    EXPECT_EQ(quickView->HelpClassID(), 3656);
    EXPECT_EQ(quickView->StateIndex, 0);
    EXPECT_NE(ObjectAs<TKClass_QVC_Elementar>(quickView.get()), nullptr);

    // A table text outside a text node is the filter information.
    const TKOwned<TK_Kolvex> loose = CreateClassByID(WellTableTextClassID);
    EXPECT_EQ(loose->UserClassName(), u"Filter information"_s);
}

TEST_F(WellTreeTest, NewObjectsHoldTheDefaultsInTheirStoredTypes)
{
    using B = quint8;
    // The expected values carry their exact integer type, as the type is part of what is checked.
    // A new property needs a row with the type it is stored in, not just an equal number.
    const struct {
        quint16 id;
        quint8 ident;
        QVariant value;
    } rows[] = {
        {WellHorScaleClassID, 1, QVariant::fromValue<quint16>(10)},
        {WellHorScaleClassID, 2, QVariant::fromValue<B>(0)},
        {WellHorScaleClassID, 3, QVariant::fromValue<quint16>(100)},
        {WellHorScaleClassID, 4, QVariant::fromValue<qint16>(0)},
        {WellSourceOptionsClassID, 1, QVariant(QString())},
        {WellSourceOptionsClassID, 2, QVariant::fromValue<quint16>(1)},
        {WellGraphicOptionsClassID, 1, QVariant::fromValue<B>(0)},
        {WellGraphicOptionsClassID, 2, QVariant::fromValue<B>(1)},
        {WellGraphicOptionsClassID, 3, QVariant::fromValue<B>(0)},
        {WellGraphicOptionsClassID, 4, QVariant::fromValue<B>(0)},
        {WellGraphicOptionsClassID, 5, QVariant::fromValue<B>(1)},
        {WellGraphicOptionsClassID, 6, QVariant::fromValue<B>(1)},
        {WellGraphicOptionsClassID, 7, QVariant::fromValue<qint32>(0xC8C8C8)},
        {WellTextOptionsClassID, 1, QVariant::fromValue<B>(0)},
        {WellTextOptionsClassID, 2, QVariant::fromValue<B>(1)},
        {WellTextOptionsClassID, 3, QVariant::fromValue<B>(0)},
        {WellTextOptionsClassID, 4, QVariant::fromValue<B>(1)},
        {WellTextOptionsClassID, 5, QVariant::fromValue<B>(0)},
        {WellTableTextClassID, 1, QVariant::fromValue<B>(1)},
        {WellTableTextClassID, 2, QVariant::fromValue<B>(wtmt_default)},
        {WellTableTextClassID, 3, QVariant(QString())},
        {WellTableTextClassID, 4, QVariant::fromValue<B>(0)},
        {PiezometersClassID, 1, QVariant::fromValue<B>(1)},
        {PiezometerClassID, 1, QVariant::fromValue<B>(1)},
        {PiezometerClassID, 2, QVariant::fromValue<qint16>(0)},
        {QVCScaleParamsHorScaleClassID, 1, QVariant::fromValue<quint32>(100)},
    };
    for (const auto& row : rows) {
        // Class ID and property ident are packed into one number for the failure message. The
        // idents here stay below 100, so the last two digits are the ident and the digits before
        // them the class ID.
        SCOPED_TRACE(row.id * 100 + row.ident);
        const TKOwned<TK_Kolvex> object = CreateClassByID(row.id);
        const QVariant value = object->GetPropertyValueVariant(row.ident);
        // The type needs a check of its own, because QVariant compares numbers of different
        // integer types by value: a quint16 of 10 and an int of 10 would count as equal.
        EXPECT_EQ(value.metaType(), row.value.metaType());
        EXPECT_EQ(value, row.value);
    }
    const TKOwned<TKClass_Well> well = NewWell();
    // A well created on its own has no object under ident 1.
    EXPECT_EQ(well->GetObject(1), nullptr);
}

TEST_F(WellTreeTest, DerivedValues)
{
    const TKOwned<TKClass_Well> well = NewWell();
    TKClass_WellHorScale* scale = well->WellHorScale();
    // The factor is one plus the percentage as a fraction: 25 gives 1.25 and -20 gives 0.8. At
    // -100 it reaches exactly zero, so code that divides by this factor has to expect that value.
    const struct {
        qint16 percent;
        double factor;
    } factors[] = {{0, 1.0}, {25, 1.25}, {-20, 0.8}, {-100, 0.0}};
    for (const auto& row : factors) {
        scale->SetBoreHolePercent(row.percent);
        EXPECT_DOUBLE_EQ(scale->GetBlFactor(), row.factor) << row.percent;
    }
    // The output scale is a tenth of the stored whole number, so 25 stands for 2.5.
    scale->SetScale(25);
    EXPECT_DOUBLE_EQ(scale->GetOutHorScale(), 2.5);

    // Piezometer by number: 1 to 8 themselves, anything else the ninth.
    TKClass_Piezometers* piezometers = well->Piezometers();
    // Piezometer number and object ident are shifted by one: number 1 has ident 2 and number 9 has
    // ident 10. That is why the fallback below is compared with object 10.
    for (qint32 i = 1; i <= 8; ++i)
        EXPECT_EQ(piezometers->Piezometer(i)->Ident, i + 1);
    for (const qint32 i : {0, 9, 12, -3})
        EXPECT_EQ(piezometers->Piezometer(i), piezometers->GetObject(10)) << i;

    TSV_ASBHideRT hide;
    // The array starts out all true so that the call has to write the false entries as well. Had
    // it set only the hidden ones, the old values would remain and the comparison would fail.
    hide.fill(true);
    piezometers->InitHideRT(hide);
    EXPECT_EQ(hide, (TSV_ASBHideRT{}));
    // The array counts from zero and holds the reverse of the draw switch. Switching off the
    // numbers 2 and 9 therefore sets the entries 1 and 8.
    piezometers->Piezometer(2)->SetDrawPiezometer(false);
    piezometers->Piezometer(9)->SetDrawPiezometer(false);
    piezometers->InitHideRT(hide);
    EXPECT_EQ(hide, (TSV_ASBHideRT{false, true, false, false, false, false, false, false, true}));

    // Table types by ident, the macro switch, the data switch.
    TKClass_WellText* text = well->WellText();
    // The table type follows from the place below the text node: the first table has type 4 and
    // the following ones count up from there. The conversion of old entries relies on the same
    // numbers.
    const auto tables = text->TableTexts();
    for (size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(tables[i]->TabType(), i + 4);
    // Without a text node as parent no type can be derived and the result is 0. The temporary
    // object lives until the end of the whole statement, so the cast pointer is still valid for
    // the call.
    EXPECT_EQ(ObjectAs<TKClass_WellTableText>(CreateClassByID(WellTableTextClassID).get())->TabType(), 0);
    TKClass_WellTableText* design = text->TextWellDesign();
    // A text is used only when it is switched on and its macro is not empty; the next lines fulfil
    // and break the two conditions in turn.
    EXPECT_FALSE(design->UseText());   // switched on, empty macro
    design->SetTextMacro(u"$MAT$"_s);
    EXPECT_TRUE(design->UseText());
    design->SetDrawText(false);
    EXPECT_FALSE(design->UseText());
    // The value is written straight into the property, past the typed setter. The getter answers a
    // stored 7 with the default type, so a caller never receives a number outside the enumeration
    // here.
    design->SetPVByte(TKClass_WellTableText::PropTextType, 7);
    EXPECT_EQ(design->TextType(), wtmt_default);

    // Data text needs the common data switch and at least one table that is switched on. With the
    // tables all off the answer is false, one table brings it back, and the common switch then
    // overrules that table.
    EXPECT_TRUE(text->DataTextOn());
    for (TKClass_WellTableText* table : tables)
        table->SetDrawText(false);
    EXPECT_FALSE(text->DataTextOn());
    text->TextFilter()->SetDrawText(true);
    EXPECT_TRUE(text->DataTextOn());
    text->WellTextOptions()->SetDrawData(false);
    EXPECT_FALSE(text->DataTextOn());

    // The hide queries are the reverse of the stored draw switches, so a fresh well, which draws
    // its borehole, does not hide it.
    TKClass_WellGraphicOptions* graphic = well->WellGraphicOptions();
    EXPECT_FALSE(graphic->HideBorehole());
    graphic->SetDrawSpecialCasing(false);
    EXPECT_TRUE(graphic->HideSpecialCasing());
}

TEST_F(WellTreeTest, TreeOfTheWellInsideAndOutsideADocument)
{
    const TKOwned<TK_Kolvex> document = TK_Kolvex::CreateRoot<TKClass_TestWellDocument>();
    // Both pointers are borrowed from the document, which keeps the objects alive until the end of
    // the test.
    auto* well = ObjectAs<TKClass_Well>(document->GetObject(TKClass_TestWellDocument::ObjWell));
    auto* scale = ObjectAs<TKClass_ScaleParams>(document->GetObject(TKClass_TestWellDocument::ObjScaleParams));
    const QStringList children{u"Horizontal scale"_s, u"Data source"_s, u"Graphic properties"_s, u"Text"_s,
                               u"Piezometers"_s};
    // Inside a graphic document the scale parameters of that document are shown as the first node
    // below the well, ahead of the well's own five.
    EXPECT_EQ(TopLevel(*well), QStringList{scale->UserClassName()} + children);
    EXPECT_EQ(scale->HelpClassID(), 1333);

    const TKOwned<TK_Kolvex> holder = TK_Kolvex::CreateRoot<TKClass_TestWellHolder>();
    // The holder has scale parameters too, yet they do not appear below its well. Having them as a
    // neighbour is not enough; the well takes the extra node only from a graphic document.
    EXPECT_EQ(TopLevel(*ObjectAs<TKClass_Well>(holder->GetObject(2))), children);

    // The texts and piezometers in their sort order below their nodes.
    const QString shape = TreeShape(*well->WellText());
    EXPECT_TRUE(shape.contains(u"Borehole Backfill Well design Special features Filter information Tags"_s)) << shape.toStdString();
}

TEST_F(WellTreeTest, FullyPopulatedTreeSurvivesTheClassStream)
{
    // The values set here differ from the defaults, since a property that got lost in the stream
    // would otherwise come back with its default and go unnoticed. Zero and -150 also show that
    // the setters and the loading do not clamp.
    const TKOwned<TKClass_Well> well = NewWell();
    well->WellHorScale()->SetScale(0);
    well->WellHorScale()->SetBoreHolePercent(-150);
    well->WellHorScale()->SetUseConstantWide(true);
    well->WellHorScale()->SetConstantWide(0);
    well->WellHorScale()->OldScale = 33;
    well->WellSourceOptions()->SetVersion(u"V2"_s);
    well->WellSourceOptions()->SetMFrameObjIndex(3);
    well->WellGraphicOptions()->SetWallColor(0x112233);
    well->WellGraphicOptions()->Lines()->CasingLineOptions()->SetWidth(4);
    well->WellText()->TextSpecial()->SetTextType(wtmt_user);
    well->WellText()->TextSpecial()->SetTextMacro(u"$BEZ$"_s);
    well->WellText()->TextSpecial()->SetTickAlign(2);
    well->WellText()->WellTextOptions()->SetAbsoluteDepth(true);
    well->Piezometers()->SetAutoOffsets(false);
    well->Piezometers()->Piezometer(4)->SetPiezometerOffset(-120);

    const TKOwned<TKClass_Well> loaded = AsWell(RoundTrip(*well));
    // The comparison succeeds although OldScale is 33 in the source and 0 after loading, so
    // run-time values do not count as a difference.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(well.get()));
    // Degenerate values are stored back as they were set.
    EXPECT_EQ(loaded->WellHorScale()->Scale(), 0);
    EXPECT_EQ(loaded->WellHorScale()->BoreHolePercent(), -150);
    EXPECT_EQ(loaded->WellHorScale()->ConstantWide(), 0);
    EXPECT_EQ(loaded->WellHorScale()->OldScale, 0);   // run-time, not stored
    EXPECT_EQ(loaded->Piezometers()->Piezometer(4)->PiezometerOffset(), -120);
    EXPECT_EQ(loaded->WellText()->TextSpecial()->TextMacro(), u"$BEZ$"_s);

    // A copy takes the run-time values of the scale along.
    const TKOwned<TK_Kolvex> copy = well->WellHorScale()->CreateCopy();
    EXPECT_EQ(ObjectAs<TKClass_WellHorScale>(copy.get())->OldScale, 33);
}

TEST_F(WellTreeTest, ConversionOfAWellReadByThePreviousVersionReader)
{
    // The two versions lie on either side of a change in the record: at 7 the piezometer offsets
    // are automatic, while at 15 they come from the record.
    for (const int lo : {7, 15}) {
        SCOPED_TRACE(lo);
        TOldBytes bytes;
        TOldGraphicWriter writer(bytes, lo);
        writer.AusbauParam();
        // The reader takes the version from this shared stream record and not from the bytes. It
        // has to be set before the read and must match the version the writer was given, or the
        // fields would be read at the wrong places.
        OldStreamRecord(osf_Graphic).STM_LVHi = 0;
        OldStreamRecord(osf_Graphic).STM_LVLo = quint8(lo);
        QByteArray copy = bytes.Data();
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        TKLPG_EAusbauDP record;
        {
            // The text mode is needed for the read alone, so the guard and the reader share a
            // block that ends before the conversion starts.
            TStreamTextModeGuard mode(0);
            TSReader reader(&buffer);
            ReadAusbauParam(reader, record);
            // Nothing may be left over: a field read with the wrong size or skipped for this
            // version would show up here, before the converted values are looked at. The check is
            // fatal because those values would mean nothing then.
            ASSERT_EQ(reader.Remaining(), 0);
        }

        const TKOwned<TKClass_Well> well = NewWell();
        well->CONV3TO5(record);
        const TKClass_WellHorScale* scale = well->WellHorScale();
        EXPECT_EQ(scale->Scale(), 200);
        EXPECT_EQ(scale->BoreHolePercent(), 1);
        EXPECT_TRUE(scale->UseConstantWide());   // ASBHorConst 5
        // The old constant width is multiplied by ten, so the stored 5 becomes 50.
        EXPECT_EQ(scale->ConstantWide(), 50);
        const TKClass_WellGraphicOptions* graphic = well->WellGraphicOptions();
        EXPECT_EQ(graphic->WellTRC(), 22);
        EXPECT_TRUE(graphic->DrawColors());
        EXPECT_FALSE(graphic->DrawCasingWall());
        EXPECT_EQ(graphic->WallColor(), 0x808080);
        EXPECT_EQ(graphic->SignPenWidth(), 2);
        EXPECT_FALSE(graphic->DrawBorehole());
        EXPECT_TRUE(graphic->DrawSpecialCasing());
        EXPECT_EQ(graphic->Lines()->CasingLineOptions()->Width(), 3);
        EXPECT_FALSE(graphic->Lines()->CasingLineOptions()->ExtendedPen());
        const TKClass_WellText* text = well->WellText();
        EXPECT_EQ(text->WellTextOptions()->TextTRC(), 1);
        EXPECT_TRUE(text->WellTextOptions()->DrawDepth());
        EXPECT_FALSE(text->WellTextOptions()->AbsoluteDepth());
        EXPECT_TRUE(text->WellTextOptions()->DrawData());
        EXPECT_EQ(text->Schriftart()->FontName(), u"Arial"_s);
        // The one old text entry is of table type 1, which no table text has: defaults stay.
        for (const TKClass_WellTableText* table : text->TableTexts()) {
            EXPECT_EQ(table->TextType(), wtmt_default);
            EXPECT_TRUE(table->TextMacro().isEmpty());
        }
        const TKClass_Piezometers* piezometers = well->Piezometers();
        EXPECT_EQ(piezometers->AutoOffsets(), lo <= 7);
        // The written record alternates the draw switch, so number 1 is off and number 2 is on. In
        // version 15 the offsets are 10 * (i - 1) + 1, which gives 1 for the first piezometer and
        // 21 for the third. Up to version 7 they stay at 0.
        for (qint32 i = 1; i <= 9; ++i) {
            EXPECT_EQ(piezometers->Piezometer(i)->DrawPiezometer(), (i - 1) % 2 != 0) << i;
            EXPECT_EQ(piezometers->Piezometer(i)->PiezometerOffset(), lo > 7 ? 10 * (i - 1) + 1 : 0) << i;
        }
    }
}

TEST_F(WellTreeTest, ConversionOfTheConstantWidthAndTheTableTexts)
{
    // The record is filled by hand instead of being read from a stream, which allows combinations
    // the legacy writer does not produce, such as two entries of one type.
    TKLPG_EAusbauDP record;
    record.ASBHorScale = 10;
    record.ASBHorConst = 0;
    record.DrawVersion = u"AUSBAU2"_s;
    record.TXTransOpt.reset(new TColl());
    // Type 6 appears twice with different switches and macros, to show which entry counts. Type 3
    // lies just below the first table type, 4, and must not end up in any table.
    const struct {
        quint8 tabType;
        bool use;
        const char* key;
        quint8 align;
    } entries[] = {{6, false, "$ROHR$", 2}, {6, true, "$SECOND$", 1}, {8, true, "$FILTER$", 1}, {3, true, "$X$", 0}};
    for (const auto& e : entries) {
        auto* entry = new TWBO_DSTransOpt();
        entry->TabType = e.tabType;
        entry->UseText = e.use;
        entry->TransKey = QString::fromLatin1(e.key);
        entry->TxAlign = e.align;
        // The collection receives the raw pointer and the test does not delete the entry itself.
        record.TXTransOpt->Insert(entry);
    }

    const TKOwned<TKClass_Well> well = NewWell();
    well->CONV3TO5(record);
    EXPECT_FALSE(well->WellHorScale()->UseConstantWide());
    // An old width of 0 means that no constant width was used: the switch goes off and the width
    // keeps its default of 100 instead of becoming 0.
    EXPECT_EQ(well->WellHorScale()->ConstantWide(), 100);
    EXPECT_EQ(well->WellSourceOptions()->Version(), u"AUSBAU2"_s);

    const TKClass_WellText* text = well->WellText();
    // The first entry of the type wins.
    EXPECT_FALSE(text->TextWellDesign()->DrawText());
    // The entry was switched off, yet its macro, user text type and alignment are converted all
    // the same. Switching the text on later therefore shows the old macro again.
    EXPECT_EQ(text->TextWellDesign()->TextType(), wtmt_user);
    EXPECT_EQ(text->TextWellDesign()->TextMacro(), u"$ROHR$"_s);
    EXPECT_EQ(text->TextWellDesign()->TickAlign(), 2);
    EXPECT_EQ(text->TextFilter()->TextMacro(), u"$FILTER$"_s);
    EXPECT_EQ(text->TextFilter()->TickAlign(), 1);
    // The borehole text is the table of type 4, the nearest to the unmatched type 3, and it must
    // still have its defaults.
    EXPECT_EQ(text->TextBorehole()->TextType(), wtmt_default);
    EXPECT_TRUE(text->TextBorehole()->TextMacro().isEmpty());

    // The same well is converted a second time. The width is written again, so 12 gives 120 and
    // the switch goes on, whatever the first conversion left behind.
    record.ASBHorConst = 12;
    well->CONV3TO5(record);
    EXPECT_TRUE(well->WellHorScale()->UseConstantWide());
    EXPECT_EQ(well->WellHorScale()->ConstantWide(), 120);

    // No old text list at all: nothing changes.
    record.TXTransOpt.reset();
    const TKOwned<TKClass_Well> fresh = NewWell();
    fresh->CONV3TO5(record);
    EXPECT_EQ(fresh->WellText()->TextWellDesign()->TextType(), wtmt_default);
}

TEST_F(WellTreeTest, SignTablesLoadOnlyForATranslationTypeAndNeverRaise)
{
    // The first call runs before any translation types exist. The later ones run with the types
    // created, first with the default translation number, then with 1 and with 250.
    const TKOwned<TKClass_Well> well = NewWell();
    EXPECT_NO_THROW(well->LoadSgnSymTabs());
    CreateTranslationTypes();
    EXPECT_NO_THROW(well->LoadSgnSymTabs());
    well->WellGraphicOptions()->SetWellTRC(1);
    EXPECT_NO_THROW(well->LoadSgnSymTabs());
    well->WellGraphicOptions()->SetWellTRC(250);
    EXPECT_NO_THROW(well->LoadSgnSymTabs());
    // The types are created outside the well and do not go away with it, so they are freed here
    // after the last call that may use them.
    FreeTranslationTypes();
}

} // namespace
} // namespace TK_Well_test
