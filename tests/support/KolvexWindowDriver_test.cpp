// The window driver in-process, on throw-away windows, over its socket: the test's end of the
// socket runs the steps in a thread of its own while the windows run their event loops.

#include "tests/support/KolvexDriverClient.h"
#include "tests/support/KolvexWindowDriver.h"
#include "tests/support/KolvexWindowDriverNames.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QJsonArray>
#include <QtCore/QMimeData>
#include <QtCore/QPluginLoader>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtGui/QGenericPlugin>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace KolvexWindowDriver_test {
namespace {

// A main window with a tree and a list. Double-clicking "Ask" opens, once the click has been
// handled, the modal dialog "Question" with a labelled field and OK; the tree's "Later" gets its
// child only when it is expanded.
class TDriverWindows {
public:
    // The windows are built and shown here, before a script starts, and appear fully once
    // RunScript runs the event loop. The tree starts as "Site" with the children "Borehole 1" and
    // "Later".
    TDriverWindows()
    {
        Main.setWindowTitle(u"Driver test"_s);
        auto* central = new QWidget(&Main);
        auto* layout = new QVBoxLayout(central);
        Tree = new QTreeWidget(central);
        Tree->setHeaderHidden(true);
        auto* root = new QTreeWidgetItem(Tree, {u"Site"_s});
        new QTreeWidgetItem(root, {u"Borehole 1"_s});
        auto* later = new QTreeWidgetItem(root, {u"Later"_s});
        // Gives "Later" an expand sign while it still has no child, so it looks expandable to a
        // user before its content exists.
        later->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        root->setExpanded(true);
        // The count check keeps a second expansion, after the item was collapsed, from adding
        // another "Borehole 2".
        QObject::connect(Tree, &QTreeWidget::itemExpanded, Tree, [](QTreeWidgetItem* item) {
            if (item->text(0) == u"Later"_s && item->childCount() == 0)
                new QTreeWidgetItem(item, {u"Borehole 2"_s});
        });
        List = new QListWidget(central);
        List->addItems({u"Ask"_s, u"Nothing"_s});
        // Ask() blocks in a modal loop, so the zero timer starts it only after the double click
        // has been fully delivered. With List as its context, the timer's call is dropped if the
        // list is gone by then.
        QObject::connect(List, &QListWidget::itemDoubleClicked, List, [this](QListWidgetItem* item) {
            if (item->text() == u"Ask"_s)
                QTimer::singleShot(0, List, [this] { Ask(); });
        });
        layout->addWidget(Tree);
        layout->addWidget(List);
        Main.setCentralWidget(central);
        Main.resize(400, 500);
        Main.show();
        Main.activateWindow();
    }

    // Returns only when the dialog is closed. The dialog lives on the stack and owns its children,
    // so the field must be read after exec() but before this method ends. Typed is stored whether
    // the dialog was accepted or not.
    void Ask()
    {
        QDialog dialog(&Main);
        dialog.setWindowTitle(u"Question"_s);
        auto* grid = new QGridLayout(&dialog);
        // No buddy is set, so nothing but its place in the grid ties the field to the label. The
        // scripts ask for "Name", without the "&" and the colon shown here.
        grid->addWidget(new QLabel(u"&Name:"_s, &dialog), 0, 0);
        auto* name = new QLineEdit(u"old"_s, &dialog);
        grid->addWidget(name, 0, 1);
        auto* ok = new QPushButton(u"&OK"_s, &dialog);
        grid->addWidget(ok, 1, 1);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        Accepted = dialog.exec() == QDialog::Accepted;
        Typed = name->text();
    }

    // Owns the whole widget tree: Tree and List are children of its central widget, so the two
    // pointers below are valid as long as this object is.
    QMainWindow Main;
    QTreeWidget* Tree = nullptr;
    QListWidget* List = nullptr;
    bool Accepted = false;
    // A start value that differs from an empty field, so a dialog that never ran can be told from
    // one left blank.
    QString Typed = u"<not asked>"_s;
};

class KolvexWindowDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The eight hex digits of a fresh UUID give each test its own socket name, so tests
        // running side by side do not meet on one server.
        SocketPath = TestTempRoot() + u"/driver-"_s + QUuid::createUuid().toString(QUuid::Id128).left(8);
    }

    // Runs the script against a driver of this process: the script's client lives in a thread
    // of its own, the driver and the windows in this one, whose event loop runs meanwhile.
    void RunScript(const std::function<void(TKolvexDriverClient& Client)>& script)
    {
        // Belongs to the calling thread, which makes it the target through which the worker passes
        // calls to that thread. Calls posted before exec() starts stay queued until it runs, so it
        // does not matter how fast the worker is.
        QEventLoop loop;
        // Declared outside the worker, since the driver must be created and destroyed in the
        // thread of the windows.
        std::unique_ptr<TKolvexWindowDriver> driver;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            TKolvexDriverClient client(SocketPath);
            // A failed EXPECT lets the lambda go on to its end. An ASSERT would return from it
            // before quit() is posted, and loop.exec() would never come back.
            EXPECT_TRUE(client.Listening()) << client.ServerError().toStdString();
            // Posted only after the client has been constructed, because the driver connects once
            // and needs a server that already listens. The queued call runs in the loop's thread;
            // a direct one would build the driver in the worker.
            QMetaObject::invokeMethod(
                &loop, [&] { driver = std::make_unique<TKolvexWindowDriver>(SocketPath); }, Qt::QueuedConnection);
            if (client.WaitForConnection(10000))
                script(client);
            else
                ADD_FAILURE() << "the driver did not connect";
            // Posted on both paths, with or without a connection. A dialog opened by a step runs
            // its loop inside this one, and exec() returns only after such inner loops have ended,
            // so a script has to close each dialog it opens.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        }));
        worker->start();
        loop.exec();
        // The client is a local of the worker and is gone once this returns. From here on the
        // caller can read what the script stored through its references without a lock, as no
        // second thread is left. The driver goes last, in its own thread.
        worker->wait();
        driver.reset();
    }

    QString SocketPath;
};

// One pass through a whole task: select and expand in the tree, open the dialog from the list, try
// the blocked main window, fill in the field, confirm. Each step relies on the state the one
// before it left.
TEST_F(KolvexWindowDriverTest, DrivesTreesListsAndAModalDialogByWhatAUserSees)
{
    TDriverWindows windows;
    struct TResult {
        QString Name;
        TKolvexDriverAnswer Answer;
    };
    QList<TResult> results;
    RunScript([&results](TKolvexDriverClient& client) {
        // Stores each answer under a name for the failure message. The checks below use positions,
        // for example 4 for "children" and 7 for "blocked", so a step put in between shifts them.
        const auto step = [&](const QString& name, const QJsonObject& request, int ms = 10000) {
            results.append({name, client.Step(request, ms)});
        };
        // The path leaves out the ancestor "Site"; the next step names the same item by its full
        // path. Both forms must find it.
        step(u"select"_s, DriverStep("select", {{"path", DriverPath({u"Borehole 1"_s})}}));
        step(u"selected"_s,
             DriverStep("item", {{"path", DriverPath({u"Site"_s, u"Borehole 1"_s})}, {"selected", true}}));
        // Expanding fires itemExpanded, whose handler creates "Borehole 2"; the step after this
        // one finds that new child.
        step(u"expand"_s, DriverStep("expand", {{"path", DriverPath({u"Later"_s})}}));
        step(u"child"_s, DriverStep("item", {{"path", DriverPath({u"Later"_s, u"Borehole 2"_s})}}));
        // Asked after "Later" was expanded, yet the expected value holds just the two direct
        // children of "Site", in tree order, without the grandchild.
        step(u"children"_s, DriverStep("children", {{"path", DriverPath({u"Site"_s})}}));
        // "view" confines the search to lists, so the tree is not searched for "Ask".
        step(u"activate"_s, DriverStep("activate", {{"view", u"list"_s}, {"path", DriverPath({u"Ask"_s})}}));
        step(u"window"_s, DriverStep("window", {{"title", u"Question"_s}}));
        // Meant to fail: the title names the main window while "Question" is modal. A step that
        // fails this way uses up its whole deadline, hence 300 ms instead of the default 10000.
        step(u"blocked"_s,
             DriverStep("select", {{"title", u"Driver test"_s}, {"path", DriverPath({u"Site"_s})}}), 300);
        step(u"type"_s, DriverStep("type", {{"label", u"Name"_s}, {"text", u"Borehole 7"_s}}));
        step(u"read"_s, DriverStep("read", {{"label", u"Name"_s}, {"equals", u"Borehole 7"_s}}));
        step(u"click"_s, DriverStep("click", {{"button", u"OK"_s}}));
        // Ask() runs inside RunScript's loop, so it has returned, with Accepted and Typed set, by
        // the time RunScript does.
        step(u"closed"_s, DriverStep("closed", {{"title", u"Question"_s}}));
    });
    // Stops the test before the fixed positions below are used on a shorter list.
    ASSERT_EQ(results.size(), 12);
    for (const TResult& result : results) {
        if (result.Name != u"blocked"_s) {
            EXPECT_TRUE(result.Answer.Ok) << result.Name.toStdString() << ": " << result.Answer.Describe().toStdString();
        }
    }
    // The main window does not take input while the dialog is shown.
    EXPECT_FALSE(results[7].Answer.Ok);
    EXPECT_EQ(results[7].Answer.Error.toStdString(), "deadline passed: the dialog \"Question\" blocks the window");
    // Expanding selected the item.
    EXPECT_EQ(windows.Tree->currentItem()->text(0).toStdString(), "Later");
    // A missing "selected" would convert to false, so this also fails when the value lacks the
    // key.
    EXPECT_EQ(results[1].Answer.Value[u"selected"_s].toBool(), true);
    EXPECT_EQ(results[4].Answer.Value.toArray(), DriverPath({u"Borehole 1"_s, u"Later"_s}));
    // The dialog's answer shows what the driver saw in it.
    EXPECT_EQ(results[6].Answer.Window, u"Question"_s);
    // The seen texts keep the caption as it is set, with its "&" and the kind in front, although
    // the click step named the button plain "OK".
    EXPECT_TRUE(results[6].Answer.Texts.contains(u"button: &OK"_s)) << results[6].Answer.Describe().toStdString();
    EXPECT_TRUE(windows.Accepted);
    EXPECT_EQ(windows.Typed.toStdString(), "Borehole 7");
}

TEST_F(KolvexWindowDriverTest, AStepFailsAtItsDeadlineWithWhatTheDriverSaw)
{
    TDriverWindows windows;
    QList<TKolvexDriverAnswer> answers;
    // Three steps that run out of time, one that is refused, and one that succeeds. "Later" is not
    // expanded in this test, so its handler has not created "Borehole 2". The unknown step "fly"
    // gets the default deadline, but its expected error has no "deadline passed", as waiting could
    // not help it.
    RunScript([&answers](TKolvexDriverClient& client) {
        answers.append(client.Step(DriverStep("window", {{"title", u"Never"_s}}), 300));
        answers.append(client.Step(DriverStep("click", {{"button", u"Missing"_s}}), 300));
        answers.append(client.Step(DriverStep("item", {{"path", DriverPath({u"Borehole 2"_s})}}), 300));
        answers.append(client.Step(DriverStep("fly")));
        answers.append(client.Step(DriverStep("look")));
    });
    ASSERT_EQ(answers.size(), 5);
    const struct {
        const char* Error;
    } expected[] = {{"deadline passed: no window \"Never\""},
                    {"deadline passed: no button \"Missing\""},
                    {"deadline passed: no item \"Borehole 2\""},
                    {"unknown step \"fly\""}};
    // Covers the four failures; the fifth answer, "look", succeeds and is checked on its own
    // below. Even a failed step has to report the window it looked at.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(answers[i].Ok) << i;
        EXPECT_EQ(answers[i].Error.toStdString(), expected[i].Error);
        EXPECT_EQ(answers[i].Window, u"Driver test"_s);
    }
    // The collapsed child is not seen; the items shown are.
    EXPECT_TRUE(answers[2].Texts.contains(u"item:   Later"_s)) << answers[2].Describe().toStdString();
    // contains() on a list compares whole entries, so the texts are joined to search inside them
    // too. The "|" keeps the end of one text and the start of the next from forming a match.
    EXPECT_FALSE(answers[2].Texts.join(u'|').contains(u"Borehole 2"_s));
    EXPECT_TRUE(answers[4].Ok);
    EXPECT_EQ(answers[4].Windows, QStringList{u"Driver test"_s});
}

TEST_F(KolvexWindowDriverTest, APictureIsSeenOnceItsLabelShowsOne)
{
    TDriverWindows windows;
    auto* label = new QLabel(windows.Main.centralWidget());
    label->setObjectName(u"Picture"_s);
    auto* show = new QPushButton(u"Show"_s, windows.Main.centralWidget());
    // The main window is already visible. A layout shows a widget added to a visible parent by a
    // queued call, so the label and the button appear once RunScript runs the loop.
    windows.Main.centralWidget()->layout()->addWidget(label);
    windows.Main.centralWidget()->layout()->addWidget(show);
    QObject::connect(show, &QPushButton::clicked, label, [label] {
        QPixmap pixmap(20, 10);
        pixmap.fill(Qt::red);
        label->setPixmap(pixmap);
    });
    QList<TKolvexDriverAnswer> answers;
    RunScript([&answers](TKolvexDriverClient& client) {
        // Here the label is shown but has no pixmap, so the step must time out. The same request
        // succeeds after the click on "Show" has set one.
        answers.append(client.Step(DriverStep("picture", {{"picture", u"Picture"_s}}), 300));
        answers.append(client.Step(DriverStep("click", {{"button", u"Show"_s}})));
        answers.append(client.Step(DriverStep("picture", {{"picture", u"Picture"_s}})));
        answers.append(client.Step(DriverStep("picture", {{"picture", u"Other"_s}}), 300));
    });
    ASSERT_EQ(answers.size(), 4);
    EXPECT_EQ(answers[0].Error.toStdString(), "deadline passed: no picture \"Picture\"");
    EXPECT_TRUE(answers[1].Ok) << answers[1].Describe().toStdString();
    EXPECT_TRUE(answers[2].Ok) << answers[2].Describe().toStdString();
    EXPECT_EQ(answers[3].Error.toStdString(), "deadline passed: no picture \"Other\"");
}

// The program's own loops that let pending events through while it works (here after a click)
// are no moments of input: the driver answers the next step only once the work is done.
TEST_F(KolvexWindowDriverTest, NoStepIsTriedWhileTheProgramWorks)
{
    TDriverWindows windows;
    // Written by the script's thread and read in the windows' thread while both run, hence atomic.
    std::atomic<bool> answered{false};
    // Starts as true so that the test also fails if the click handler never ran; just the handler
    // can set it to false.
    bool answeredWhileWorking = true;
    auto* work = new QPushButton(u"Work"_s, windows.Main.centralWidget());
    windows.Main.centralWidget()->layout()->addWidget(work);
    QObject::connect(work, &QPushButton::clicked, work, [&] {
        // Bounded: with the driver waiting, the answer cannot come during the work.
        for (int i = 0; i < 20000 && !answered; ++i)
            QCoreApplication::processEvents();
        // The loop above ends early only when the flag is set. If the driver answered "look" from
        // within processEvents(), the flag would be true here and the check at the end would fail.
        answeredWhileWorking = answered;
    });
    QList<TKolvexDriverAnswer> answers;
    RunScript([&](TKolvexDriverClient& client) {
        // A click is answered before it is carried out, so the client sends "look" while the
        // handler is about to work or working. The flag is set only after "look" has been
        // answered.
        answers.append(client.Step(DriverStep("click", {{"button", u"Work"_s}})));
        answers.append(client.Step(DriverStep("look")));
        answered = true;
    });
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers[0].Ok && answers[1].Ok) << answers[0].Describe().toStdString();
    EXPECT_FALSE(answeredWhileWorking);
}

// A tool that a narrow tool bar keeps behind its extension button is clicked as a user does:
// the extension opened first.
TEST_F(KolvexWindowDriverTest, ClicksAToolKeptBehindTheToolBarsExtension)
{
    TDriverWindows windows;
    auto* bar = new QToolBar(&windows.Main);
    windows.Main.addToolBar(Qt::TopToolBarArea, bar);
    int clicked = 0;
    // Twelve tools of 60 pixels need 720, while the window is made 300 wide below, so at most five
    // fit and the last, "Tool 11", lies behind the extension. The tools have no text and are found
    // by their tool tips. Only the last one counts clicks, so a count of 1 proves the right tool
    // was hit, and hit once.
    for (int i = 0; i < 12; ++i) {
        auto* tool = new QToolButton(bar);
        tool->setToolTip(u"Tool %1"_s.arg(i));
        tool->setFixedSize(60, 24);
        if (i == 11)
            QObject::connect(tool, &QToolButton::clicked, tool, [&clicked] { ++clicked; });
        bar->addWidget(tool);
    }
    windows.Main.resize(300, 400);
    QList<TKolvexDriverAnswer> answers;
    RunScript([&answers](TKolvexDriverClient& client) {
        answers.append(client.Step(DriverStep("click", {{"button", u"Tool 11"_s}})));
        answers.append(client.Step(DriverStep("click", {{"button", u"Tool 99"_s}}), 300));
    });
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers[0].Ok) << answers[0].Describe().toStdString();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(answers[1].Error.toStdString(), "deadline passed: no button \"Tool 99\"");
}

// A drawing area that notes the mouse's way and takes drops of the tree's items.
class TDrawingArea : public QAbstractScrollArea {
public:
    // A scroll area gets its mouse and drag events through its viewport, so the viewport has to
    // accept drops as well as the area itself.
    explicit TDrawingArea(QWidget* parent)
        : QAbstractScrollArea(parent)
    {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setMinimumSize(200, 100);
    }
    // All points are in the viewport's coordinates, which is why the test computes its expected
    // points from the viewport's size.
    QList<QPoint> Presses, Moves, Releases;
    // The union of the buttons held during the moves. Comparing it with LeftButton fails if
    // another button was down in any move, or if none was down in all of them.
    Qt::MouseButtons MoveButtons;
    QStringList Dropped;
    QPoint DropPoint;

protected:
    // The three mouse handlers do not call the base class, which ignores these events and would
    // let them go on to the parent widget.
    void mousePressEvent(QMouseEvent* event) override { Presses.append(event->position().toPoint()); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        Moves.append(event->position().toPoint());
        MoveButtons |= event->buttons();
    }
    void mouseReleaseEvent(QMouseEvent* event) override { Releases.append(event->position().toPoint()); }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Accepting the enter event is what lets moves and a drop follow; data in another format
        // is turned away here.
        if (event->mimeData()->hasFormat(kItemFormat))
            event->acceptProposedAction();
    }
    // Only the right half takes a drop.
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        // With a viewport 200 wide, the script's 0.9 becomes x = 179, beyond 100, and is taken;
        // 0.1 becomes x = 20 and is refused, so no drop event may follow.
        if (event->position().x() > viewport()->width() / 2)
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        // The data is Qt's own encoding of model items. Dropping it into an empty model at the top
        // level lets Qt decode it, after which the item's text is at row 0, column 0.
        QStandardItemModel decoded;
        decoded.dropMimeData(event->mimeData(), Qt::CopyAction, 0, 0, QModelIndex());
        Dropped.append(decoded.index(0, 0).data().toString());
        DropPoint = event->position().toPoint();
        event->acceptProposedAction();
    }

private:
    static inline const QString kItemFormat = u"application/x-qabstractitemmodeldatalist"_s;
};

// The mouse dragged across the drawing area, and a tree's item dropped onto it: where the area
// takes it, and not where it refuses it or when the item is not selected.
TEST_F(KolvexWindowDriverTest, DragsAcrossTheDrawingAreaAndDropsATreesItemOntoIt)
{
    TDriverWindows windows;
    auto* area = new TDrawingArea(windows.Main.centralWidget());
    windows.Main.centralWidget()->layout()->addWidget(area);
    windows.Tree->setDragEnabled(true);
    TKolvexDriverAnswer dragged;
    QList<TKolvexDriverAnswer> drops;
    // The order matters: the first drop comes before the item is selected and must time out, and
    // the later ones need the selection made in between. The drop at 0.1 is still answered as a
    // success, because the step answers before it acts; the refusal shows only in Dropped. The
    // closing "look" is a further request after the last action, made before the loop is told to
    // quit.
    RunScript([&](TKolvexDriverClient& client) {
        dragged = client.Step(DriverStep("drag", {{"from", QJsonArray{0.25, 0.5}}, {"to", QJsonArray{0.75, 0.5}}}));
        drops.append(client.Step(DriverStep("drop", {{"path", DriverPath({u"Borehole 1"_s})}, {"at", QJsonArray{0.9, 0.5}}}), 300));
        drops.append(client.Step(DriverStep("select", {{"path", DriverPath({u"Borehole 1"_s})}})));
        drops.append(client.Step(DriverStep("drop", {{"path", DriverPath({u"Borehole 1"_s})}, {"at", QJsonArray{0.1, 0.5}}})));
        drops.append(client.Step(DriverStep("drop", {{"path", DriverPath({u"Borehole 1"_s})}, {"at", QJsonArray{0.9, 0.5}}})));
        // A fraction of 2 lies outside the area. The expected error has no "deadline passed", so
        // such a request is refused without waiting.
        drops.append(client.Step(DriverStep("drop", {{"path", DriverPath({u"Borehole 1"_s})}, {"at", QJsonArray{2, 0.5}}})));
        drops.append(client.Step(DriverStep("look")));
    });
    EXPECT_TRUE(dragged.Ok) << dragged.Describe().toStdString();
    const QWidget* viewport = area->viewport();
    // Fractions are scaled to size - 1, so 0 is the first pixel and 1 the last. At a width of 381,
    // 0.25 gives x = 95 and 0.75 gives x = 285.
    const QPoint from(qRound(0.25 * (viewport->width() - 1)), qRound(0.5 * (viewport->height() - 1)));
    const QPoint to(qRound(0.75 * (viewport->width() - 1)), from.y());
    EXPECT_EQ(area->Presses, QList<QPoint>{from});
    EXPECT_EQ(area->Releases, QList<QPoint>{to});
    // At least two moves show that the drag went in steps; the first must already have left the
    // starting point and the last must reach the end.
    ASSERT_GE(area->Moves.size(), 2);
    EXPECT_EQ(area->Moves.last(), to);
    EXPECT_GT(area->Moves.first().x(), from.x());
    EXPECT_EQ(area->MoveButtons, Qt::MouseButtons(Qt::LeftButton)) << "moved with the button held";

    ASSERT_EQ(drops.size(), 6);
    EXPECT_EQ(drops[0].Error.toStdString(), "deadline passed: \"Borehole 1\" is not selected");
    for (int i : {1, 2, 3})
        EXPECT_TRUE(drops[i].Ok) << i << drops[i].Describe().toStdString();
    EXPECT_EQ(drops[4].Error.toStdString(), "\"at\" is a fraction [x, y] of the drawing area");
    // The left half refused the drop; the right half took it once, at the point.
    EXPECT_EQ(area->Dropped, QStringList{u"Borehole 1"_s});
    EXPECT_EQ(area->DropPoint, QPoint(qRound(0.9 * (viewport->width() - 1)), from.y()));
}

// A right click on an item opens the tree's pop-up menu (as a press of the right button does);
// the menu step clicks its entry, and names the entries when the wanted one is missing.
TEST_F(KolvexWindowDriverTest, ChoosesAnEntryOfAPopUpMenuOpenedByARightClick)
{
    TDriverWindows windows;
    // Lives on the stack although the tree is its parent. Being declared after the windows, it is
    // destroyed first and leaves the tree's children; in the opposite order the tree would delete
    // a stack object.
    QMenu menu(windows.Tree);
    QString chosen;
    menu.addAction(u"&Add layer"_s, [&chosen] { chosen = u"add"_s; });
    menu.addSeparator();
    menu.addAction(u"Delete layer"_s, [&chosen] { chosen = u"delete"_s; });
    QTreeWidgetItem* rightClicked = nullptr;
    // With this policy the tree emits the signal instead of handling the context menu event
    // itself. For a scroll area the position is in viewport coordinates, which itemAt() expects
    // and which mapToGlobal() must therefore start from.
    windows.Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(windows.Tree, &QTreeWidget::customContextMenuRequested, windows.Tree, [&](const QPoint& pos) {
        rightClicked = windows.Tree->itemAt(pos);
        // popup() returns at once, unlike exec(), so the handler ends and the menu stays open in
        // the running loop for the next steps.
        menu.popup(windows.Tree->viewport()->mapToGlobal(pos));
    });
    QList<TKolvexDriverAnswer> answers;
    RunScript([&answers](TKolvexDriverClient& client) {
        answers.append(client.Step(DriverStep("menu", {{"entry", u"Add layer"_s}}), 300));
        answers.append(client.Step(DriverStep("select", {{"path", DriverPath({u"Borehole 1"_s})}, {"right", true}})));
        // Fails on the missing entry but must leave the menu open, since the next step picks from
        // the same one. The error lists the entries without "&" and without the separator.
        answers.append(client.Step(DriverStep("menu", {{"entry", u"Rename layer"_s}}), 300));
        answers.append(client.Step(DriverStep("menu", {{"entry", u"Add layer"_s}})));
        answers.append(client.Step(DriverStep("look")));
    });
    ASSERT_EQ(answers.size(), 5);
    EXPECT_EQ(answers[0].Error.toStdString(), "deadline passed: no menu is open");
    EXPECT_TRUE(answers[1].Ok) << answers[1].Describe().toStdString();
    EXPECT_EQ(answers[2].Error.toStdString(),
              "deadline passed: no entry \"Rename layer\" in the menu (Add layer | Delete layer)");
    EXPECT_TRUE(answers[3].Ok) << answers[3].Describe().toStdString();
    // Stays null if the handler never ran or the click hit no item, so it is checked before it is
    // used.
    ASSERT_NE(rightClicked, nullptr);
    EXPECT_EQ(rightClicked->text(0).toStdString(), "Borehole 1");
    EXPECT_EQ(chosen.toStdString(), "add");
    EXPECT_FALSE(menu.isVisible());
}

// A table read and clicked by its column headers and rows, and keys typed into whatever takes the
// focus: the first key opens the cell's editor, the next ones go into it.
TEST_F(KolvexWindowDriverTest, ReadsAndClicksCellsByTheirHeaderAndTypesKeysIntoTheFocus)
{
    TDriverWindows windows;
    // The "pH" column gets no items, so its cells are empty until an edit makes the model create
    // one. That is why the last check tests item(0, 1) for null first.
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({u"Date"_s, u"pH"_s});
    model.setItem(0, 0, new QStandardItem(u"15.01.2024"_s));
    model.setItem(1, 0, new QStandardItem(u"15.02.2024"_s));
    auto* table = new QTableView(windows.Main.centralWidget());
    table->setModel(&model);
    // Typing is the one way to open an editor here; the click on the cell just makes it current.
    // The "7" then opens the editor and is passed to it, and ".25" goes into the editor, which has
    // the focus by then.
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    windows.Main.centralWidget()->layout()->addWidget(table);
    table->show();
    QList<TKolvexDriverAnswer> answers;
    RunScript([&answers](TKolvexDriverClient& client) {
        answers.append(client.Step(DriverStep("cell", {{"column", u"Date"_s}, {"row", 1}})));
        answers.append(client.Step(DriverStep("cell", {{"column", u"Depth"_s}, {"row", 0}}), 300));
        answers.append(client.Step(DriverStep("cell", {{"column", u"pH"_s}, {"row", 0}, {"click", true}})));
        answers.append(client.Step(DriverStep("keys", {{"text", u"7.25"_s}})));
        // Return commits the editor's text to the model; the step after it waits until the cell
        // shows "7.25".
        answers.append(client.Step(DriverStep("key", {{"key", u"Return"_s}})));
        answers.append(client.Step(DriverStep("cell", {{"column", u"pH"_s}, {"row", 0}, {"equals", u"7.25"_s}})));
    });
    ASSERT_EQ(answers.size(), 6);
    EXPECT_EQ(answers[0].Value.toString().toStdString(), "15.02.2024");
    EXPECT_EQ(answers[1].Error.toStdString(), "deadline passed: no cell \"Depth\" in row 0");
    for (const qsizetype i : {2, 3, 4, 5})
        EXPECT_TRUE(answers[i].Ok) << i << ' ' << answers[i].Describe().toStdString();
    EXPECT_EQ(model.item(0, 1) ? model.item(0, 1)->text().toStdString() : std::string(), "7.25");
}

// Eats Ctrl+A pressed in the window before its controls see it, as a window that selects its
// own elements with it does, and counts the presses.
class TCtrlAWindowKeys : public QObject {
public:
    explicit TCtrlAWindowKeys(QWidget* Window) : FWindow(Window) {}
    // Installed on the application, this sees events for every object in its thread, including
    // ones that are not widgets, so the cast may give null. Returning true ends delivery, and the
    // control never sees the key.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress && widget && widget->window() == FWindow) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The modifiers must match exactly: Ctrl+Shift+A passes through uncounted.
            if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
                ++Presses;
                return true;
            }
        }
        return false;
    }
    int Presses = 0;

private:
    QWidget* FWindow;
};

// A caption over a text box, with a line to the caption's right: "under" types into the box,
// its whole old text replaced without Ctrl+A, which the window keeps for itself.
TEST_F(KolvexWindowDriverTest, TypesIntoTheTextBoxUnderACaptionWithoutCtrlA)
{
    TDriverWindows windows;
    auto* page = new QWidget(windows.Main.centralWidget());
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(u"Text macro"_s, page), 0, 0);
    auto* beside = new QLineEdit(u"beside"_s, page);
    grid->addWidget(beside, 0, 1);
    // Two lines of old text: selecting just the current line before typing would leave the other
    // one behind.
    auto* box = new QPlainTextEdit(u"old\nlines"_s, page);
    grid->addWidget(box, 1, 0, 1, 2);
    windows.Main.centralWidget()->layout()->addWidget(page);
    page->show();
    TCtrlAWindowKeys keys(&windows.Main);
    // Acts on the whole application, so it is in place only while the script runs and is removed
    // again before the checks.
    qApp->installEventFilter(&keys);
    QList<TKolvexDriverAnswer> answers;
    RunScript([&answers](TKolvexDriverClient& client) {
        const QJsonValue caption = u"Text macro"_s;
        // The same caption has a field on its right and a box below it. "under" must lead to the
        // box, and the read without it to "beside", which has to stay unchanged.
        answers.append(client.Step(DriverStep("type", {{"label", caption}, {"under", true}, {"text", u"$LONGNAME$"_s}})));
        answers.append(client.Step(DriverStep("read", {{"label", caption}, {"under", true}, {"equals", u"$LONGNAME$"_s}})));
        answers.append(client.Step(DriverStep("read", {{"label", caption}})));
        answers.append(client.Step(DriverStep("read", {{"label", u"Missing"_s}, {"under", true}}), 300));
    });
    qApp->removeEventFilter(&keys);
    ASSERT_EQ(answers.size(), 4);
    for (const qsizetype i : {0, 1, 2})
        EXPECT_TRUE(answers[i].Ok) << i << ' ' << answers[i].Describe().toStdString();
    EXPECT_EQ(box->toPlainText().toStdString(), "$LONGNAME$");
    EXPECT_EQ(answers[2].Value.toString().toStdString(), "beside") << "without \"under\" the field to the right";
    EXPECT_EQ(beside->text().toStdString(), "beside");
    // Zero presses show that the old text was not replaced by a Ctrl+A that the window happened to
    // swallow.
    EXPECT_EQ(keys.Presses, 0);
    EXPECT_EQ(answers[3].Error.toStdString(), "deadline passed: no field labelled \"Missing\"");
}

TEST_F(KolvexWindowDriverTest, ThePluginOffersTheDriverUnderItsKeyOnlyWithASocketNamed)
{
    QPluginLoader loader(QStringLiteral(KOLVEX_WINDOW_DRIVER_PLUGIN));
    // instance() loads the library and gives null when that fails; the cast then stays null and
    // the loader's error is printed.
    auto* plugin = qobject_cast<QGenericPlugin*>(loader.instance());
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    // The key in the plug-in's JSON metadata is what Qt looks plug-ins up by, while create()
    // compares with the constant, so the two have to agree.
    EXPECT_EQ(loader.metaData().value(u"MetaData"_s)[u"Keys"_s].toArray(), QJsonArray{QLatin1String(KolvexWindowDriverKey)});
    // Cleared first, so that a value inherited from the environment cannot turn the next check
    // around.
    qunsetenv(KolvexWindowDriverSocketVariable);
    EXPECT_EQ(plugin->create(u"kolvexwindowdriver"_s, QString()), nullptr);
    qputenv(KolvexWindowDriverSocketVariable, SocketPath.toLocal8Bit());
    EXPECT_EQ(plugin->create(u"other"_s, QString()), nullptr);
    // The key is written in another case on purpose, as create() compares without regard to case.
    // The driver is created without a parent, so the pointer here owns it.
    std::unique_ptr<QObject> driver(plugin->create(u"KolvexWindowDriver"_s, QString()));
    // Comes before the ASSERT, which returns on failure and would leave the variable set for later
    // tests in this process.
    qunsetenv(KolvexWindowDriverSocketVariable);
    ASSERT_NE(driver, nullptr);
    EXPECT_STREQ(driver->metaObject()->className(), "TKolvexWindowDriver");
}

} // namespace
} // namespace KolvexWindowDriver_test
