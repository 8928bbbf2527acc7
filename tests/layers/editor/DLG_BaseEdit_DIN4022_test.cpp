// The DIN 4022 preview: the recorded figures of the row (stretched to the box, letters, the
// overflow mark), the painting of the box itself, stepping through the layers and the values
// the opening function hands back.
#include "layers/editor/DLG_BaseEdit_DIN4022.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TKolvexDC.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEditDialogs_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_DIN4022_test {
namespace {

using TFigure = TFigureRecorder::TFigure;

class DIN4022PreviewTest : public BaseEditDialogsTest {
protected:
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        Object = NewTestObject();
        Layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
        Samples = Object->TABLES_TableNeeded(u"SAMPLES"_s);
        ASSERT_NE(Layers, nullptr);
        ASSERT_NE(Samples, nullptr);
        Dialog = TKolvexSubForm::Create<TDlgDin4022>();
        Dialog->KolvexObject = Object.get();
        Dialog->DLGDesc = u"LAYERS"_s;
    }
    void TearDown() override
    {
        if (Dialog)
            Dialog->Free();
        Object.reset();
        BaseEditDialogsTest::TearDown();
    }
    // A layer to the depth with samples inside it.
    void AddLayer(const QString& depth, int samples = 0, double top = 0)
    {
        TKClass_Record* record = Layers->AppendRecord();
        record->SetValue(Layers->GetTableStructure()->GetDepthToFldNr(), depth);
        for (int k = 0; k < samples; ++k) {
            const QString at = QString::number(top + 0.01 * (k + 1), 'f', 2);
            AddInterval(*Samples, u"AB1234000701PRB%1"_s.arg(Samples->GetRecordCount() + 1, 3, 10, QChar(u'0')), at,
                        at, u"P%1"_s.arg(k + 1), u"G"_s);
        }
    }
    // The row painted into a box of the size.
    bool Paint(TFigureRecorder& recorder, const QRect& box)
    {
        TKolvexDC dc(&recorder);
        return Dialog->PrevBox1Paint(dc, box);
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKClass_Table* Layers = nullptr;
    TKClass_Table* Samples = nullptr;
    TDlgDin4022* Dialog = nullptr;
};

// Device x and y of world x and y in a box: world 300..2000 and 925..1300 on the box less 5 pixels.
struct TMap {
    QRect Box;
    double X(double wx) const { return Box.left() + 5 + (wx - 300) * (Box.width() - 10) / 1700.0; }
    double Y(double wy) const { return Box.top() + 5 + (wy - 925) * (Box.height() - 10) / 375.0; }
};

bool hasVertical(const QList<TFigure>& lines, double x, double y1, double y2)
{
    return std::any_of(lines.begin(), lines.end(), [&](const TFigure& f) {
        return qAbs(f.Line.x1() - x) <= 1 && qAbs(f.Line.x2() - x) <= 1 &&
               qAbs(qMin(f.Line.y1(), f.Line.y2()) - y1) <= 1 && qAbs(qMax(f.Line.y1(), f.Line.y2()) - y2) <= 1;
    });
}

bool hasHorizontal(const QList<TFigure>& lines, double y, double x1, double x2)
{
    return std::any_of(lines.begin(), lines.end(), [&](const TFigure& f) {
        return qAbs(f.Line.y1() - y) <= 1 && qAbs(f.Line.y2() - y) <= 1 &&
               qAbs(qMin(f.Line.x1(), f.Line.x2()) - x1) <= 1 && qAbs(qMax(f.Line.x1(), f.Line.x2()) - x2) <= 1;
    });
}

// Without layer only the form row: frame, columns, description lines and the letters, stretched
// to the box on both axes, whatever its proportions.
TEST_F(DIN4022PreviewTest, EmptyRowIsStretchedToTheBox)
{
    Dialog->DLGDesc = u"NOTABLE"_s;
    for (const QRect box : {QRect(0, 0, 1710, 385), QRect(0, 0, 620, 186), QRect(0, 0, 300, 400)}) {
        SCOPED_TRACE(box.width());
        TFigureRecorder recorder(box.width(), box.height());
        EXPECT_TRUE(Paint(recorder, box));
        const TMap m{box};
        const QList<TFigure> rects = recorder.Of(TFigureRecorder::fk_Rect);
        ASSERT_EQ(rects.size(), 1);
        EXPECT_NEAR(rects[0].Box.left(), m.X(300), 1);
        EXPECT_NEAR(rects[0].Box.top(), m.Y(925), 1);
        EXPECT_NEAR(rects[0].Box.right(), m.X(2000), 1.5);
        EXPECT_NEAR(rects[0].Box.bottom(), m.Y(1300), 1.5);
        EXPECT_FALSE(rects[0].BrushColor.isValid());
        const QList<TFigure> lines = recorder.Of(TFigureRecorder::fk_Line);
        for (double x : {425.0, 1400.0, 1700.0, 1780.0, 1860.0})
            EXPECT_TRUE(hasVertical(lines, m.X(x), m.Y(925), m.Y(1300))) << x;
        for (double y : {1020.0, 1110.0, 1205.0})
            EXPECT_TRUE(hasHorizontal(lines, m.Y(y), m.X(425), m.X(1400))) << y;
        EXPECT_TRUE(hasVertical(lines, m.X(770), m.Y(1110), m.Y(1300)));
        EXPECT_TRUE(hasVertical(lines, m.X(1120), m.Y(1110), m.Y(1300)));
        EXPECT_TRUE(hasVertical(lines, m.X(1260), m.Y(1205), m.Y(1300)));
        EXPECT_EQ(lines.size(), 11);
        EXPECT_TRUE(recorder.Of(TFigureRecorder::fk_Ellipse).isEmpty());
    }
}

TEST_F(DIN4022PreviewTest, FieldLettersAreBoldAtTheirPoints)
{
    const QRect box(0, 0, 1710, 385);
    TFigureRecorder recorder(box.width(), box.height());
    Paint(recorder, box);
    const TMap m{box};
    const QList<TFigure> texts = recorder.Of(TFigureRecorder::fk_Text);
    const struct {
        const char* Text;
        double X, Y;
    } expected[] = {{"a)", 435, 935},  {"b)", 435, 1029}, {"c)", 435, 1123}, {"d)", 780, 1123}, {"e)", 1130, 1123},
                    {"f)", 435, 1216}, {"g)", 780, 1216}, {"h)", 1130, 1216}, {"i)", 1270, 1216}};
    ASSERT_EQ(texts.size(), 9);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].Text);
        EXPECT_EQ(texts[i].Text, QString::fromLatin1(expected[i].Text));
        // Left-aligned at x; the baseline lies inside the cell of 29.7 world units below y.
        EXPECT_NEAR(texts[i].Box.left(), m.X(expected[i].X), 1.5);
        EXPECT_GT(texts[i].Box.top(), m.Y(expected[i].Y));
        EXPECT_LE(texts[i].Box.top(), m.Y(expected[i].Y) + 30);
        EXPECT_TRUE(texts[i].Font.bold());
    }
    // The cell height follows the box: a box a tenth as high gets the least height of 2 pixels.
    QFontMetricsF large(texts[0].Font, KolvexReferenceDevice());
    EXPECT_NEAR(large.height(), 30, 2);
    TFigureRecorder small(171, 40);
    Paint(small, QRect(0, 0, 171, 13));
    const QList<TFigure> smallTexts = small.Of(TFigureRecorder::fk_Text);
    ASSERT_EQ(smallTexts.size(), 9);
    EXPECT_LT(QFontMetricsF(smallTexts[0].Font, KolvexReferenceDevice()).height(), 4);
}

// A layer that fits gets no mark; one whose samples overflow the row gets the red filled circle
// of radius 10 on the lower edge at x 1730.
TEST_F(DIN4022PreviewTest, OverflowMark)
{
    AddLayer(u"1"_s, 2);
    AddLayer(u"2"_s, 25, 1);
    const QRect box(0, 0, 1710, 385);
    const TMap m{box};
    {
        Dialog->DLGActDS = 1;
        TFigureRecorder recorder(box.width(), box.height());
        EXPECT_TRUE(Paint(recorder, box));
        EXPECT_TRUE(recorder.Of(TFigureRecorder::fk_Ellipse).isEmpty());
        // The layer's depth was drawn into the row.
        const QList<TFigure> texts = recorder.Of(TFigureRecorder::fk_Text);
        EXPECT_GT(texts.size(), 9);
    }
    {
        Dialog->DLGActDS = 2;
        TFigureRecorder recorder(box.width(), box.height());
        EXPECT_FALSE(Paint(recorder, box));
        const QList<TFigure> circles = recorder.Of(TFigureRecorder::fk_Ellipse);
        ASSERT_EQ(circles.size(), 1);
        EXPECT_NEAR(circles[0].Box.center().x(), m.X(1730), 1.5);
        EXPECT_NEAR(circles[0].Box.center().y(), m.Y(1300), 1.5);
        EXPECT_NEAR(circles[0].Box.width(), 20, 2);
        EXPECT_EQ(circles[0].BrushColor, QColor(Qt::red));
        EXPECT_EQ(circles[0].PenColor, QColor(Qt::red));
    }
    // A record beyond the table draws the empty row.
    Dialog->DLGActDS = 3;
    TFigureRecorder recorder(box.width(), box.height());
    EXPECT_TRUE(Paint(recorder, box));
    EXPECT_EQ(recorder.Of(TFigureRecorder::fk_Text).size(), 9);
}

// Previous and Next by the record: (records, shown) -> (previous, next).
TEST_F(DIN4022PreviewTest, StepButtons)
{
    const struct {
        int Records;
        qint32 Shown;
        bool Previous;
        bool Next;
    } cases[] = {{3, 1, false, true}, {3, 2, true, true}, {3, 3, true, false}, {1, 1, false, false}, {0, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Records << " records, record " << c.Shown);
        while (Layers->GetRecordCount() > 0)
            Layers->DeleteRecord(0);
        for (int i = 0; i < c.Records; ++i)
            AddLayer(QString::number(i + 1));
        Dialog->DLGActDS = c.Shown;
        Dialog->SetDSButtons();
        EXPECT_EQ(Dialog->ButtonPrev->isEnabled(), c.Previous);
        EXPECT_EQ(Dialog->ButtonNext->isEnabled(), c.Next);
    }
}

// "To layer" hands back the record shown last; Close leaves it. The language comes back both
// times, the dialog carries the captions, and the box paints the row through its own paint event.
TEST_F(DIN4022PreviewTest, ShowHandsBackTheRecordShownLast)
{
    for (int i = 0; i < 3; ++i)
        AddLayer(QString::number(i + 1));
    TModalDialogDriver driver;
    qsizetype framesPainted = -1;   // field letters painted by the box itself
    driver.Expect([&](QWidget* widget, const TModalDialogRecord& record) {
        auto* dialog = qobject_cast<TDlgDin4022*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(record.Title, MessageText(2658));
        EXPECT_EQ(record.DefaultButton, MessageText(2288));
        EXPECT_TRUE(dialog->ButtonPrev->isEnabled());
        dialog->ButtonNext->click();
        EXPECT_EQ(dialog->DLGActDS, 3);
        EXPECT_FALSE(dialog->ButtonNext->isEnabled());
        QPicture picture;
        dialog->PrevBox1->render(&picture);
        TFigureRecorder recorder(dialog->PrevBox1->width(), dialog->PrevBox1->height());
        {
            QPainter painter(&recorder);
            picture.play(&painter);
        }
        QStringList letters;
        for (const TFigure& text : recorder.Of(TFigureRecorder::fk_Text))
            if (text.Text.endsWith(u')'))
                letters << text.Text;
        framesPainted = letters.size();
        EXPECT_TRUE(letters.contains(u"a)"_s) && letters.contains(u"i)"_s)) << letters.join(u' ').toStdString();
        dialog->ButtonOK->click();
    });
    qint32 record = 2;
    quint8 language = 3;
    EXPECT_TRUE(ShowDin4022Preview(Object.get(), u"LAYERS"_s, record, language));
    EXPECT_EQ(record, 3);
    EXPECT_EQ(language, 3);
    EXPECT_GE(framesPainted, 9);

    driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlgDin4022*>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->ButtonPrevClick();
        EXPECT_EQ(dialog->DLGActDS, 1);
        EXPECT_FALSE(dialog->ButtonPrev->isEnabled());
        dialog->ButtonCancel->click();
    });
    record = 2;
    language = 1;
    EXPECT_FALSE(ShowDin4022Preview(Object.get(), u"LAYERS"_s, record, language));
    EXPECT_EQ(record, 2);
    EXPECT_EQ(language, 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(DIN4022PreviewTest, HelpOpensItsTopic)
{
    Dialog->ButtonHelp->click();
    EXPECT_EQ(Help.Topics, QList<qint32>{337});
}

} // namespace
} // namespace DLG_BaseEdit_DIN4022_test
