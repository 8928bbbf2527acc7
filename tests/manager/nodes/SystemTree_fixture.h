#pragma once

#include "db/project/PJ_Services.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <ostream>

// The query model's answers the system tree asks for: the loaded system queries and the
// layer-query registry, as the test sets them.
class TKOMSYTestQueries : public IKolvexSystemQueries {
public:
    QList<TLoadedSystemQuery> Queries;
    QStringList LayerQueries;
    QString LayerSystemFolder;
    int NewSearches = 0;

    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    QList<TLoadedSystemQuery> LoadSysQueries() override { return Queries; }
    QStringList GetLayerQueryFileNames() override { return LayerQueries; }
    QString LayerQuerySystemFolder() override { return LayerSystemFolder; }
    void SetLayerQueriesNewSearch() override { ++NewSearches; }
};

// One entry of a method list: identifier, image and caption.
struct TKOMSYMethod {
    TMethodIdent Ident;
    qint32 Image;
    QString Caption;
    bool operator==(const TKOMSYMethod&) const = default;
};

// The system tree of the real main window over an application folder with three object types
// (SysObjChange=1 in its main ini file), the installed test queries and a source folder and
// query definition folder of the test's own.
class SystemTreeTest : public KOMNodeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    TKOMSY_System& Root() { return *ObjectAs<TKOMSY_System>(Window->KOMSY_System()); }
    // The root expanded on the tree view.
    TKOMSY_System& ExpandedRoot();
    // Expands the node as the tree does; the error passes on.
    static void Expand(TKOM_Elementar& Node);
    template <class T>
    T& Branch()
    {
        T* branch = ExpandedRoot().GetSystemClass<T>();
        EXPECT_NE(branch, nullptr);
        return *branch;
    }
    // The edit mode as "SysObjChange" of the main ini file gives it (read again).
    void SetEditMode(bool Edit);
    // Further lines of the main ini file's [System] section and its [SpecialFunctions] section,
    // read again.
    void RereadIni(const QString& SystemLines, const QString& SpecialLines = QString());
    // Binds a test window to each identifier, so that every one may be offered.
    void BindMethods(const QList<TMethodIdent>& Idents);
    // The method list the node fills.
    QList<TKOMSYMethod> MethodsOf(TKOM_Elementar& Node);

    QString SourceFolder() const;
    QString QueryFolder() const;
    void Touch(const QString& FileName);

    TKOMSYTestQueries Queries;

private:
    IKolvexSystemQueries* FPreviousQueries = nullptr;
};

// The captions of the tree items below the node's item.
QStringList KOMSYCaptions(const TK_Kolvex& Node);

void PrintTo(const TKOMSYMethod& Method, std::ostream* Stream);
