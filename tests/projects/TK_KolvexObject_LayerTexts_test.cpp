// Layer texts of a text column: the macro per layer of a depth window, sub-layer sections in
// place or as sub-layer texts, and the default macro of a table per text form.
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/util/KolvexInteraction.h"
#include "projects/SV_GraphicPics.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerTexts_test {
namespace {

class LayerTextsTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Object = NewLayerObject();
    }
    void TearDown() override
    {
        Object.reset();
        LayersFixture::TearDown();
    }
    // "bottom|text" of each layer text.
    static QStringList Lines(const TSVO_LayerTexts& texts)
    {
        QStringList lines;
        for (const TSVO_LayerText& text : texts)
            lines << QString::number(text.LG) + u'|' + text.TheText;
        return lines;
    }
    QStringList Calculate(const QString& table, const QString& macro, double von, double bis, bool autoRange)
    {
        TSVO_LayerTexts texts;
        Object->LAYERS_CalculateMacro(nullptr, table, 0, von, bis, autoRange, {}, macro, 1.0, texts, nullptr);
        return Lines(texts);
    }

    TKOwned<TKClass_KolvexObject> Object;
};

// A depth-numbered layer with two sub-records: the section once per sub-record, in place or as
// sub-layer texts placed by the depths the sub-record has.
TEST_F(LayerTextsTest, SubLayerSectionsInPlaceOrAsSubLayerTexts)
{
    TKClass_Table* numb = Object->TABLES_TableNeeded(u"NUMB"_s);
    const TKClass_Record* first = AddNumbered(*numb, u"1"_s, u"0"_s, QString(), u"2"_s, {{6, u"Sand"_s}});
    AddNumbered(*numb, u"1"_s, u"1"_s, u"0.5"_s, u"1.5"_s, {{6, u"Silt"_s}});
    AddNumbered(*numb, u"1"_s, u"2"_s, QString(), QString(), {{6, u"Clay"_s}});
    AddNumbered(*numb, u"2"_s, u"0"_s, QString(), u"4"_s, {{6, u"Gravel"_s}});
    AddNumbered(*numb, u"2"_s, u"1"_s, u"3"_s, QString(), {{6, u"Stone"_s}});
    AddNumbered(*numb, u"2"_s, u"2"_s, QString(), u"3.5"_s, {{6, u"Peat"_s}});

    const QString depth2 = Calculate(u"NUMB"_s, u"$DEPTHTO$"_s, 0, 0, true).first().section(u'|', 1);
    const QString depth4 = Calculate(u"NUMB"_s, u"$DEPTHTO$"_s, 0, 0, true).last().section(u'|', 1);
    EXPECT_FALSE(depth2.isEmpty());
    EXPECT_EQ(Calculate(u"NUMB"_s, u"$DEPTHTO$ $PETRO$\u00A7; $PETRO$\u00A7."_s, 0, 0, true),
              QStringList({u"2|"_s + depth2 + u" Sand; Silt; Clay."_s, u"4|"_s + depth4 + u" Gravel; Stone; Peat."_s}));

    TSVO_LayerTexts texts;
    TSVO_SubLayerTexts subs;
    Object->LAYERS_CalculateMacro(nullptr, u"NUMB"_s, 0, 0, 0, true, to_UseChar13,
                                  u"$PETRO$\u00A7\\$PETRO$\u00A7!"_s, 1.0, texts, &subs);
    EXPECT_EQ(Lines(texts), QStringList({u"2|Sand!"_s, u"4|Gravel!"_s}));
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.Item(0).LayerRecord, first);
    struct Expected {
        double HG, LG, BeiTiefe, SortTiefe;
        const char16_t* Text;
    };
    // Sorted by sort depth; each lost its one leading line break.
    const Expected expected[] = {
        {0, 2, 0, 0, u"Clay"},     // no depths: the layer's, placed at its top
        {0.5, 1.5, 1.0, 0.5, u"Silt"}, // both: placed in the middle, sorted by its top
        {2, 3.5, 3.5, 2, u"Peat"}, // only the bottom; before the earlier one of its sort depth
        {3, 4, 3, 2, u"Stone"},    // only the top: the layer's bottom, placed at the top given
    };
    ASSERT_EQ(subs.Count(), 4);
    for (qsizetype i = 0; i < subs.Count(); ++i) {
        const TSVO_SubLayerText& sub = subs.Item(i);
        const Expected& e = expected[i];
        EXPECT_EQ(sub.TheText, QString::fromUtf16(e.Text)) << i;
        EXPECT_DOUBLE_EQ(sub.HG, e.HG) << i;
        EXPECT_DOUBLE_EQ(sub.LG, e.LG) << i;
        EXPECT_DOUBLE_EQ(sub.BeiTiefe, e.BeiTiefe) << i;
        EXPECT_DOUBLE_EQ(sub.SortTiefe, e.SortTiefe) << i;
    }
}

// Variables of the layer's calculated values are filled per layer, in a macro of a section as
// well; every text is what translating its record alone with its values gives.
TEST_F(LayerTextsTest, CalculatedLayerValuesMatchTheRecordTranslatedAlone)
{
    TKClass_ObjectTypeVars& vars = *Object->GetObjectType()->GetObjectTypeVars();
    vars.AddRuntimeObjectTypeVar(1, 2, u"THICK"_s, u"thickness"_s);
    vars.AddRuntimeObjectTypeVar(1, 15, u"FROM"_s, u"from"_s);
    TKClass_Table* plain = Object->TABLES_TableNeeded(u"PLAIN"_s);
    AddDepth(*plain, u"1.25"_s, {{3, u"Sand"_s}, {4, u"loose"_s}});
    AddDepth(*plain, u"4"_s, {{3, u"Clay"_s}});
    AddDepth(*plain, u"4.5"_s, {{4, u"stiff"_s}});
    const QString macro = u"$%FROM$-$DEPTH$ ($%THICK@.1$ m) $SOIL$$[, ]NOTE$ $%NONE$ $Missing$"_s;
    TSVO_LayerTexts texts;
    Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 0, 0, 0, true, {}, macro, 1.0, texts, nullptr);
    ASSERT_EQ(texts.Count(), 3);
    EXPECT_TRUE(texts.Item(1).TheText.contains(u"(2.8 m) Clay"_s)) << texts.Item(1).TheText.toStdString();
    EXPECT_TRUE(texts.Item(2).TheText.endsWith(u"$%NONE$ $Missing$"_s)) << "unknown names stay";
    const TKClass_TableStructure* structure = plain->GetTableStructure();
    const qint32 decimals = structure->FieldDefs()->GetFieldDef(structure->GetDepthToFldNr())->Field_Dec();
    const QList<double> tops{0.0, 1.25, 4.0};
    for (qsizetype i = 0; i < texts.Count(); ++i) {
        TLTO_CalculatedLocTypeVars values;
        const double bottom = texts.Item(i).LG;
        values.SetLAYERInfo(decimals, tops[i], bottom, Object->GENDATA_GetElevation(), 1.0);
        values.SetPRBInfo(decimals, tops[i], bottom, Object->GENDATA_GetElevation(), 1.0);
        values.SetFILInfo(decimals, tops[i], bottom, Object->GENDATA_GetElevation(), 1.0);
        const QList<QPair<qint32, QString>> list = values.ValueList();
        EXPECT_EQ(texts.Item(i).TheText,
                  Object->TRANSLATE_RecordDataExtended(macro, plain->GetRecord(i), structure, &list, {}, 0))
            << i;
    }
    // Without "%" the same fields give the same texts.
    TSVO_LayerTexts plainTexts;
    Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 0, 0, 0, true, {}, u"$DEPTH$ $SOIL$$[, ]NOTE$"_s, 1.0,
                                  plainTexts, nullptr);
    ASSERT_EQ(plainTexts.Count(), 3);
    for (qsizetype i = 0; i < plainTexts.Count(); ++i)
        EXPECT_EQ(plainTexts.Item(i).TheText,
                  Object->TRANSLATE_RecordData(u"$DEPTH$ $SOIL$$[, ]NOTE$"_s, plain->GetRecord(i), structure, {}, 0))
            << i;
}

TEST_F(LayerTextsTest, LayersOfTheWindow)
{
    TKClass_Table* plain = Object->TABLES_TableNeeded(u"PLAIN"_s);
    AddDepth(*plain, u"-1.5"_s, {{3, u"Air"_s}});
    AddDepth(*plain, u"-0.5"_s, {{3, u"Fill"_s}});
    AddDepth(*plain, u"2"_s, {{3, u"Sand"_s}});
    AddDepth(*plain, u"5"_s, {{3, u"Clay"_s}});
    AddDepth(*plain, u"8"_s, {{3, u"Rock"_s}});
    struct Case {
        double Von, Bis;
        bool Auto;
        QStringList Expected;
    };
    const Case cases[] = {
        {0, 0, true, {u"-1.5|Air"_s, u"-0.5|Fill"_s, u"2|Sand"_s, u"5|Clay"_s, u"8|Rock"_s}},
        // Above the surface nothing reaches a window from 0; the closed ranges touch at 2 and 5.
        {0, 2, false, {u"2|Sand"_s, u"5|Clay"_s}},
        {2, 5, false, {u"2|Sand"_s, u"5|Clay"_s, u"8|Rock"_s}},
        {5.5, 6, false, {u"8|Rock"_s}},
        // A layer with a negative bottom counts when its top lies below the window's start.
        {-2, 1, false, {u"-1.5|Air"_s, u"-0.5|Fill"_s, u"2|Sand"_s}},
        {-1.5, 1, false, {u"-1.5|Air"_s, u"2|Sand"_s}},
        {9, 12, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calculate(u"PLAIN"_s, u"$SOIL$"_s, c.Von, c.Bis, c.Auto), c.Expected) << c.Von << ".." << c.Bis;

    // A null-based table: a layer ends at the next record's depth, the last at its own.
    TKClass_Table* nullBased = Object->TABLES_TableNeeded(u"NULLB"_s);
    AddDepth(*nullBased, u"0"_s, {{3, u"Top soil"_s}});
    AddDepth(*nullBased, u"2"_s, {{3, u"Sand"_s}});
    AddDepth(*nullBased, u"5"_s, {{3, u"Clay"_s}});
    EXPECT_EQ(Calculate(u"NULLB"_s, u"$SOIL$"_s, 0, 0, true),
              QStringList({u"2|Top soil"_s, u"5|Sand"_s, u"5|Clay"_s}));
    EXPECT_EQ(Calculate(u"NULLB"_s, u"$SOIL$"_s, 3, 4, false), QStringList({u"5|Sand"_s}));

    // Another table of the same structure instead of the object's; nothing for a table the
    // object lacks.
    TKOwned<TKClass_Table> other = TK_Kolvex::CreateRoot<TKClass_Table>();
    other->AssignClass(plain);
    other->GetRecord(2)->SetValue(3, u"Loam"_s);
    TSVO_LayerTexts texts;
    Object->LAYERS_CalculateMacro(other.get(), u"PLAIN"_s, 0, 1, 3, false, {}, u"$SOIL$"_s, 1.0, texts, nullptr);
    EXPECT_EQ(Lines(texts), QStringList({u"2|Loam"_s, u"5|Clay"_s}));
    EXPECT_TRUE(Calculate(u"NONE"_s, u"$SOIL$"_s, 0, 0, true).isEmpty());
}

// The layer variables of each layer reach the macro: its top (id 15) and its thickness (id 2).
TEST_F(LayerTextsTest, LayerVariablesFollowTheLayer)
{
    AddVariable(*Object, 1, u"VON"_s, u"15"_s);
    AddVariable(*Object, 1, u"THICK"_s, u"2"_s);
    TKClass_Table* plain = Object->TABLES_TableNeeded(u"PLAIN"_s);
    AddDepth(*plain, u"2"_s, {{3, u"Sand"_s}});
    AddDepth(*plain, u"5.5"_s, {{3, u"Clay"_s}});
    const qsizetype count = Object->GetObjectType()->GetObjectTypeVars()->Count();
    const QString top = u"%V"_s + QString::number(count - 1);
    const QString thickness = u"%V"_s + QString::number(count);
    EXPECT_EQ(Calculate(u"PLAIN"_s, u"$SOIL$ $"_s + top + u"$ $"_s + thickness + u'$', 0, 0, true),
              QStringList({u"2|Sand 0.00 2.00"_s, u"5.5|Clay 2.00 3.50"_s}));
}

// SEP3 objects show one progress step per layer.
TEST_F(LayerTextsTest, ProgressOfASEP3Object)
{
    TKOwned<TKClass_KolvexObject> sep3 = NewSEP3Object();
    AddVersionLayer(*sep3, 1, u"1"_s, u"0"_s, u"2"_s, {{7, u"S"_s}});
    AddVersionLayer(*sep3, 1, u"2"_s, u"0"_s, u"4"_s, {{7, u"G"_s}});
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    TSVO_LayerTexts texts;
    sep3->LAYERS_CalculateMacro(nullptr, u"S3SCHDAT"_s, 0, 0, 0, true, {}, u"$CODE$"_s, 1.0, texts, nullptr);
    EXPECT_EQ(Lines(texts), QStringList({u"2|S"_s, u"4|G"_s}));
    EXPECT_EQ(interaction.Captions, QStringList({u"Recalculation"_s}));
    EXPECT_EQ(interaction.Texts, QStringList({u"Current layer : 1"_s, u"Current layer : 2"_s}));
    EXPECT_EQ(interaction.Stops, 1);

    // Other objects show none.
    TKRecordingInteraction quiet;
    TKInteractionGuard quietGuard(quiet);
    Object->LAYERS_CalculateMacro(nullptr, u"PLAIN"_s, 0, 0, 0, true, {}, u"$SOIL$"_s, 1.0, texts, nullptr);
    EXPECT_TRUE(quiet.Captions.isEmpty());
}

class DefaultMacroTest : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Object = NewCustomerObject(u"TESTDEF"_s, {u"ZCOORDE:N"_s},
                                   {{u"ROCKS"_s, 2, {u"ROCK"_s, u"REMARK"_s}},
                                    {u"UXBSGRND"_s, 2, {u"PARTTYPE"_s}},
                                    {u"SVALTLAS"_s, 2, {u"ROCK"_s}},
                                    {u"PMVSCHS3"_s, 2, {u"PETRO"_s}},
                                    {u"NOTES"_s, 8, {u"KIND"_s}}});
        Dictionary(u"ROCKS"_s, u"ROCK"_s);
        Dictionary(u"SVALTLAS"_s, u"ROCK"_s);
        Dictionary(u"NOTES"_s, u"KIND"_s);
    }
    void TearDown() override
    {
        Object.reset();
        LayersFixture::TearDown();
    }
    void Dictionary(const QString& table, const QString& field)
    {
        const TKClass_TableStructure* structure = Object->TABLES_FindStructure(table);
        ASSERT_NE(structure, nullptr) << table.toStdString();
        ASSERT_GE(structure->FieldDefs()->FindFieldIndex(field), 0) << field.toStdString();
        structure->FieldDefs()->GetFieldDef(structure->FieldDefs()->FindFieldIndex(field))->SetField_Dic(u"DIC"_s);
    }
    QString DepthTo(const QString& table) const
    {
        const TKClass_TableStructure* structure = Object->TABLES_FindStructure(table);
        return structure->FieldDefs()->GetFieldDef(structure->GetDepthToFldNr())->Field_Name();
    }
    QString Macro(const QString& table, TTranslateTextKind form, quint16 language = 0) const
    {
        return Object->LAYERS_GetDefaultMacro(table, language, form);
    }

    TKOwned<TKClass_KolvexObject> Object;
};

TEST_F(DefaultMacroTest, GenericMacrosPerForm)
{
    const QString to = DepthTo(u"ROCKS"_s);
    ASSERT_FALSE(to.isEmpty());
    // Form 2: the depth-to field, the rock field with its dictionary, the remark field.
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::Klartext), u'$' + to + u"[ ]$$[ ]ROCK@T$$[, ]REMARK$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::SEP), u'$' + to + u"[ ]$$[ ]ROCK@C$$[, ]REMARK$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::DIN), u'$' + to + u"[ ]$$[ ]ROCK@R$$[, ]REMARK$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::UserDef), u'$' + to + u"[ ]$$[ ]ROCK@T$$[, ]REMARK$"_s);
    // Other tables: the fields from the third on, no text for norm texts.
    const TKClass_FieldDefs* notes = Object->TABLES_FindStructure(u"NOTES"_s)->FieldDefs();
    const QString notesMacro = Macro(u"NOTES"_s, TTranslateTextKind::Klartext);
    EXPECT_TRUE(notesMacro.startsWith(u'$' + notes->GetFieldDef(2)->Field_Name() + u"$$[, ]"_s +
                                      notes->GetFieldDef(3)->Field_Name() + u'$'))
        << notesMacro.toStdString();
    EXPECT_TRUE(notesMacro.endsWith(u"$[, ]KIND@T$"_s)) << notesMacro.toStdString();
    EXPECT_EQ(Macro(u"NOTES"_s, TTranslateTextKind::DIN), QString());
    EXPECT_EQ(Macro(u"MISSING"_s, TTranslateTextKind::Klartext), QString());
    // The fixed macros of two tables.
    EXPECT_TRUE(Macro(u"UXBSGRND"_s, TTranslateTextKind::Klartext).startsWith(u"$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$"_s));
    EXPECT_TRUE(Macro(u"UXBSGRND"_s, TTranslateTextKind::Klartext).endsWith(u"$[, ]COLOUR$$[, ]ADDCOMP$"_s));
    const QString sep3 = Macro(u"PMVSCHS3"_s, TTranslateTextKind::Klartext);
    EXPECT_TRUE(sep3.startsWith(u"$DEPTHTO$  $STRAT[, ]$$PETRO$"_s));
    EXPECT_EQ(sep3.count(u'\u00A7'), 2);
    EXPECT_TRUE(sep3.contains(u"\u00A7\\ -$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$ $SART$  $STRAT[, ]$"_s));
}

TEST_F(DefaultMacroTest, VariablesOfTheObjectTypeComeFirst)
{
    const QString to = DepthTo(u"ROCKS"_s);
    const QString generic2 = Macro(u"ROCKS"_s, TTranslateTextKind::Klartext);
    // Norm texts: with a norm-text variable (type 1, value 1) the depth and that variable.
    AddVariable(*Object, 1, u"NORM"_s, u"1"_s);
    const QString normName = u"%V"_s + QString::number(Object->GetObjectType()->GetObjectTypeVars()->Count());
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::DIN), u'$' + to + u"[ ]$$[ ]"_s + normName + u'$');
    // The variables of types 6 (norm texts), 5 (plain text) and 14 (codes).
    AddVariable(*Object, 6, u"N6"_s, u"$NORM6$"_s);
    AddVariable(*Object, 5, u"P5"_s, u"$PLAIN5$"_s);
    AddVariable(*Object, 14, u"C14"_s, u"$CODE14$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::DIN), u"$NORM6$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::Klartext), u"$PLAIN5$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::SEP), u"$CODE14$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::UserDef), generic2);
    // Two tables keep the generic macro.
    EXPECT_EQ(Macro(u"SVALTLAS"_s, TTranslateTextKind::Klartext), u'$' + DepthTo(u"SVALTLAS"_s) + u"[ ]$$[ ]ROCK@T$"_s);
    // Another language than the table's reads the variables 256 times the language further on.
    const quint16 language = quint16(Object->TRC_GetDrvNumb(u"ROCKS"_s) + 3);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::Klartext, language), generic2);
    AddVariable(*Object, 256 * language + 5, u"P5L"_s, u"$PLAIN5L$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::Klartext, language), u"$PLAIN5L$"_s);
    EXPECT_EQ(Macro(u"ROCKS"_s, TTranslateTextKind::Klartext, Object->TRC_GetDrvNumb(u"ROCKS"_s)), u"$PLAIN5$"_s);
}

} // namespace
} // namespace TK_KolvexObject_LayerTexts_test
