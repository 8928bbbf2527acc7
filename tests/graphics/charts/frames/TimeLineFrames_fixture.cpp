/*
 * Shared ground for tests that work the time-line frames as a user does. Each test gets its own
 * series collection, adds series to it and selects a node; the free helpers then work controls,
 * type into masked fields and queue dialog answers. Change codes pile up until they are taken, so
 * a check sees what was posted since the last taking.
 */
#include "tests/graphics/charts/frames/TimeLineFrames_fixture.h"

#include "core/util/DateTimeText.h"
#include "graphics/charts/frames/TGRF_KDTimeAxisTime.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

void TimeLineFramesFixture::SetUp()
{
    ChartFramesFixture::SetUp();
    Series = TK_Kolvex::CreateRoot<TKClass_KDTimeLineSeries>();
}

void TimeLineFramesFixture::TearDown()
{
    // The frame goes first and the handler lets go of its object next, with the events run, so
    // that neither still refers to the series when they are freed.
    delete Frame;
    Frame = nullptr;
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
    Series.reset();
    ChartFramesFixture::TearDown();
}

TKClass_KDTimeLineSerie* TimeLineFramesFixture::AddSerie(TKDTimeLineSerieType Type, const QString& Caption)
{
    auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(Series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
    serie->SetSerieType(Type);
    serie->SetUserCaption(Caption);
    return serie;
}

QStringList TimeLineFramesFixture::ChildNodes(const TK_Kolvex* object)
{
    QStringList names;
    const TKolvexTreeNode* node = object ? TKolvexTreeNode::FromHandle(object->TreeNodeUI()) : nullptr;
    // An object that is null or has no node gives an empty list, not a failure.
    for (int i = 0; node && i < node->Count(); ++i)
        names << node->Item(i)->Text();
    return names;
}

void ExpectFrameEdits(std::initializer_list<TFrameEditRow> Rows, const std::function<QList<qintptr>()>& TakeCodes)
{
    for (const TFrameEditRow& row : Rows) {
        SCOPED_TRACE(row.Name);
        row.Act();
        EXPECT_TRUE(row.Written());
        const QList<qintptr> codes = TakeCodes();
        // Leaves the whole function, so the rows after a silent control are not run.
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes.last(), row.Code);
    }
}

void TypeMasked(TKolvexPictureEdit* Edit, const char* Digits)
{
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    // The cursor must stand at the first place of the mask, or the digits would land further
    // right.
    Edit->home(false);
    QTest::keyClicks(Edit, QString::fromLatin1(Digits));
}

void ExpectTimeDialog(TModalDialogDriver& Driver, const char* Date, const char* Time, bool Ok, QStringList* Shown)
{
    // Captured by value because the answer runs later, when the dialog opens; the texts and the
    // list pointed to must live until then.
    Driver.Expect([=](QWidget* dialog, const TModalDialogRecord&) {
        auto* popup = qobject_cast<TGRF_KDTimeAxisTime*>(dialog);
        ASSERT_NE(popup, nullptr);
        if (Shown)
            *Shown = QStringList{popup->EDDate->EditText(), popup->EDTime->EditText()};
        if (Date)
            TypeMasked(popup->EDDate, Date);
        if (Time)
            TypeMasked(popup->EDTime, Time);
        QTest::keyClick(popup->EDTime, Ok ? Qt::Key_Return : Qt::Key_Escape);
    });
}

double DateTimeOf(int Year, int Month, int Day, int Hour, int Minute)
{
    double date = 0;
    double time = 0;
    TryEncodeDate(Year, Month, Day, date);
    TryEncodeTime(Hour, Minute, 0, 0, time);
    return CombineDateAndTime(date, time);
}
