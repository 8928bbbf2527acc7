/*
 * Selects an operation in three dependent steps: a query file, a kind of operation, and an
 * operation of that kind in that file. The object holds the truth: FillFiles and FillOperations
 * rebuild the two lists from it, while FileChange, KindClick and OperationChange write the choices
 * back. A new file or kind resets the operation ID and refills the operation list. List entries
 * carry a number in square brackets, which links the shown text to a file or an operation.
 */
#include "graphics/logs/frames/TKFRM_LogLayerQueryOperation.h"

#include "config/TK_KolvexConfig.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_Services.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QDir>
#include <QtCore/QSignalBlocker>

#include <exception>

namespace TKFRM_LogLayerQueryOperation_impl {
namespace {

constexpr quint16 kChangePicture = 203;

// Translates the stored kind into the one GetOperations expects. Unknown kinds become klqo_class,
// matching ButtonOf, which shows them as RBClass; keep the two in step.
TSVQ_LayerQueryOperation KindOf(TLayerQueryOperationType Type)
{
    switch (Type) {
    case dloglct_generalisation:
        return klqo_general;
    case dloglct_profiletype:
        return klqo_abfolge;
    case dloglct_geothermic:
        return klqo_geothermic;
    case dloglct_classification:
    default:
        return klqo_class;
    }
}

bool SameFile(const QString& A, const QString& B)
{
    // Compares the text of the paths and does not look at the disk. "q//a/../B" and "Q/b" are the
    // same, since cleaning gives "q/B" and case is ignored.
    return QDir::cleanPath(A).compare(QDir::cleanPath(B), Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TKFRM_LogLayerQueryOperation_impl

TKFRM_LogLayerQueryOperation::TKFRM_LogLayerQueryOperation(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    LBFiles = MakeFrameLabel(FramePanel(), "LBFiles", GetResMessageColon(4084), 8, 8);
    CBFiles = new TKolvexCBDropDownList(FramePanel());
    CBFiles->setObjectName(QStringLiteral("CBFiles"));
    CBFiles->setGeometry(8, 26, 300, 21);
    SetPropertyTag(CBFiles, TKClass_LogLayerQueryOperation::PropOperationFile);
    connect(CBFiles, &QComboBox::currentIndexChanged, this, [this] { FileChange(); });
    LBChoose = MakeFrameLabel(FramePanel(), "LBChoose", GetResMessageColon(4468), 8, 56);
    RBClass = MakeFrameRadioButton(FramePanel(), "RBClass", MessageText(4469), 16, 74, 280);
    RBGen = MakeFrameRadioButton(FramePanel(), "RBGen", MessageText(4524), 16, 94, 280);
    RBProf = MakeFrameRadioButton(FramePanel(), "RBProf", MessageText(4552), 16, 114, 280);
    RBGeothermic = MakeFrameRadioButton(FramePanel(), "RBGeothermic", MessageText(2153), 16, 134, 280);
    MakeFrameButtonGroup(this, {RBClass, RBGen, RBProf, RBGeothermic});
    // ButtonOf returns the member pointers, so the four buttons have to be created before this
    // loop.
    for (const TLayerQueryOperationType type :
         {dloglct_classification, dloglct_generalisation, dloglct_profiletype, dloglct_geothermic}) {
        TKolvexRadioButton* button = ButtonOf(type);
        SetPropertyTag(button, TKClass_LogLayerQueryOperation::PropOperationType);
        connect(button, &QAbstractButton::toggled, this, [this, type](bool on) {
            if (on)
                KindClick(type);
        });
    }
    CBOperations = new TKolvexCBDropDownList(FramePanel());
    CBOperations->setObjectName(QStringLiteral("CBOperations"));
    CBOperations->setGeometry(8, 160, 300, 21);
    SetPropertyTag(CBOperations, TKClass_LogLayerQueryOperation::PropOperationID);
    connect(CBOperations, &QComboBox::currentIndexChanged, this, [this] { OperationChange(); });
    SetDesignSize(316, 190);
}

TKolvexRadioButton* TKFRM_LogLayerQueryOperation::ButtonOf(quint8 Type) const
{
    switch (Type) {
    case dloglct_generalisation:
        return RBGen;
    case dloglct_profiletype:
        return RBProf;
    case dloglct_geothermic:
        return RBGeothermic;
    default:
        return RBClass;
    }
}

void TKFRM_LogLayerQueryOperation::FillEdits()
{
    const auto* operation = PropertyObjectAs<TKClass_LogLayerQueryOperation>();
    if (!operation)
        return;
    ButtonOf(operation->OperationType())->setChecked(true);
    // The files come first, because FillOperations asks for the operations of the file currently
    // selected in CBFiles.
    FillFiles();
    FillOperations();
}

void TKFRM_LogLayerQueryOperation::FillHelpValues()
{
    RBClass->setChecked(true);
    CBFiles->clear();
    CBOperations->clear();
}

void TKFRM_LogLayerQueryOperation::FillFiles()
{
    using namespace TKFRM_LogLayerQueryOperation_impl;
    const auto* operation = PropertyObjectAs<TKClass_LogLayerQueryOperation>();
    // Filling a combo box moves its current index. Unblocked, that would call FileChange, which
    // resets the operation ID.
    const QSignalBlocker blocker(CBFiles);
    CBFiles->clear();
    if (!operation)
        return;
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    // Both lists are declared outside the try, so whatever was read before a failure is still used
    // below.
    TStringList entries;
    QStringList files;
    try {
        queries.GetLayerQueriesList(entries);
        files = queries.GetLayerQueryFileNames();
    } catch (const std::exception&) {
        // A registry that cannot list its files leaves the list as far as it got.
    }
    for (qsizetype i = 0; i < entries.Count(); ++i)
        CBFiles->addItem(entries.Strings(i));
    const QString stored = operation->OperationFileName();
    int selected = -1;
    // Finds the stored file's position in files, then the entry with that number in brackets: a
    // match at position 2 selects the entry containing "[2]", wherever it stands in the list. An
    // empty stored name skips the search.
    for (qsizetype i = 0; !stored.isEmpty() && i < files.size(); ++i) {
        if (!SameFile(files.at(i), stored))
            continue;
        for (int entry = 0; entry < CBFiles->count(); ++entry) {
            if (BracketedInt(CBFiles->itemText(entry), u'[', u']') == i) {
                selected = entry;
                break;
            }
        }
        // Only the first matching file counts; if no entry has its number, the stored name is
        // inserted below.
        break;
    }
    if (selected < 0 && !stored.isEmpty()) {
        CBFiles->insertItem(0, stored);
        selected = 0;
    }
    // Set even when it is -1, because Qt selects the first item added to an empty combo box, which
    // would show a file that is not stored.
    CBFiles->setCurrentIndex(selected);
}

void TKFRM_LogLayerQueryOperation::FillOperations()
{
    using namespace TKFRM_LogLayerQueryOperation_impl;
    const auto* operation = PropertyObjectAs<TKClass_LogLayerQueryOperation>();
    // Keeps the refill from reaching OperationChange, which would store whichever entry became
    // current in passing.
    const QSignalBlocker blocker(CBOperations);
    CBOperations->clear();
    // With no file selected the list stays empty.
    if (!operation || CBFiles->currentIndex() < 0)
        return;
    TStringList entries;
    try {
        KolvexSystemQueries().GetOperations(CBFiles->currentText(), KindOf(operation->OperationType()), entries,
                                            TSVQ_CalculationBasis(0));
    } catch (const std::exception&) {
        // A file that cannot be loaded offers no operation.
        entries.Clear();
    }
    int selected = -1;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        CBOperations->addItem(entries.Strings(i));
        // The first entry with the stored ID wins. With no match nothing is selected, though the
        // object keeps its ID.
        if (selected < 0 && BracketedInt(entries.Strings(i), u'[', u']') == operation->OperationID())
            selected = int(i);
    }
    CBOperations->setCurrentIndex(selected);
}

void TKFRM_LogLayerQueryOperation::FileChange()
{
    using namespace TKFRM_LogLayerQueryOperation_impl;
    if (CBFiles->currentIndex() < 0)
        return;
    QString file;
    try {
        // Resolved before Edit starts, so a failure is reported and leaves the object as it was.
        file = KolvexSystemQueries().GetIndexFileName(CBFiles->currentText());
    } catch (const std::exception& e) {
        HandleApplicationException(this, e);
        return;
    }
    Edit<TKClass_LogLayerQueryOperation>(kChangePicture, [&](TKClass_LogLayerQueryOperation& operation) {
        // The entry of a stored file the registry does not know keeps that file.
        if (!file.isEmpty()) {
            TKClass_KolvexConfig* config = ProgramConfig();
            // With a configuration the path goes through PathToRootMacro before it is stored;
            // without one the file name is stored as it is.
            operation.SetOperationFile(config ? config->PathToRootMacro(file) : file);
        }
        // The old ID belongs to the previous file. It has to be cleared before FillOperations,
        // which reads it from the object to preselect an entry.
        operation.SetOperationID(0);
        FillOperations();
    });
}

void TKFRM_LogLayerQueryOperation::KindClick(quint8 Type)
{
    using namespace TKFRM_LogLayerQueryOperation_impl;
    // EditTree and not Edit, since the kind decides whether the geothermal options node is shown
    // in the tree.
    EditTree<TKClass_LogLayerQueryOperation>(kChangePicture, [&](TKClass_LogLayerQueryOperation& operation) {
        // Set before the refill, because FillOperations takes the kind from the object and not
        // from the buttons.
        operation.SetOperationType(TLayerQueryOperationType(Type));
        operation.SetOperationID(0);
        FillOperations();
    });
}

void TKFRM_LogLayerQueryOperation::OperationChange()
{
    using namespace TKFRM_LogLayerQueryOperation_impl;
    const int id = BracketedInt(CBOperations->currentText(), u'[', u']');
    // No selection, or an entry without a usable number, leaves the stored operation alone.
    if (CBOperations->currentIndex() < 0 || id < 0)
        return;
    Edit<TKClass_LogLayerQueryOperation>(kChangePicture, [&](TKClass_LogLayerQueryOperation& operation) {
        operation.SetOperationID(qint16(id));
        // Follows SetOperationID so that the parameters are prepared for the new operation.
        operation.PrepareOperationParams();
    });
}
